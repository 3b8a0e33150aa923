#include "domain/payments/PaymentsRegistrations.hpp"

void TConAdiantamentoController::Registry() {}
void TValidaContrapartidaDespesaController::Registry() {}
void TConPagamentoController::Registry() {}
void TConPagamentoAnulController::Registry() {}
void TConBeneficiosController::Registry() {}
void TConPrestContasPublicidadeController::Registry() {}
void TConDevolucaoAdiantamentoController::Registry() {}
