#pragma once
#include <vector>

#include "domain/liquidation/ConLiquidacaoItens.hpp"

// A good or service a restos liquidation pays (CON_LIQUIDACAO_RESTOS_ITENS).
struct TConLiquidacaoRestosItens : TLiquidacaoItensRow<TConLiquidacaoRestosItens> {
    int Femp_ano = kNullInt;

    static const TModelTable& ModelTable() {
        return TChildRows::ModelTableOf<TConLiquidacaoRestosItens>("TConLiquidacaoRestosItens");
    }
    static const std::vector<TEmpColumn>& Columns() {
        static const std::vector<TEmpColumn> columns = Shared(
            {EmpField(&TConLiquidacaoRestosItens::Femp_ano, "emp_ano", "empAno", TEmpWrite::AsIs)});
        return columns;
    }
};

using TConLiquidacaoRestosItenssList = TModelListOf<TConLiquidacaoRestosItens>;
inline constexpr const char* kConLiquidacaoRestosItenssMember = "conLiquidacaoRestosItenss";
