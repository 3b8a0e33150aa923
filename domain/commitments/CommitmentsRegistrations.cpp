#include "domain/commitments/CommitmentsRegistrations.hpp"

void TConEmpenhoAnulacaoController::Registry() {}
void TConEmpenhoController::Registry() {}
