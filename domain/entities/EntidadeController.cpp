#include "domain/entities/EntidadeController.hpp"

void TEntidadeController::Registry() {}
