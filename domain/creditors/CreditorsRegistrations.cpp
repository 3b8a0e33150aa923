#include "domain/creditors/CreditorsRegistrations.hpp"

void TCredorController::Registry() {}
