#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// The EFD-Reinf data of a liquidation (CON_LIQUIDACAO_REINF): per income nature and creditor,
// the judicial decision, an observation, the IR base and the IR withheld, and the row's place in
// the R-4000-series events. One row per (nature, exercise, entity, commitment, liquidation
// number, creditor).
struct TConLiquidacaoReinf : TModel<TConLiquidacaoReinf> {
    int Fcre_codigo = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    std::string Feve_nrrecibo;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_liquidacao = kNullInt;
    int Fid_natureza = kNullInt;
    int Fid_reinf4000 = kNullInt;
    std::string Fjudicial;
    int Fliq_numero = kNullInt;
    std::string Fobservacao;
    int Fstatus = kNullInt;
    double Fvlrbaseir = 0;
    double Fvlrir = 0;
    std::string Fnatureza_descricao;  // DESCRICAO of the nature, listed only
    std::string Fnatureza;            // the nature's code ("11001"), listed only

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConLiquidacaoReinfsList = TModelListOf<TConLiquidacaoReinf>;
inline constexpr const char* kConLiquidacaoReinfsMember = "ConLiquidacaoReinfs";
