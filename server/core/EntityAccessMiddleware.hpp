#pragma once
#include <optional>
#include <set>
#include <string>

#include "server/http/Horse.hpp"
#include "server/http/RequestUser.hpp"

class THorseRequest;
class THorseResponse;

// The access rules every authenticated request passes, right after the authorisation check:
//
// - a token of one of this server's users must name an existing, enabled user whose database
//   login is the token's login; the request's "idusuario" header is set to that user, so the
//   request context (ContextOf) always names the token's user;
// - what it resolved (the user, the entity of the context) is kept in the request
//   (THorseRequest::Identity): RequestUser, RequireEntity, RequireAdministrator and the
//   e-Sfinge UG check read it there, and never the token again;
// - the entity of the request context (header "entidade") must be linked to that user, unless
//   the user is an administrator (group 1, GRU_CODIGO of its row).
//
// Not checked here: the open routes and the token routes (login, refresh, log-off, temporary
// token), password-reset tokens (the authorisation check limits them to their one route),
// the installation's sibling servers (TExecuteDatabase::IsSiblingServer) and tokens that name
// no user at all (only holders of the signing key make those).
//
// The entity header must be one plain code above 0 ("12"; blanks around it allowed): a
// request whose header is absent, "0", "abc", "1, 2" or "-3" is refused with 400 on every
// route, administrators' included, except the few that act on no entity (the user's own
// profile, the entities to choose from, the login check of the user resource, the users'
// table's saves and deletes, the remote SQL route, the watchdog's switches:
// kRoutesWithoutEntity) and paths without a route (404/405 answer those). The links
// are checked first, so a header that names an entity of no link of the user is the 403 of
// that entity. Handlers that take an entity from elsewhere check it through RequireEntity.
//
// Refusals of the links are 403 with the envelope {"status":false,"error":"Acesso negado: ..."};
// refusals of the header are 400 with the envelope.
// The user rows are cached for kCacheSeconds per user id; saves of users, links and groups
// drop the entries they change.
namespace TEntityAccess {

inline constexpr int kAdministratorGroup = 1;
inline constexpr int kCacheSeconds = 30;

// The global middleware.
void Middleware(THorseRequest& Req, THorseResponse& Res, const TNext& Next);

// Reads the request's user and entity from its verified token and header once and keeps them
// in the request (THorseRequest::SetIdentity). The middleware does it for every request it
// checks; a handler of an open route that verifies a token itself, or code that makes a
// request of a snapshot whose token was verified, calls it before the checks below. Raises
// when the user's row cannot be read.
void Resolve(THorseRequest& Req);

// The user the request's verified token names, as Resolve kept it; nullopt when it names no
// user of this server (no verified token, a sibling server, a token without a user) or the
// user does not match. A verified request nobody resolved raises: no check passes it blindly.
std::optional<TRequestUser> RequestUser(const THorseRequest& Req);

// 403 with "Acesso negado: " + AReason in the envelope.
void AnswerRefusal(THorseResponse& Res, const std::string& AReason);

// True when the request's user may act on AEntity; otherwise answers the refusal and gives
// false. Requests that name no user of this server pass (see above).
bool RequireEntity(const THorseRequest& Req, THorseResponse& Res, int AEntity);
// True when the request's user is an administrator; otherwise answers "Acesso negado:
// somente administradores podem " + AAction and gives false.
bool RequireAdministrator(const THorseRequest& Req, THorseResponse& Res,
                          const std::string& AAction);

// The row and links of a user, as cached for kCacheSeconds; nullopt when there is no such
// user. The authorisation check reads its users' state here too.
std::optional<TRequestUser> CachedUser(int AUserId);

// Drops the cached row of a user (after its row or links changed), or every row.
void Forget(int AUserId);
void ForgetAll();

}  // namespace TEntityAccess
