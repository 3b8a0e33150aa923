#include "domain/restos_payments/RestosPaymentsRegistrations.hpp"

#include <stdexcept>

void TConPagamentoRestosController::Registry() {}

TReturnError TConPagamentoRestosController::doSaveLote(const TRequestContent& Req, TConPagamentoRestosDetalhesLote& AModel,
                                IConnection& Aconnection, int& opInicial, int& OpFinal) {
    opInicial = 0;
    OpFinal = 99999;
    throw std::runtime_error("O pagamento de restos em lote ainda não está disponível nesta versão.");
}

