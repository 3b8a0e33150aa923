#pragma once

#include "server/http/RequestContext.hpp"  // TAccessConnection

// What a save operation does with a record: nothing, an insert (POST) or an update (PUT).
enum class TTipoAcaoGravar { tpNone, tpPost, tpPut };
