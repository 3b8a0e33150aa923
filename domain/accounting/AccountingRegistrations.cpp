#include "domain/accounting/AccountingRegistrations.hpp"

#include <stdexcept>

void TCompetenciaController::Registry() {}
void TExercicioController::Registry() {}
void TNcspDemonstraLivrosController::Registry() {}
void TPlanoContasPcaspController::Registry() {}
void TConNcLivrosDiarioController::Registry() {}
void TPlanoContasAssociativaController::Registry() {}
void TConNotasLancamentosPcaspController::Registry() {}
