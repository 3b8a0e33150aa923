#include "domain/entities/ConConfiguracoesController.hpp"

void TConConfiguracoesController::Registry() {}
