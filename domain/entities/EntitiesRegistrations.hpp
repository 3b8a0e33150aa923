#pragma once

// Entities, users and settings: the controllers the route list registers by their Registry()
// that have no header of their own elsewhere in the list's includes. A controller not built
// yet would be declared here, registering nothing, until it moves to a module of its own.

#include "domain/entities/ConGrupoUsuarioController.hpp"
#include "domain/entities/DownloadFiles.hpp"
#include "domain/entities/InfoController.hpp"
