#pragma once
#include <memory>

#include "domain/liquidation/ConNotaFiscalServProcAd.hpp"
#include "domain/liquidation/NotaFiscalServProcRows.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The processes behind additional contributions not withheld, on the caller's connection and
// transaction; the same statements as the principal's (TNotaFiscalServProcRows).
class TConNotaFiscalServProcAdDAO {
public:
    explicit TConNotaFiscalServProcAdDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The rows whose service invoice is of the request's entity (TNotaFiscalServProcRows::List).
    std::shared_ptr<TConNotaFiscalServProcAdsList> getNotaFiscalServProcAd(TRequestRef Req);
    TConNotaFiscalServProcAd& AppendEditRecord(TConNotaFiscalServProcAd& AConNotaFiscalServProcAd,
                                               TTipoAcaoGravar ATipoAcaoGravar,
                                               TRequestRef Req = {});
    // Deletes the process row with that id; with a request, only one whose service invoice is of
    // the request's entity. True when it went.
    bool DeleteRecordById(int Aid, TRequestRef Req = {});
    // Deletes the process rows of the service invoice with that id; true when any went.
    bool DeleteRecordByNotaFiscalServico(int AidNota);
    // True when the service invoice with that id has a process row here.
    bool ExistsByNotaFiscalServico(int AidNota);

private:
    IConnection& FConnection;
};
