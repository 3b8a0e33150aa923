#include "domain/budget/BudgetRegistrations.hpp"

#include "domain/budget/ConDecretosDocumentos.hpp"

void TConSaldoBloqueadoController::Registry() {}
void TLeisAutorizativasController::Registry() {}
void TConDecretosController::Registry() {
    // The publication data, documents and print of decrees have modules of their own.
    TConDecretosLote::Registry();
    TConDecretosDocumentos::Registry();
}
