#pragma once
#include <memory>

#include "domain/restos_payments/SpConPagamentoResLiquidacao.hpp"
#include "framework/Connection.hpp"

class THorseRequest;

// The payable liquidations of a restos commitment, as SP_CON_PAGAMENTO_RES_LIQUIDACAO gives
// them, on the request's connection.
class TSpConPagamentoResLiquidacaoDAO {
public:
    explicit TSpConPagamentoResLiquidacaoDAO(IConnection& Aconnection)
        : FConnection(Aconnection) {}

    // The rows for the route's ":exeAno", ":entCodigo", ":empenho", ":empAno" and ":pagNumero"
    // (a value that is no integer fails before the database is asked); for a payment not
    // saved yet (pagNumero 0) only the rows whose value is not 0.00. Filtered, ordered and
    // paged by the request. nullptr when none.
    std::shared_ptr<TSpConPagamentoResLiquidacaosList> getSpConPagamentoResLiquidacao(
        THorseRequest& Req);

private:
    IConnection& FConnection;
};
