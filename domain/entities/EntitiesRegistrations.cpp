#include "domain/entities/EntitiesRegistrations.hpp"

void TConConfiguracoesController::Registry() {}
void TDownloadFilesController::Registry() {}
void TEntidadeController::Registry() {}
void TInfoController::Registry() {}
void TUserController::Registry() {}
void TConGrupoUsuarioController::Registry() {}
