#pragma once
#include <memory>

#include "domain/restos/ConLiquidacaoRestosAnulReq.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The procurement requisitions the restos liquidation annulments give back, on the caller's
// connection and transaction. Values are bound.
class TConLiquidacaoRestosAnulReqDAO {
public:
    explicit TConLiquidacaoRestosAnulReqDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The requisitions of the request's entity and exercise that the query's keys select
    // ("idAnulacao"), paged. nullptr when none.
    std::shared_ptr<TConLiquidacaoRestosAnulReqArrayList> getConLiquidacaoRestosAnulReq(
        TRequestRef Req);
    // Writes the requisition, whatever the action, matching annulment number, liquidation
    // number, commitment, entity, exercise, commitment year and requisition code (keys below 1
    // are null; ARREDONDARVALOR below 1 is 0). A date that is none fails before anything runs.
    // Sets id.
    TConLiquidacaoRestosAnulReq& AppendEditRecord(
        TConLiquidacaoRestosAnulReq& ALiquidacaoRestosAnulReq, TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the requisition with that ID and its items; true when it went.
    bool DeleteRecordById(int Aid);
    // Deletes the requisitions of the annulment with that ID and their items; true when one
    // went.
    bool DeleteRecordByIdMaster(int Aid);

private:
    IConnection& FConnection;
};
