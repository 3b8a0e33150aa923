#include "esfinge/EsfingeRegistrations.hpp"

#include <stdexcept>

void TEsfingeLOAController::Registry() {}
void TEsfingeLDOController::Registry() {}

void TLeiOrcamentariaAnualController::Registry() {}
