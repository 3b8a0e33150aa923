#include "esfinge/EsfingeRegistrations.hpp"

#include <stdexcept>

void TEsfingePPAController::Registry() {}
void TEsfingePPAAlteracaoController::Registry() {}
void TEsfingeLOAController::Registry() {}
void TEsfingeLDOController::Registry() {}

void TplanoPluriAnualController::Registry() {}
void TPlanoPluriAnualAlteracaoController::Registry() {}
void TLeiOrcamentariaAnualController::Registry() {}
