#include "domain/contracts/ContractsRegistrations.hpp"

void TConContratoController::Registry() {}
void TConEngenheiroController::Registry() {}
void TConObraController::Registry() {}
void TConObraItemController::Registry() {}
void TTiUnidadeMedidaController::Registry() {}
void TConEmendaParlamentarController::Registry() {}
