#include "reports/legal/LegalReportsRegistrations.hpp"

void TConBgSubanexoCovid19Controller::Registry() {}
void TConBgCobrancaDividaAtivaController::Registry() {}
void TConBgAlunosFundebController::Registry() {}
void TConBgAplicacaoFundebController::Registry() {}
