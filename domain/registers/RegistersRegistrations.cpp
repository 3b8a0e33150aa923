#include "domain/registers/RegistersRegistrations.hpp"

void TDecretosController::Registry() {}
void TLeiController::Registry() {}
