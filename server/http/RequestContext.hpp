#pragma once
#include <string>

// How the caller reached the server: from outside (the web) or from the local network.
// Calls to sibling servers choose which address to use by it.
enum class TAccessConnection { acWeb, acIntranet };

// For whom and for what period a request works: entity, user, accounting month and year, the
// calling system and the token it came with. The request core reads it from the headers and
// the token once per request (ContextOf, server/core/KvDadosCompetencia.hpp); the request keeps
// it beside its identity.
struct TKvDadosCompetencia {
    int entidade = 0;
    int idusuario = 0;
    int competencia = 0;
    int exercicio = 0;
    std::string user;  // the database login the token names
    int idSistemaOrigem = 0;
    std::string token;  // the whole "Authorization" value, "Bearer" included
    TAccessConnection AccessConnection = TAccessConnection::acWeb;
};
