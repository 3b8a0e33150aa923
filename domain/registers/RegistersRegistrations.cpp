#include "domain/registers/RegistersRegistrations.hpp"

void TConConvenioController::Registry() {}
void TConHistoricoPadraoController::Registry() {}
void TConMovDividaController::Registry() {}
void TConNotasExplicativasController::Registry() {}
void TConTipoContaExtraController::Registry() {}
void TConTipoDespesaController::Registry() {}
void TConTituloController::Registry() {}
void TTboRecursosFederaisDestController::Registry() {}
