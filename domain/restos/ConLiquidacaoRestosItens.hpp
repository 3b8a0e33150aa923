#pragma once
#include <vector>

#include "domain/liquidation/ConLiquidacaoItens.hpp"

// A good or service a restos liquidation pays (CON_LIQUIDACAO_RESTOS_ITENS).
struct TConLiquidacaoRestosItens : TLiquidacaoItensRow<TConLiquidacaoRestosItens> {
    int Femp_ano = kNullInt;

    static constexpr const char* kClassName = "TConLiquidacaoRestosItens";
    static std::vector<TEmpColumn> MakeColumns() {
        return Shared(
            {EmpField(&TConLiquidacaoRestosItens::Femp_ano, "emp_ano", "empAno", TEmpWrite::AsIs)});
    }
};

using TConLiquidacaoRestosItenssList = TModelListOf<TConLiquidacaoRestosItens>;
inline constexpr const char* kConLiquidacaoRestosItenssMember = "conLiquidacaoRestosItenss";
