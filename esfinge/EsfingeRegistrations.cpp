#include "esfinge/EsfingeRegistrations.hpp"

#include <stdexcept>

void TEsfingeLOAController::Registry() {}

void TLeiOrcamentariaAnualController::Registry() {}
