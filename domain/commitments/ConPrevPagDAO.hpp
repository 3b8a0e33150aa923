#pragma once
#include <memory>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/ConPrevpag.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

struct TReportParams;

// The payment forecasts of the commitments, on the caller's connection and transaction.
class TConPrevPagDAO {
public:
    explicit TConPrevPagDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The forecasts of the request's entity, filtered by the query's keys ("idEmpenho"),
    // unpaged. nullptr when none.
    std::shared_ptr<TConPrevpagsList> getConPrevPag(TRequestRef Req);
    std::shared_ptr<TConPrevpagsList> getConPrevPag(TRequestRef Req, const TQueryDict& AFilter);
    // Writes the forecast under its commitment (exercise, entity, number). tpPost without a
    // forecast number takes the commitment's next one (a number taken meanwhile is never
    // overwritten); a number given, and tpPut, write under that number. USUARIO is the
    // request's user, DATAMOD today. Sets id and prev_codigo.
    TConPrevpag& AppendEditRecord(TConPrevpag& AConPrevpag, TTipoAcaoGravar ATipoAcaoGravar,
                                  TRequestRef Req);
    bool DeleteRecordById(int Aid);
    bool DeleteRecordByEmpenho(int Aid);
    // The forecasts printed on the note row ARow.
    TEmpRecords::TQuery getPrevPagNotaEmpenhoReport(const TReportParams& Aparams, TClientDataSet& ARow);

private:
    IConnection& FConnection;
};

// The appropriation reserves the commitments consume.
class TConEmpenhoReservaDAO {
public:
    explicit TConEmpenhoReservaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The reserves of the request's entity with their blocked balance's data, filtered by the
    // query's keys ("idEmpenho"), unpaged. nullptr when none.
    std::shared_ptr<TConEmpenhoReservasList> getConEmpenhoReserva(TRequestRef Req);
    std::shared_ptr<TConEmpenhoReservasList> getConEmpenhoReserva(TRequestRef Req,
                                                                  const TQueryDict& AFilter);
    // Writes the reserve, matching commitment, blocked balance number and kind. Sets id.
    TConEmpenhoReserva& AppendEditRecord(TConEmpenhoReserva& AConEmpenhoReserva,
                                         TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    bool DeleteRecordByEmpenho(int Aid);
    // The blocked balances (kind 'B') printed on the note row ARow.
    TEmpRecords::TQuery getReservaNotaEmpenhoReport(const TReportParams& Aparams, TClientDataSet& ARow);

private:
    IConnection& FConnection;
};
