#include "domain/accounting/AccountingRegistrations.hpp"

#include <stdexcept>

void TCompetenciaController::Registry() {}
