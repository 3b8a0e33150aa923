#pragma once
#include <memory>

#include "domain/restos/ConNotaFiscalRestosServico.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The service rows of the restos liquidations' invoices, on the caller's connection and
// transaction. ID is given by the database; a row is matched on its liquidation, series and
// number, so one invoice has one service row. Its process rows are not its to delete: they go by
// their own data access (TConNotaRestosServProcPrDAO, TConNotaRestosServProcAdDAO).
class TConNotaFiscalRestosServicoDAO {
public:
    explicit TConNotaFiscalRestosServicoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    IConnection& Connection() { return FConnection; }

    // The service rows of the request's entity and exercise, filtered and ordered by the query's
    // keys ("idNotafiscal", ...); paged unless the path holds "/detalhe". nullptr when none.
    std::shared_ptr<TConNotaFiscalRestosServicosList> getNotaFiscalRestosServico(TRequestRef Req);
    // Writes the row, whatever the action, matching entity, exercise, commitment year,
    // commitment, liquidation, series and number; with a request, the entity and exercise are
    // the request's, never the body's. Sets id.
    TConNotaFiscalRestosServico& AppendEditRecord(
        TConNotaFiscalRestosServico& AConNotaFiscalRestosServico, TTipoAcaoGravar ATipoAcaoGravar,
        TRequestRef Req = {});
    // Deletes the service row with that id, its process rows left in place; with a request,
    // only a row of the request's entity and exercise. True when it went.
    bool DeleteRecordById(int Aid, TRequestRef Req = {});

private:
    IConnection& FConnection;
};
