#pragma once

#include "domain/liquidation/ConLiquidacaoRequisicaoItem.hpp"

// A product of a requisition a restos liquidation settles (CON_LIQUIDACAO_RESTOS_REQ_ITEM).
struct TConLiquidacaoRestosReqItem : TLiquidacaoReqItemRow<TConLiquidacaoRestosReqItem> {
    static constexpr const char* kClassName = "TConLiquidacaoRestosReqItem";
};

using TConLiquidacaoRestosReqItemArrayList = TModelListOf<TConLiquidacaoRestosReqItem>;
inline constexpr const char* kConLiquidacaoRestosReqItemArrayMember =
    "ConLiquidacaoRestosReqItemArray";
