#pragma once
#include <memory>

#include "domain/restos/ConPrevpagRestos.hpp"
#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The payment forecasts of the restos commitments (CON_PREVPAG_RESTOS) on the caller's
// connection and transaction; nothing is validated or logged here. Values are bound.
class TConPrevPagRestosDAO {
public:
    explicit TConPrevPagRestosDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The forecasts of the request's entity and exercise, filtered by the query's keys (JSON
    // names of TConPrevpagRestos, such as "idEmpenho"), not paged. nullptr when none.
    std::shared_ptr<TConPrevpagRestossList> getConPrevPagRestos(TRequestRef Req);
    // Writes the commitment's one forecast (matched by number, year, exercise and entity, so a
    // later save overwrites it). tpPost numbers it prev_codigo when that is above 0, else the
    // next number of its commitment (1 first), computed in the statement; tpPut keeps
    // prev_codigo. USUARIO is the request's user. Sets id from the stored row.
    TConPrevpagRestos& AppendEditRecord(TConPrevpagRestos& AConPrevpag,
                                        TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the forecast with that ID; true when it went.
    bool DeleteRecordById(int Aid);
    // Deletes the forecasts of the commitment with that ID; true when one went.
    bool DeleteRecordByEmpenho(int Aid);
    // The forecasts of commitment AEmpNEmpenho of year AEmpAno in the request's entity and
    // exercise, in AdataSet (a new one of the connection when it is empty); opened with AOpen.
    std::shared_ptr<IDataSet>& getPrevPagNotaEmpenhoReport(TRequestRef Req,
                                                           std::shared_ptr<IDataSet>& AdataSet,
                                                           int AEmpNEmpenho, int AEmpAno,
                                                           bool AOpen);

private:
    IConnection& FConnection;
};
