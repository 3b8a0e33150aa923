/*
 * Each controller here has an empty Registry, so calling it registers no route.
 */
#include "reports/legal/LegalReportsRegistrations.hpp"

void TConBgMutacoesPatrimonioController::Registry() {}
void TConBgSubanexoCovid19Controller::Registry() {}
void TConBgCobrancaDividaAtivaController::Registry() {}
void TConBgAlunosFundebController::Registry() {}
void TConBgAplicacaoFundebController::Registry() {}
