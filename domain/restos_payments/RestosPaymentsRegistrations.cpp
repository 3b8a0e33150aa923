/*
 * Gives each controller of this area an empty Registry body, so that a call to one links and runs
 * but adds no route.
 */
#include "domain/restos_payments/RestosPaymentsRegistrations.hpp"

void TconNotaFiscalServProcAdController::Registry() {}
void TconNotaFiscalServProcPrController::Registry() {}
void TconNotaRestosServProcAdController::Registry() {}
void TconNotarestosServProcPrController::Registry() {}
void TconNotaFiscalServicoController::Registry() {}
void TconNotaFiscalRestosServicoController::Registry() {}
void TConOPController::Registry() {}
void TconNotaFiscalController::Registry() {}
void TconNotaFiscalRestosController::Registry() {}
