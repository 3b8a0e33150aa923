#include "domain/revenue/RevenueRegistrations.hpp"

void TAnulReceitasFonteController::Registry() {}
void TConlancReceitaAnulacaoController::Registry() {}
void TItemLoteReceitaController::Registry() {}
void TValidaContrapartidaReceitaController::Registry() {}
