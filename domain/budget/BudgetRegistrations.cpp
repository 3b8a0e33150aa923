#include "domain/budget/BudgetRegistrations.hpp"

void TConSaldoBloqueadoController::Registry() {}
void TLeisAutorizativasController::Registry() {}
