#pragma once
#include <memory>

#include "domain/restos/ConLiqRestosAnulReqItem.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The products of the requisitions the restos liquidation annulments give back, on the
// caller's connection and transaction. Values are bound.
class TConLiqRestosAnulReqItemDAO {
public:
    explicit TConLiqRestosAnulReqItemDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The items the query's keys select ("idRequisicao"). nullptr when none.
    std::shared_ptr<TConLiqRestosAnulReqItemArrayList> getConLiqRestosAnulReqItem(TRequestRef Req);
    // Writes the item, whatever the action, matching requisition row, item code and product
    // (each null below 1). Sets id.
    TConLiqRestosAnulReqItem& AppendEditRecord(TConLiqRestosAnulReqItem& ALiqRestosAnulReqItem,
                                               TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the item with that ID; true when it went.
    bool DeleteRecordById(int Aid);
    // Deletes the items of the requisition row with that ID; true when one went.
    bool DeleteRecordByIdMaster(int Aid);

private:
    IConnection& FConnection;
};
