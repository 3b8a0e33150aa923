#include "domain/restos/RestosRegistrations.hpp"

void TConEmpenhoRestosAnulacaoController::Registry() {}
void TConLiquidacaoRestosController::Registry() {}
void TConLiquidacaoRestosAnulController::Registry() {}
