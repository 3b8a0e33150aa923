#include "domain/entities/EntitiesRegistrations.hpp"

void TDownloadFilesController::Registry() {}
void TInfoController::Registry() {}
void TConGrupoUsuarioController::Registry() {}
