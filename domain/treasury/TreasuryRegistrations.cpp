#include "domain/treasury/TreasuryRegistrations.hpp"


void TConChequeAvulsoController::Registry() {}
void TconPrevReceitaController::Registry() {}
void TConPreChequeController::Registry() {}
void TconCotasFinanceirasController::Registry() {}
void TconRemanCotaFinController::Registry() {}
void TConRemessaBancoController::Registry() {}

