#pragma once
#include <memory>

#include "domain/restos/ConLiquidacaoRestosReqItem.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The products of the requisitions the restos liquidations settle, on the caller's connection
// and transaction. Values are bound.
class TConLiquidacaoRestosReqItemDAO {
public:
    explicit TConLiquidacaoRestosReqItemDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The products of the requisitions of the request's entity and exercise
    // ("conLiquidacaoRestosReqItemArray") that the query's keys select ("idRequisicao");
    // paged when the request pages. nullptr when none.
    std::shared_ptr<TConLiquidacaoRestosReqItemArrayList> getConLiquidacaoRequisicaoItem(
        TRequestRef Req);
    // Writes the product, whatever the action, matching requisition, item code and product
    // (each null when below 1). Sets id.
    TConLiquidacaoRestosReqItem& AppendEditRecord(TConLiquidacaoRestosReqItem& AItem,
                                                  TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the product with that ID; true when it went.
    bool DeleteRecordById(int Aid);
    // Deletes every product of the requisition with that ID; true when one went.
    bool DeleteRecordByIdMaster(int Aid);
    // Deletes the products of every requisition of the restos liquidation with that ID; true
    // when one went.
    bool DeleteRecordByLiquidacao(int AidLiquidacao);

private:
    IConnection& FConnection;
};
