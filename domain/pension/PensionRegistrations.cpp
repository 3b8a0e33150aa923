#include "domain/pension/PensionRegistrations.hpp"

#include <stdexcept>

void TConRppsParcelamentoController::Registry() {}

