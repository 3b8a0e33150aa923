#include "domain/restos/RestosRegistrations.hpp"

void TConLiquidacaoRestosController::Registry() {}
void TConLiquidacaoRestosAnulController::Registry() {}
