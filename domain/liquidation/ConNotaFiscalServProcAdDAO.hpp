#pragma once
#include <memory>

#include "domain/liquidation/ConNotaFiscalServProcAd.hpp"
#include "domain/liquidation/ConNotaFiscalServProcPrDAO.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The processes behind additional contributions not withheld, on the caller's connection and
// transaction; the same statements as the principal's (TNotaFiscalServProcRows).
class TConNotaFiscalServProcAdDAO {
public:
    explicit TConNotaFiscalServProcAdDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    std::shared_ptr<TConNotaFiscalServProcAdsList> getNotaFiscalServProcAd(TRequestRef Req);
    TConNotaFiscalServProcAd& AppendEditRecord(TConNotaFiscalServProcAd& AConNotaFiscalServProcAd,
                                               TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the process row with that id; true when it went.
    bool DeleteRecordById(int Aid);
    // Deletes the process rows of the service invoice with that id; true when any went.
    bool DeleteRecordByNotaFiscalServico(int AidNota);

private:
    IConnection& FConnection;
};
