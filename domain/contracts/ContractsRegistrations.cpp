/*
 * Defines the contract controller's Registry with an empty body: calling it does nothing.
 */
#include "domain/contracts/ContractsRegistrations.hpp"

void TConContratoController::Registry() {}
