#pragma once
#include <memory>

#include "domain/liquidation/ConLiquidacaoRequisicaoItem.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The product lines of the requisitions the liquidations consume, on the caller's connection
// and transaction.
class TConLiquidacaoRequisicaoItemDAO {
public:
    explicit TConLiquidacaoRequisicaoItemDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The items that the query's keys select ("idRequisicao"), unpaged. nullptr when none.
    std::shared_ptr<TConLiquidacaoRequisicaoItemArrayList> getConLiquidacaoRequisicaoItem(
        TRequestRef Req);
    // Writes the item, whatever the action, matching requisition row, item code and product
    // (each null below 1). Sets id.
    TConLiquidacaoRequisicaoItem& AppendEditRecord(
        TConLiquidacaoRequisicaoItem& ALiquidacaoRequisicaoItem, TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the item with that ID; true when it went.
    bool DeleteRecordById(int Aid);
    // Deletes every item of the requisition row with that ID; true when one went.
    bool DeleteRecordByIdMaster(int Aid);

private:
    IConnection& FConnection;
};
