#include "domain/registers/RegistersRegistrations.hpp"

void TConConvenioController::Registry() {}
void TConHistoricoPadraoController::Registry() {}
void TConMovDividaController::Registry() {}
void TConNotasExplicativasController::Registry() {}
void TConTipoDespesaController::Registry() {}
void TConTituloController::Registry() {}
void TDecretosController::Registry() {}
void TLeiController::Registry() {}
void TTboRecursosFederaisDestController::Registry() {}
