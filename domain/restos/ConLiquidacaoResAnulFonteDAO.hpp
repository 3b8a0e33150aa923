#pragma once
#include "domain/liquidation/LiquidationAnnulmentRows.hpp"

// The child tables of the annulments of restos liquidations (CON_LIQUIDACAO_RESTOS_ANUL), the
// frame of the current year's (domain/liquidation/LiquidationAnnulmentRows.hpp) with the
// restos commitment's year in every key: the funding sources (listed even where the registries
// lack their names), the requisitions given back and their products (each key null below 1).
struct TRestosLiquidationAnnulmentTables {
    static constexpr bool kRestos = true;
    static constexpr TEmpWrite kItemKeys = TEmpWrite::NullBelow1;
    static constexpr const char* kItemsKey = "conLiqRestosAnulReqItemArray";
    static constexpr const char* kRequisitionsKey = "conLiquidacaoRestosAnulReqDetalheArray";
    static constexpr TLiquidationAnnulmentRows::TNames kItem{
        "TConLiqRestosAnulReqItem", "CON_LIQ_RESTOS_ANUL_REQ_ITEM", "conLiqRestosAnulReqItemArray"};
    static constexpr TLiquidationAnnulmentRows::TNames kRequisition{
        "TConLiquidacaoRestosAnulReq", "CON_LIQUIDACAO_RESTOS_ANUL_REQ",
        "conLiquidacaoRestosAnulReqArray"};
    static constexpr TLiquidationAnnulmentRows::TNames kSource{"TConLiquidacaoResAnulFonte",
                                                               "CON_LIQUIDACAO_RES_ANUL_FONTE",
                                                               "conLiquidacaoResAnulFontes"};
};

using TConLiquidacaoResAnulFonte =
    TLiquidationAnnulmentRows::TSource<TRestosLiquidationAnnulmentTables>;
using TConLiquidacaoResAnulFonteDAO =
    TLiquidationAnnulmentRows::TSourceDAO<TRestosLiquidationAnnulmentTables>;
