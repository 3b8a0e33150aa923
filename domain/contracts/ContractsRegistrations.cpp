#include "domain/contracts/ContractsRegistrations.hpp"

void TConContratoController::Registry() {}
void TConEngenheiroController::Registry() {}
void TConObraItemController::Registry() {}
void TTiUnidadeMedidaController::Registry() {}
