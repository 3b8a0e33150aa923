#include "domain/pension/PensionRegistrations.hpp"

#include <stdexcept>

void TConRppsParcelamentoController::Registry() {}
void TConRppsRemservValorController::Registry() {}
void TConRppsDespesasAdmController::Registry() {}
void TConRppsValorDevidoControllerClass::Registry() {}

