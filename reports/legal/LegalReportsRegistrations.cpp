#include "reports/legal/LegalReportsRegistrations.hpp"

void TConBgSubanexoCovid19Controller::Registry() {}
void TConBgAlunosFundebController::Registry() {}
void TConBgAplicacaoFundebController::Registry() {}
