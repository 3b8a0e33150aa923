#pragma once

#include "domain/liquidation/ConLiquidacaoRequisicaoItem.hpp"

// A product of a requisition a restos liquidation settles (CON_LIQUIDACAO_RESTOS_REQ_ITEM).
struct TConLiquidacaoRestosReqItem : TLiquidacaoReqItemRow<TConLiquidacaoRestosReqItem> {
    static const TModelTable& ModelTable() {
        return TChildRows::ModelTableOf<TConLiquidacaoRestosReqItem>("TConLiquidacaoRestosReqItem");
    }
};

using TConLiquidacaoRestosReqItemArrayList = TModelListOf<TConLiquidacaoRestosReqItem>;
inline constexpr const char* kConLiquidacaoRestosReqItemArrayMember =
    "ConLiquidacaoRestosReqItemArray";
