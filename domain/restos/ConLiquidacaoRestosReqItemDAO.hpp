#pragma once
#include "domain/liquidation/ConLiquidacaoRequisicaoItemDAO.hpp"

// A product of a requisition a restos liquidation settles (CON_LIQUIDACAO_RESTOS_REQ_ITEM).
struct TConLiquidacaoRestosReqItem : TLiquidacaoReqItemRow<TConLiquidacaoRestosReqItem> {
    static constexpr const char* kClassName = "TConLiquidacaoRestosReqItem";
};

// The products of the requisitions the restos liquidations settle: the list is of the
// requisitions of the request's entity and exercise ("conLiquidacaoRestosReqItemArray") that
// the query's keys select ("idRequisicao"), paged when the request pages (the product has no
// entity of its own: its requisition's keeps another entity's products out); a write, whatever
// the action, matches requisition, item code and product (each null when below 1);
// DeleteRecordById deletes the product with that ID, DeleteRecordByIdMaster every product of
// the requisition with that ID.
inline const TChildRows::TTable kConLiquidacaoRestosReqItemRows{
    .Name = "CON_LIQUIDACAO_RESTOS_REQ_ITEM",
    .Member = "conLiquidacaoRestosReqItemArray",
    .List =
        "SELECT CLRI.ID, CLRI.ID_REQUISICAO, CLRI.CDITEMREQUISICAO, CLRI.CDPRODUTO,"
        " CLRI.NMPRODUTO, CLRI.UNIDADE, CLRI.QUANTIDADE, CLRI.VUNITARIO, CLRI.VALOR_DESCONTO,"
        " CLRI.VTOTAL FROM CON_LIQUIDACAO_RESTOS_REQ_ITEM CLRI"
        " JOIN CON_LIQUIDACAO_RESTOS_REQ R ON (R.ID = CLRI.ID_REQUISICAO)"
        " WHERE R.EXE_ANO = :LRQ_EXE AND R.ENT_CODIGO = :LRQ_ENT",
    .Entity = "LRQ_ENT",
    .Exercise = "LRQ_EXE",
    .Order = " ORDER BY ID",
    .Matching = "ID_REQUISICAO, CDITEMREQUISICAO, CDPRODUTO",
    .ByMaster = "ID_REQUISICAO"};

class TConLiquidacaoRestosReqItemDAO : public TChildRows::TDAO<TConLiquidacaoRestosReqItem> {
public:
    explicit TConLiquidacaoRestosReqItemDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConLiquidacaoRestosReqItemRows) {}

    // Deletes the products of every requisition of the restos liquidation with that ID; true
    // when one went.
    bool DeleteRecordByLiquidacao(int AidLiquidacao) {
        return Execute(
                   "DELETE FROM CON_LIQUIDACAO_RESTOS_REQ_ITEM WHERE ID_REQUISICAO IN"
                   " (SELECT ID FROM CON_LIQUIDACAO_RESTOS_REQ WHERE ID_LIQUIDACAO = ?)",
                   AidLiquidacao) > 0;
    }
};
