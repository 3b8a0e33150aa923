#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// The income data of a restos liquidation that EFD-Reinf reports (CON_LIQUIDACAO_RESTOS_REINF):
// one row per liquidation, nature of income and creditor. ID_REINF4000 and STATUS are stored as
// null when 0 or below.
struct TConLiquidacaoRestosReinf : TModel<TConLiquidacaoRestosReinf> {
    int Fcre_codigo = kNullInt;
    int Femp_ano = kNullInt;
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

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConLiquidacaoRestosReinfsList = TModelListOf<TConLiquidacaoRestosReinf>;
inline constexpr const char* kConLiquidacaoRestosReinfsMember = "conLiquidacaoRestosReinfs";
