#pragma once
#include <memory>

#include "domain/treasury/ConPreCheque.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"

// The cheque forecast of one bank account, read from the database's CON_PRE_CHEQUE.
class TConPreChequeDAO {
public:
    explicit TConPreChequeDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The cheques CON_PRE_CHEQUE gives for the request's entity, exercise and month (its
    // competência), the pt-BR date AData and the account ACocCodigo, filtered, ordered and
    // paged by the request. nullptr when none. A date that is no date raises "Data inválida".
    std::shared_ptr<TConPreChequesList> getConPreCheque(TRequestRef Req, int ACocCodigo,
                                                        const std::string& AData);

private:
    IConnection& FConnection;
};
