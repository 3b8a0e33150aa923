#include "domain/revenue/RevenueRegistrations.hpp"

void TItemLoteReceitaController::Registry() {}
void TValidaContrapartidaReceitaController::Registry() {}
void TConLancMovimentoExtraController::Registry() {}
