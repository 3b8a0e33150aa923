#pragma once
#include <memory>

#include "domain/restos_payments/ConPagamentoRestosAnulFonte.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"

// The per-source annulment rows of restos payments (CON_PAGAMENTO_RESTOS_ANUL_FONTE) on the
// caller's connection and transaction.
class TConPagamentoRestosAnulFonteDAO {
public:
    explicit TConPagamentoRestosAnulFonteDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The rows of the request's entity and exercise filtered by the query's keys
    // ("idPagamento", ...), paged unless the path holds "/detalhe". nullptr when none.
    std::shared_ptr<TConPagamentoRestosAnulFonteArrayList> getConpagamentoRestosAnulFonte(
        TRequestRef Req);
    // Deletes the rows of payment Aid; true when one went.
    bool DeleteRecordByPagamento(int Aid);

private:
    IConnection& FConnection;
};
