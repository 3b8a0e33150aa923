#pragma once
#include <memory>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/restos/ConLiquidacaoRestosReq.hpp"
#include "framework/ClientData.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

struct TReportParams;

// The procurement requisitions the restos liquidations settle, on the caller's connection and
// transaction. Values are bound.
class TConLiquidacaoRestosReqDAO {
public:
    explicit TConLiquidacaoRestosReqDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The requisitions of the request's entity and exercise that the query's keys select
    // ("idLiquidacao"), paged. nullptr when none.
    std::shared_ptr<TConLiquidacaoRestosReqArrayList> getConLiquidacaoRequisicao(TRequestRef Req);
    // Writes the requisition, whatever the action, matching liquidation number, commitment
    // year, commitment, entity, exercise, procurement process and requisition code (keys below
    // 1 are null; ARREDONDARVALOR below 1 is 0). A date that is none fails before anything
    // runs. Sets id.
    TConLiquidacaoRestosReq& AppendEditRecord(TConLiquidacaoRestosReq& ALiquidacaoRequisicao,
                                              TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the requisition with that ID; true when it went.
    bool DeleteRecordById(int Aid);
    // Deletes every requisition of the restos liquidation with that ID; true when one went.
    bool DeleteRecordByIdMaster(int Aid);
    // The liquidation note's requisition dataset of the master row ARow (a restos liquidation).
    TEmpRecords::TQuery getRequisicaoLiquidacaoReport(const TReportParams& Aparams,
                                                      TClientDataSet& ARow);

private:
    IConnection& FConnection;
};
