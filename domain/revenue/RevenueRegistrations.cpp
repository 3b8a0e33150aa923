#include "domain/revenue/RevenueRegistrations.hpp"

void TConLancMovimentoExtraController::Registry() {}
