#pragma once
#include "domain/liquidation/LiquidationAnnulmentRows.hpp"

// The child tables of the annulments of liquidations (CON_LIQUIDACAO_ANULACAO): the funding
// sources they take value back from, the procurement requisitions they give back and their
// product lines (domain/liquidation/LiquidationAnnulmentRows.hpp). A source without the names
// of its source, split and national classification is not listed.
struct TLiquidationAnnulmentTables {
    static constexpr bool kRestos = false;
    static constexpr TLiquidationAnnulmentRows::TNames kSource{"TConLiquidacaoAnulacaoFonte",
                                                               "CON_LIQUIDACAO_ANULACAO_FONTE",
                                                               "conLiquidacaoAnulacaoFontes"};
    static constexpr TLiquidationAnnulmentRows::TNames kRequisition{
        "TConLiquidacaoAnulRequisicao", "CON_LIQUIDACAO_ANUL_REQUISICAO",
        "conLiquidacaoAnulRequisicaoArray"};
    static constexpr TLiquidationAnnulmentRows::TNames kItem{"TConLiquidacaoAnulReqItem",
                                                             "CON_LIQUIDACAO_ANUL_REQ_ITEM",
                                                             "conLiquidacaoAnulReqItemArray"};
    static constexpr const char* kItemsKey = "conLiquidacaoAnulReqItemArray";
    static constexpr const char* kRequisitionsKey = "requisicaoDetalheArray";
    // The item code as it is; the product is null below 1.
    static constexpr TEmpWrite kItemKeys = TEmpWrite::AsIs;
};

using TConLiquidacaoAnulacaoFonte = TLiquidationAnnulmentRows::TSource<TLiquidationAnnulmentTables>;
using TConLiquidacaoAnulacaoFonteDAO =
    TLiquidationAnnulmentRows::TSourceDAO<TLiquidationAnnulmentTables>;
