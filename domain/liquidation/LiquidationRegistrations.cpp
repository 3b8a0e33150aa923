/*
 * Gives the controller's Registry an empty body, so calling it does nothing.
 */
#include "domain/liquidation/LiquidationRegistrations.hpp"

void TConLiquidacaoAnulacaoController::Registry() {}
