#include "signatures/SignaturesRegistrations.hpp"

void TConAssinaturasController::Registry() {}
