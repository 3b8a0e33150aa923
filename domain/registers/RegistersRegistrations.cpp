#include "domain/registers/RegistersRegistrations.hpp"

void TConConvenioController::Registry() {}
void TConMovDividaController::Registry() {}
void TConNotasExplicativasController::Registry() {}
void TConTipoContaExtraController::Registry() {}
void TConTituloController::Registry() {}
void TDecretosController::Registry() {}
void TLeiController::Registry() {}
