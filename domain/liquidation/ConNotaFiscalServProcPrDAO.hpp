#pragma once
#include <memory>

#include "domain/liquidation/ConNotaFiscalServProcPr.hpp"
#include "domain/liquidation/NotaFiscalServProcRows.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The processes behind principal contributions not withheld, on the caller's connection and
// transaction.
class TConNotaFiscalServProcPrDAO {
public:
    explicit TConNotaFiscalServProcPrDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The rows whose service invoice is of the request's entity (TNotaFiscalServProcRows::List).
    std::shared_ptr<TConNotaFiscalServProcPrsList> getNotaFiscalServProcPr(TRequestRef Req);
    // The action does not change the statement (see TNotaFiscalServProcRows::Upsert); with a
    // request the service invoice must be of the request's entity.
    TConNotaFiscalServProcPr& AppendEditRecord(TConNotaFiscalServProcPr& AConNotaFiscalServProcPr,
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
