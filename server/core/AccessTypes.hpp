#pragma once

// How the caller reached the server: from outside (the web) or from the local network.
// Calls to sibling servers choose which address to use by it.
enum class TAccessConnection { acWeb, acIntranet };

// What a save operation does with a record: nothing, an insert (POST) or an update (PUT).
enum class TTipoAcaoGravar { tpNone, tpPost, tpPut };
