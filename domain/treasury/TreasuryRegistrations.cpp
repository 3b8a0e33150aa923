#include "domain/treasury/TreasuryRegistrations.hpp"

void TConCcLancamentosController::Registry() {}
void TconContasDadosFinanceirosController::Registry() {}
void TConDocumentoController::Registry() {}
void TContaCorrenteController::Registry() {}
void TConTransferenciaController::Registry() {}
void TconTicagemController::Registry() {}
void TselChequesCredorController::Registry() {}
void TspRelChequesOpController::Registry() {}
void TConChequeAvulsoController::Registry() {}
void TconPrevReceitaController::Registry() {}
void TConPreChequeController::Registry() {}
void TconCotasFinanceirasController::Registry() {}
void TconRemanCotaFinController::Registry() {}
void TConRemessaBancoController::Registry() {}
