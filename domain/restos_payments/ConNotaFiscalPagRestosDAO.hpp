#pragma once
#include <memory>

#include "domain/restos_payments/ConNotaFiscalPagRestos.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The invoices restos payments pay (CON_NOTA_FISCAL_PAG_RESTOS) on the caller's connection and
// transaction.
class TConNotaFiscalPagRestosDAO {
public:
    explicit TConNotaFiscalPagRestosDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The stored invoice rows of the request's entity and exercise, filtered by the query's
    // keys (the payment detail passes "idPagamento"); paged unless the path holds "/detalhe".
    // nullptr when none.
    std::shared_ptr<TConNotaFiscalPagRestossList> getConNotaFiscalPagRestos(TRequestRef Req);
    // The invoices of the ordinary and the restos liquidations of the commitment the query's
    // "empAno" and "empNEmpenho" name (both required), to choose from, each once with payment
    // number 0. nullptr when none.
    std::shared_ptr<TConNotaFiscalPagRestossList> getConNotaFiscalPagRestosLiquidacao(
        TRequestRef Req);
    // Writes one invoice row, matched by its commitment, liquidation, series, number and
    // payment number within its entity and exercise. Sets id.
    TConNotaFiscalPagRestos& AppendEditRecord(TConNotaFiscalPagRestos& AConNotaFiscalPagRestos,
                                              TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the rows of the payment with that ID; true when any went.
    bool DeleteRecordBypagamento(int Aid);

private:
    IConnection& FConnection;
};
