#include "domain/creditors/CreditorsRegistrations.hpp"

void TConAgenciaController::Registry() {}
void TConBancoController::Registry() {}
void TContadorController::Registry() {}
void TCredorController::Registry() {}
void TRespJuridicoController::Registry() {}
