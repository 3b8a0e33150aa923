#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A measurement of a public work a restos liquidation pays (CON_LIQUIDACAO_RESTOS_MEDICAO),
// under the liquidation's ID (ID_LIQUIDACAO); one row per liquidation, work and measurement.
struct TConLiquidacaoRestosMedicao : TModel<TConLiquidacaoRestosMedicao> {
    int Femp_ano = kNullInt;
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

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConLiquidacaoRestosMedicaosList = TModelListOf<TConLiquidacaoRestosMedicao>;
inline constexpr const char* kConLiquidacaoRestosMedicaosMember = "conLiquidacaoRestosMedicaos";
