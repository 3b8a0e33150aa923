#pragma once

// Restos a pagar, commitments and liquidations: the controllers of this area whose resources are
// not built yet. When a resource is built, its controller moves to a module of its own and leaves
// this file.

#include "domain/restos/ConLiquidacaoRestosController.hpp"
