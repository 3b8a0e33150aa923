#include "domain/accounting/AccountingRegistrations.hpp"

void TCompetenciaController::Registry() {}
void TExercicioController::Registry() {}
void TNcspDemonstraLivrosController::Registry() {}
void TPlanoContasPcaspController::Registry() {}
void TConNcLivrosDiarioController::Registry() {}
void TEncerramentoBalancoController::Registry() {}
void TPlanoContasAssociativaController::Registry() {}
void TConNotasLancamentosPcaspController::Registry() {}
void TtransportaRestosSelController::Registry() {}
void TTransportaSaldoInicialController::Registry() {}
