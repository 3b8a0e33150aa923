#include "domain/contracts/ContractsRegistrations.hpp"

void TConEngenheiroController::Registry() {}
void TConObraItemController::Registry() {}
void TTiUnidadeMedidaController::Registry() {}
