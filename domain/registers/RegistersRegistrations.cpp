#include "domain/registers/RegistersRegistrations.hpp"

void TConMovDividaController::Registry() {}
void TConNotasExplicativasController::Registry() {}
void TConTituloController::Registry() {}
void TDecretosController::Registry() {}
void TLeiController::Registry() {}
