#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A measurement of a public work that a liquidation pays (CON_LIQUIDACAO_MEDICAO): the work
// (ID, number, year) and the measurement (ID, number, year, type) with a status text. A
// liquidation holds one measurement of one work at most once.
struct TConLiquidacaoMedicao : TModel<TConLiquidacaoMedicao> {
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_liquidacao = kNullInt;
    int Fid_medicao = kNullInt;
    int Fid_obra = kNullInt;
    int Fliq_numero = kNullInt;
    int Fobra_ano = kNullInt;
    int Fobra_medicao_ano = kNullInt;
    int Fobra_medicao_numero = kNullInt;
    std::string Fobra_medicao_tipo;
    int Fobra_numero = kNullInt;
    std::string Fstatus;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConLiquidacaoMedicaosList = TModelListOf<TConLiquidacaoMedicao>;
inline constexpr const char* kConLiquidacaoMedicaosMember = "ConLiquidacaoMedicaos";
