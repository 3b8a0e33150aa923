#pragma once
#include "domain/liquidation/ConLiquidacaoRequisicaoItem.hpp"

// The product lines of the requisitions the liquidations consume: the list is of the items the
// query's keys select ("idRequisicao"), unpaged; a write, whatever the action, matches
// requisition row, item code and product (each null below 1); DeleteRecordById deletes the item
// with that ID, DeleteRecordByIdMaster every item of the requisition row with that ID.
inline const TChildRows::TTable kConLiquidacaoRequisicaoItemRows{
    .Name = "CON_LIQUIDACAO_REQUISICAO_ITEM",
    .Member = kConLiquidacaoRequisicaoItemArrayMember,
    .List =
        "SELECT CLRI.ID, CLRI.ID_REQUISICAO, CLRI.CDITEMREQUISICAO, CLRI.CDPRODUTO,"
        " CLRI.NMPRODUTO, CLRI.UNIDADE, CLRI.QUANTIDADE, CLRI.VUNITARIO, CLRI.VALOR_DESCONTO,"
        " CLRI.VTOTAL FROM CON_LIQUIDACAO_REQUISICAO_ITEM CLRI",
    .Paging = TChildRows::TPaging::Never,
    .Matching = "ID_REQUISICAO, CDITEMREQUISICAO, CDPRODUTO",
    .ByMaster = "ID_REQUISICAO"};

class TConLiquidacaoRequisicaoItemDAO : public TChildRows::TDAO<TConLiquidacaoRequisicaoItem> {
public:
    explicit TConLiquidacaoRequisicaoItemDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConLiquidacaoRequisicaoItemRows) {}

    auto getConLiquidacaoRequisicaoItem(TRequestRef Req) { return List(Req); }
};
