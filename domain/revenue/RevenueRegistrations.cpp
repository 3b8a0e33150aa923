#include "domain/revenue/RevenueRegistrations.hpp"

void TAnulReceitasFonteController::Registry() {}
void TConDativaInscricaoController::Registry() {}
void TConlancReceitaAnulacaoController::Registry() {}
void TItemLoteReceitaController::Registry() {}
void TValidaContrapartidaReceitaController::Registry() {}
void TconSelContasExtrasController::Registry() {}
void TConLancMovimentoExtraController::Registry() {}
void TTboRecursosFederaisController::Registry() {}
