#include "domain/restos/RestosRegistrations.hpp"

void TConLiquidacaoRestosController::Registry() {}
