#pragma once
#include <vector>

#include "domain/liquidation/ConLiquidacaoReinf.hpp"

// The income data of a restos liquidation that EFD-Reinf reports (CON_LIQUIDACAO_RESTOS_REINF):
// one row per liquidation, nature of income and creditor.
struct TConLiquidacaoRestosReinf : TLiquidacaoReinfRow<TConLiquidacaoRestosReinf> {
    int Femp_ano = kNullInt;

    static constexpr const char* kClassName = "TConLiquidacaoRestosReinf";
    static std::vector<TEmpColumn> MakeColumns() {
        return Shared(TEmpWrite::TextKept, {EmpField(&TConLiquidacaoRestosReinf::Femp_ano,
                                                     "emp_ano", "empAno", TEmpWrite::AsIs)});
    }
};

using TConLiquidacaoRestosReinfsList = TModelListOf<TConLiquidacaoRestosReinf>;
inline constexpr const char* kConLiquidacaoRestosReinfsMember = "conLiquidacaoRestosReinfs";
