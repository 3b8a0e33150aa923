#include "domain/budget/BudgetRegistrations.hpp"

void TConSaldoBloqueadoController::Registry() {}
void TLeisAutorizativasController::Registry() {}
void TTboDespesaController::Registry() {}
void TTboOrgaoController::Registry() {}
void TTboProjatController::Registry() {}
void TTboReceitaController::Registry() {}
void TConDecretosController::Registry() {}
void TPpaAcoesController::Registry() {}
void TTboDesdobramentoFonteController::Registry() {}
