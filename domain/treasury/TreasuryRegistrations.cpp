#include "domain/treasury/TreasuryRegistrations.hpp"


void TselChequesCredorController::Registry() {}
void TspRelChequesOpController::Registry() {}
void TconCotasFinanceirasController::Registry() {}
void TconRemanCotaFinController::Registry() {}
void TConRemessaBancoController::Registry() {}

