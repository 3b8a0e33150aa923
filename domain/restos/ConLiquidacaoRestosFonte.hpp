#pragma once
#include <vector>

#include "domain/liquidation/ConLiquidacaoFonte.hpp"

// A funding source of a restos liquidation (CON_LIQUIDACAO_RESTOS_FONTE); one row per
// liquidation and (use, source, split). ANULADO is written by others.
struct TConLiquidacaoRestosFonte : TLiquidacaoFonteRow<TConLiquidacaoRestosFonte> {
    int Femp_ano = kNullInt;

    static constexpr const char* kClassName = "TConLiquidacaoRestosFonte";
    static std::vector<TEmpColumn> MakeColumns() {
        return Shared(TEmpWrite::ReadOnly,
                      {EmpField(&TConLiquidacaoRestosFonte::Femp_ano, "emp_ano", TEmpWrite::AsIs)},
                      {});
    }
};

inline constexpr const char* kConLiquidacaoRestosFontesMember = "conLiquidacaoRestosFontes";
