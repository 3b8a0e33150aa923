#include "domain/creditors/CreditorsRegistrations.hpp"

void TConselhoMunicipalController::Registry() {}
void TCredorController::Registry() {}
