#include "domain/registries/RegistriesRegistrations.hpp"

void TConCredorPeridoInativoController::Registry() {}
void TPesquisas::Registry() {}
void TSicomSubtipoController::Registry() {}
void TTiNaturezaLeiController::Registry() {}
