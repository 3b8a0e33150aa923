#pragma once
#include <memory>

#include "domain/liquidation/ConLiquidacaoAnulReqItem.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The product lines of the requisitions the liquidation annulments give back, on the caller's
// connection and transaction.
class TConLiquidacaoAnulReqItemDAO {
public:
    explicit TConLiquidacaoAnulReqItemDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The items that the query's keys select ("idRequisicao"), unpaged. nullptr when none.
    std::shared_ptr<TConLiquidacaoAnulReqItemArrayList> getConLiquidacaoRequisicaoItem(
        TRequestRef Req);
    // Writes the item, whatever the action, matching requisition row, item code and product
    // (the product null below 1). Sets id.
    TConLiquidacaoAnulReqItem& AppendEditRecord(TConLiquidacaoAnulReqItem& ALiquidacaoRequisicaoItem,
                                                TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the item with that ID; true when it went.
    bool DeleteRecordById(int Aid);
    // Deletes the items of the requisition row with that ID; true when one went.
    bool DeleteRecordByIdMaster(int Aid);

private:
    IConnection& FConnection;
};
