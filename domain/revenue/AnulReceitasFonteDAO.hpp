#pragma once
#include <memory>

#include "domain/revenue/ConLancReceitaAnulacao.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;

// The sources of a revenue entry as offered for one of its annulments (SP_ANUL_RECEITAS_FONTE),
// on the caller's connection.
class TanulReceitasFonteDAO {
public:
    explicit TanulReceitasFonteDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The rows for the route parameters "idLancReceita" (the entry's ID) and "idRanuCodigo"
    // (the annulment's ID, 0 for a new one), of the request's entity and exercise only,
    // filtered by the query's keys; paged unless the path contains "/detalhe". A parameter
    // that is not an integer fails. nullptr when none.
    std::shared_ptr<TAnulReceitasFontesList> getAnulReceitasFonte(THorseRequest& Req);

private:
    IConnection& FConnection;
};
