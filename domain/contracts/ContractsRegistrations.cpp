#include "domain/contracts/ContractsRegistrations.hpp"

void TConContratoController::Registry() {}
void TConConvenioAditivoController::Registry() {}
void TConConvenioPrestContasController::Registry() {}
void TConConvenioPublicacaoController::Registry() {}
void TConEngenheiroController::Registry() {}
void TConObraController::Registry() {}
void TConObraItemController::Registry() {}
void TConRescisaoConvenioController::Registry() {}
void TTiUnidadeMedidaController::Registry() {}
