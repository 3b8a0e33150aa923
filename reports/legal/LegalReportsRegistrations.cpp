#include "reports/legal/LegalReportsRegistrations.hpp"

void TConBgAplicacaoFundebController::Registry() {}
