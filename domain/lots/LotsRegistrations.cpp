#include "domain/lots/LotsRegistrations.hpp"

void TIpcLoteController::Registry() {}
