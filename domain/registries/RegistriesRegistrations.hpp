#pragma once

// Registries and lookups: the controllers of the route list, one module each.
#include "domain/registries/ConCredorPeridoInativoController.hpp"
#include "domain/registries/Pesquisas.hpp"
#include "domain/registries/SicomSubtipoController.hpp"
#include "domain/registries/TiNaturezaLeiController.hpp"
