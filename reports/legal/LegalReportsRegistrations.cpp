#include "reports/legal/LegalReportsRegistrations.hpp"

void TConBgSubanexoCovid19Controller::Registry() {}
void TConBgAplicacaoFundebController::Registry() {}
