#pragma once
#include <memory>

#include "domain/liquidation/ConNotaFiscalAnul.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The invoice annulments of the liquidation annulments, on the caller's connection and
// transaction.
class TConNotaFiscalAnulDAO {
public:
    explicit TConNotaFiscalAnulDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The invoice annulments of the request's entity and exercise that the query's keys select
    // ("idLiquidacaoanul"), each with its invoice's object, date, net value and what remains of
    // it (an annulment whose invoice is gone is left out); paged unless the path holds
    // "/detalhe". nullptr when none.
    std::shared_ptr<TConNotaFiscalAnulsList> getNotaFiscalAnul(TRequestRef Req);
    // Writes the invoice annulment, whatever the action, matching annulment number, entity,
    // exercise, commitment, liquidation number, series and number. Sets id.
    TConNotaFiscalAnul& AppendEditRecord(TConNotaFiscalAnul& AConNotaFiscalAnul,
                                         TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the invoice annulments of the annulment with that ID; true when one went.
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
