#include "domain/revenue/RevenueRegistrations.hpp"

void TAnulReceitasFonteController::Registry() {}
void TConlancReceitaAnulacaoController::Registry() {}
void TConLancMovimentoExtraController::Registry() {}
