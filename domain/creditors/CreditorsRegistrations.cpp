#include "domain/creditors/CreditorsRegistrations.hpp"

void TConselhoMunicipalController::Registry() {}
void TContadorController::Registry() {}
void TRespJuridicoController::Registry() {}
