#include "domain/restos_payments/RestosPaymentsRegistrations.hpp"

#include <stdexcept>

void TconNotaFiscalServProcAdController::Registry() {}
void TconNotaFiscalServProcPrController::Registry() {}
void TconNotaRestosServProcAdController::Registry() {}
void TconNotarestosServProcPrController::Registry() {}
void TconNotaFiscalServicoController::Registry() {}
void TconNotaFiscalRestosServicoController::Registry() {}
void TConOPController::Registry() {}
void TconNotaFiscalController::Registry() {}
void TconNotaFiscalRestosController::Registry() {}
void TConPagamentoRestosController::Registry() {}

TReturnError TConPagamentoRestosController::doSaveLote(const TRequestContent& Req, TConPagamentoRestosDetalhesLote& AModel,
                                IConnection& Aconnection, int& opInicial, int& OpFinal) {
    opInicial = 0;
    OpFinal = 99999;
    throw std::runtime_error("O pagamento de restos em lote ainda não está disponível nesta versão.");
}

