#pragma once
#include <memory>

#include "domain/restos/ConNotaRestosServProcAd.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The processes behind the additional contributions not withheld on the service rows of restos
// invoices, on the caller's connection and transaction; the statements of the ordinary
// liquidations' process rows (TNotaFiscalServProcRows), scoped by the service row's entity and
// exercise.
class TConNotaRestosServProcAdDAO {
public:
    explicit TConNotaRestosServProcAdDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The rows whose service row is of the request's entity and exercise, filtered by the
    // query's keys ("idServicoNf", ...); paged unless the path holds "/detalhe". nullptr when
    // none.
    std::shared_ptr<TConNotaRestosServProcAdsList> getNotaRestosServProcAd(TRequestRef Req);
    // Writes the row matching service row, type and number (the action does not change the
    // statement); with a request the service row must be of the request's entity and exercise.
    // Sets id.
    TConNotaRestosServProcAd& AppendEditRecord(TConNotaRestosServProcAd& AConNotaRestosServProcAd,
                                               TTipoAcaoGravar ATipoAcaoGravar,
                                               TRequestRef Req = {});
    // Deletes the process row with that id; with a request, only one whose service row is of the
    // request's entity and exercise. True when it went.
    bool DeleteRecordById(int Aid, TRequestRef Req = {});
    // Deletes the process rows of the service row with that id; true when any went.
    bool DeleteRecordByNotaRestosServico(int AidNota);
    // True when the service row with that id has a process row here.
    bool ExistsByNotaRestosServico(int AidNota);

private:
    IConnection& FConnection;
};
