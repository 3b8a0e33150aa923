#include "domain/creditors/CreditorsRegistrations.hpp"

void TConAgenciaController::Registry() {}
void TConBancoController::Registry() {}
void TConselhoMunicipalController::Registry() {}
void TContadorController::Registry() {}
void TRespJuridicoController::Registry() {}
