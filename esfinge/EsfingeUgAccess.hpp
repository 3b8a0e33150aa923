#pragma once
#include <optional>
#include <string>

#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;
class THorseResponse;

// Which management units (UG) of the audit court a request may act as: the login at the
// e-Sfinge service and every send are made for one UG, with that UG's tokens, so a user acts
// only as a UG of the request's entity; administrators act as any UG.
//
// A UG belongs to the entity its configuration row names (ESFINGE_CONFIG.ENT_CODIGO). A row
// that names none (rows saved before the column existed) belongs to the entity whose
// audit-court identifier (TI_ORGAO_SICOM.IDENTIFICADOR_LRF of its ENT_ORGAO_SICOM) is the UG's
// code, as the sends that name no UG already assume; if no entity has that identifier, only
// administrators use it. A UG without a configuration row holds no tokens: its login fails
// with its own message.
namespace TEsfingeUgAccess {

// Whether UG AUg may be used for entity AEntity (see above); true when the UG has no row.
bool BelongsTo(IConnection& AConnection, int AUg, int AEntity);

// The refusal text, without the "Acesso negado: " of the answers, when the request's user
// may not act as the UG AUg (a text that is not one whole number names no UG and is left to
// the login); nullopt when it may. Requests that name no user of this server (the job
// children carry the launching user, sibling servers none) are judged by their user only
// when they name one.
std::optional<std::string> Refusal(TRequestRef ARequest, const std::string& AUg);

// Raises "Acesso negado: " + the refusal when there is one.
void Require(TRequestRef ARequest, const std::string& AUg);

// For a route: true when the request may act as its UG ("codigoUG"/"codigoug"); otherwise
// answers 403 with the refusal and gives false.
bool RequireRoute(THorseRequest& Req, THorseResponse& Res);

}  // namespace TEsfingeUgAccess
