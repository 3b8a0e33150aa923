#include "domain/treasury/TreasuryRegistrations.hpp"


void TselChequesCredorController::Registry() {}
void TspRelChequesOpController::Registry() {}
