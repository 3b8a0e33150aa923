#include "domain/registers/RegistersRegistrations.hpp"

void TConHistoricoPadraoController::Registry() {}
void TConMovDividaController::Registry() {}
void TConNotasExplicativasController::Registry() {}
void TConTipoContaExtraController::Registry() {}
void TConTipoDespesaController::Registry() {}
void TConTituloController::Registry() {}
void TDecretosController::Registry() {}
void TLeiController::Registry() {}
void TTboRecursosFederaisDestController::Registry() {}
