#include "domain/pension/PensionRegistrations.hpp"

#include <stdexcept>

void TConRppsRemservValorController::Registry() {}
void TConRppsDespesasAdmController::Registry() {}
void TConRppsValorDevidoControllerClass::Registry() {}

