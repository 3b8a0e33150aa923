#include "domain/commitments/CommitmentsRegistrations.hpp"

void TConEmpenhoAnulacaoController::Registry() {}
