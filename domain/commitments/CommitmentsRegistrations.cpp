#include "domain/commitments/CommitmentsRegistrations.hpp"

void TConEmpenhoController::Registry() {}
