#include "server/core/EntityAccessMiddleware.hpp"

#include <chrono>
#include <climits>
#include <cmath>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/AuthorizationControllerClass.hpp"
#include "server/core/ExecuteDatabase.hpp"
#include "server/core/HorseAuth.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/LibSystemSecurity.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"
#include "server/http/Router.hpp"

namespace entityAccessDetail {

using TClock = std::chrono::steady_clock;

constexpr const char* kLogTag = "[TEntityAccess.Middleware]";

// The token routes check their tokens themselves (a refresh of a disabled user answers 401
// there) and act on no entity.
bool IsTokenRoute(const std::string& ANormalizedPath) {
    for (const char* route : {"/api/v1/torvane/auth/", "/api/v1/torvane/authrefresh/",
                              "/api/v1/torvane/logoff/", "/api/v1/torvane/authtemp/"})
        if (ANormalizedPath == route)
            return true;
    return false;
}

struct TCached {
    TClock::time_point Until;
    std::optional<TRequestUser> User;  // nullopt: no such user
};

std::mutex gCacheLock;
std::map<int, TCached> gCache;

std::optional<TRequestUser> ReadUser(int AUserId) {
    auto connection = TLibFunctionsDatabase::newConnection();
    auto row = connection->GetDataSet(
        "SELECT USER_ID, USER_NAME, GRU_CODIGO, USER_DESABILITADO FROM CON_SYS_USERS"
        " WHERE USER_ID = :USER_ID",
        false);
    row->addParameter("USER_ID", AUserId);
    TClientDataSet& rows = row->open().DataSet();
    if (rows.IsEmpty())
        return std::nullopt;
    rows.First();
    TRequestUser user;
    user.UserId = AUserId;
    user.UserName = rows.ValueByName("USER_NAME").AsString();
    const TFieldValue group = rows.ValueByName("GRU_CODIGO");
    user.Group = group.IsNull() ? 0 : static_cast<int>(group.AsInteger());
    const TFieldValue disabled = rows.ValueByName("USER_DESABILITADO");
    user.Enabled = !disabled.IsNull() && disabled.AsInteger() == 0;
    user.Administrator = user.Group == TEntityAccess::kAdministratorGroup;

    auto links = connection->GetDataSet(
        "SELECT ENT_CODIGO FROM CON_USUARIO_ENTIDADE WHERE COD_USUARIO = :USER_ID", false);
    links->addParameter("USER_ID", AUserId);
    TClientDataSet& entities = links->open().DataSet();
    for (entities.First(); !entities.Eof(); entities.Next())
        user.Entities.insert(static_cast<int>(entities.ValueByName("ENT_CODIGO").AsInteger()));
    return user;
}

std::optional<TRequestUser> ReadCachedUser(int AUserId) {
    const TClock::time_point now = TClock::now();
    {
        std::lock_guard guard(gCacheLock);
        const auto it = gCache.find(AUserId);
        if (it != gCache.end() && it->second.Until > now)
            return it->second.User;
    }
    std::optional<TRequestUser> user = ReadUser(AUserId);
    std::lock_guard guard(gCacheLock);
    gCache[AUserId] = {now + std::chrono::seconds(TEntityAccess::kCacheSeconds), user};
    return user;
}

// The database login the token carries ("user", scrambled); nullopt without one.
std::optional<std::string> ClaimLogin(const TJson& AClaims) {
    const auto it = AClaims.find("user");
    if (it == AClaims.end() || !it->is_string())
        return std::nullopt;
    try {
        return TLibSystemSecurity::DecodeBase31(it->get<std::string>());
    } catch (const std::exception&) {
        return std::string();
    }
}

// What the token says about its user.
enum class TTokenKind { NoUser, Sibling, Recovery, User };

struct TTokenUser {
    TTokenKind Kind = TTokenKind::NoUser;
    int UserId = 0;
    std::optional<std::string> Login;
};

TTokenUser TokenUser(const THorseRequest& Req) {
    TTokenUser result;
    if (!Req.TokenVerified)
        return result;
    const std::optional<TJson> claims = THorseAuth::GetTokenClaims(Req);
    if (!claims)
        return result;
    if (THorseAuth::IsRecoveryClaims(*claims)) {
        result.Kind = TTokenKind::Recovery;
        return result;
    }
    if (TExecuteDatabase::IsSiblingServer(Req)) {
        result.Kind = TTokenKind::Sibling;
        return result;
    }
    result.Login = ClaimLogin(*claims);
    // A login of another system's user is left to that system's routes, as the
    // authorisation check leaves it.
    if (result.Login && !result.Login->empty() && !TLibSystemSecurity::IsOwnUserLogin(*result.Login))
        return result;
    result.UserId = THorseAuth::UserIdOf(*claims);
    if (result.UserId <= 0)
        return result;
    result.Kind = TTokenKind::User;
    return result;
}

// The user row of the token, when it is still the token's user (same login) .
std::optional<TRequestUser> MatchingUser(const TTokenUser& AToken) {
    std::optional<TRequestUser> user = ReadCachedUser(AToken.UserId);
    if (!user)
        return std::nullopt;
    if (AToken.Login &&
        !TAscii::EqualsNoCase(TLibSystemSecurity::OwnLoginOf(user->UserName), *AToken.Login))
        return std::nullopt;
    return user;
}

// The entity of the request context. The live context reads the header as a whole number and
// a job's snapshot keeps only its digits: both readings are checked, so that a job never acts
// on an entity its launching request was not allowed.
std::set<int> ContextEntities(const THorseRequest& Req) {
    std::set<int> entities;
    const std::string header = Req.Header("entidade");
    const int whole = TStrictNumber::ToIntDef(header, 0);
    if (whole > 0)
        entities.insert(whole);
    std::string digits;
    for (char c : header)
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    const int fromDigits = TStrictNumber::ToIntDef(digits, 0);
    if (fromDigits > 0)
        entities.insert(fromDigits);
    return entities;
}

// The routes a user reaches before choosing an entity, or that act on none: the own profile,
// the entities to choose from, the login check of the user resource, the saves and deletes of
// the users' table (administrators'), the remote SQL route (the installation's servers') and
// the watchdog's switches, and the fixed lists that read no table (the FUNDEB application
// types). Every other route of a user's token reads the entity of the request.
const char* const kRoutesWithoutEntity[][2] = {
    {"GET", "api/v1/torvane/contabil/user/:id"},
    {"GET", "api/v1/torvane/contabil/userEntidade/:id"},
    {"GET", "api/v1/torvane/contabil/entidadeByUser/"},
    {"POST", "api/v1/torvane/contabil/user/login"},
    {"POST", "api/v2/torvane/contabil/con_sys_users"},
    {"DELETE", "api/v2/torvane/contabil/con_sys_users"},
    {"POST", "api/v1/torvane/execute/"},
    {"GET", "startGuardian"},
    {"GET", "stopGuardian"},
    {"GET", "api/v2/torvane/contabil/con_bg_aplicacao_fundeb/tipoAplicacao"},
};

bool NeedsNoEntity(const THorseRequest& Req) {
    static const TRouter routes = [] {
        TRouter router;
        for (const auto& route : kRoutesWithoutEntity)
            router.Add(route[0], route[1], [](THorseRequest&, THorseResponse&) {});
        return router;
    }();
    return routes.Find(Req.Method, Req.PathInfo).Result == TRouter::TMatchResult::Found;
}

// The entity header as the one code it must be: digits only (blanks around them allowed),
// above 0. nullopt for anything else ("0", "abc", "1, 2", "-3", "+4").
std::optional<int> PlainEntity(const std::string& AHeader) {
    const std::string text = TAscii::Trim(AHeader);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int entity = TStrictNumber::ToIntDef(text, 0);
    if (entity <= 0)
        return std::nullopt;
    return entity;
}

const char* const kNoEntity =
    "Informe a entidade da requisição: o cabeçalho entidade não foi enviado.";
const char* const kBadEntity =
    "Entidade inválida no cabeçalho entidade: informe o código de uma única entidade, um número "
    "inteiro maior que zero.";

// Why the request's entity header cannot stand for the entity a route reads; empty when it
// can, or when the route reads none (or there is no such route: 404 and 405 answer it).
std::string EntityHeaderRefusal(const THorseRequest& Req) {
    if (THorse::Router().Find(Req.Method, Req.PathInfo).Result != TRouter::TMatchResult::Found ||
        NeedsNoEntity(Req))
        return {};
    if (!Req.HasHeader("entidade"))
        return kNoEntity;
    return PlainEntity(Req.Header("entidade")) ? std::string() : kBadEntity;
}

// An exercise header that is no year of the system ("-1", "20x4", "99999") is refused where the
// route reads the request's context, before a date or a period is made of it. "0", as a blank
// or absent header, is a request of no exercise, which the routes that read one refuse or
// default on their own (the e-Sfinge sends answer it in their protocol).
std::string ExerciseHeaderRefusal(const THorseRequest& Req) {
    if (THorse::Router().Find(Req.Method, Req.PathInfo).Result != TRouter::TMatchResult::Found ||
        NeedsNoEntity(Req))
        return {};
    const std::string exercise = TAscii::Trim(Req.Header("exercicio"));
    return exercise == "0" ? std::string() : ExerciseRefusal(exercise, "exercicio");
}

// The request's identity: the matching row of the token's user (when the token names one of
// this server's users) and the context's entity, read as the live context reads it.
TRequestIdentity IdentityOf(const THorseRequest& Req, const TTokenUser& AToken) {
    TRequestIdentity identity;
    if (AToken.Kind == TTokenKind::User)
        identity.User = MatchingUser(AToken);
    identity.Entity = TStrictNumber::ToIntDef(Req.Header("entidade"), 0);
    return identity;
}

std::string EntityRefusal(int AEntity) {
    return "o usuário não está vinculado à entidade " + std::to_string(AEntity) + ".";
}

// The names under which a body or a query names the entity a request writes or reads: the
// binders take a member's name in any letter case ("entCodigo", "ENT_CODIGO" of a query), and
// "entCodigo2" is the second entity of a document that moves between two.
bool NamesAnEntity(std::string_view AName) {
    std::string name;
    for (char c : AName)
        if (c != '_')
            name.push_back(c);
    name = TAscii::Lower(name);
    return name == "entcodigo" || name == "entcodigo2" || name == "entidade";
}

// The entity code of one item as the binders read a whole number: an integral number, or a text
// of one (blanks around it and a leading "+" allowed: "2", " +2\t"). 0 and below name none.
void EntityOfItem(std::optional<int64_t> ACode, std::set<int>& AEntities) {
    if (ACode && *ACode > 0 && *ACode <= INT_MAX)
        AEntities.insert(static_cast<int>(*ACode));
}

// The entity codes of a value that names entities: a whole number (2, 2.0, 2e0), a text of one,
// or a text of such numbers separated by commas or blanks ("1,2"). Anything else names none (a
// name, a blank, 0); a binder refuses it as a code.
void EntitiesOfValue(const TJson& AValue, std::set<int>& AEntities) {
    if (AValue.is_number_integer())
        return EntityOfItem(AValue.get<int64_t>(), AEntities);
    if (AValue.is_number_unsigned())
        return;  // above any code
    if (AValue.is_number_float()) {
        const double code = AValue.get<double>();
        if (std::isfinite(code) && std::trunc(code) == code && std::fabs(code) <= INT_MAX)
            EntityOfItem(static_cast<int64_t>(code), AEntities);
        return;
    }
    if (!AValue.is_string())
        return;
    const std::string& text = AValue.get_ref<const std::string&>();
    if (const auto whole = TStrictNumber::ToInt64(text))
        return EntityOfItem(whole, AEntities);
    if (text.find_first_not_of("0123456789+, \t\r\n") != std::string::npos)
        return;
    std::string item;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ',' && text[i] != ' ' && text[i] != '\t' &&
            text[i] != '\r' && text[i] != '\n') {
            item.push_back(text[i]);
            continue;
        }
        EntityOfItem(TStrictNumber::ToInt64(item), AEntities);
        item.clear();
    }
}

// The routes that check the entities their body names themselves, with a refusal of their own
// (a print lists every entity it may not show).
bool ChecksItsOwnEntities(const THorseRequest& Req) {
    static const TRouter routes = [] {
        TRouter router;
        router.Add("POST", "api/v1/torvane/contabil/print/",
                   [](THorseRequest&, THorseResponse&) {});
        return router;
    }();
    return routes.Find(Req.Method, Req.PathInfo).Result == TRouter::TMatchResult::Found;
}

// Every entity a member of the body (at any depth, child rows included) names.
void BodyEntities(const TJson& AValue, std::set<int>& AEntities) {
    if (AValue.is_object()) {
        for (auto member = AValue.begin(); member != AValue.end(); ++member) {
            if (NamesAnEntity(member.key()))
                EntitiesOfValue(member.value(), AEntities);
            if (member.value().is_structured())
                BodyEntities(member.value(), AEntities);
        }
    } else if (AValue.is_array()) {
        for (const TJson& item : AValue)
            if (item.is_structured())
                BodyEntities(item, AEntities);
    }
}

// The entities a request names besides its header: its query's and its JSON body's entity
// members. A save, a delete or a list of another entity's rows is that entity's business, so a
// user acts there only when linked to it, whatever the header says.
std::set<int> NamedEntities(const THorseRequest& Req) {
    std::set<int> entities;
    for (const auto& [name, value] : Req.Query)
        if (NamesAnEntity(name))
            EntitiesOfValue(TJson(value), entities);
    if (Req.JsonBody)
        BodyEntities(*Req.JsonBody, entities);
    return entities;
}

}  // namespace entityAccessDetail

namespace TEntityAccess {

void AnswerRefusal(THorseResponse& Res, const std::string& AReason) {
    TResourceHandler::AnswerError(Res, "Acesso negado: " + AReason, 403);
}

void Resolve(THorseRequest& Req) {
    using namespace entityAccessDetail;
    Req.SetIdentity(IdentityOf(Req, TokenUser(Req)));
}

std::optional<TRequestUser> RequestUser(const THorseRequest& Req) {
    if (const TRequestIdentity* identity = Req.Identity())
        return identity->User;
    if (!Req.TokenVerified)
        return std::nullopt;
    throw std::logic_error("O acesso do usuário da requisição não foi conferido.");
}

void Middleware(THorseRequest& Req, THorseResponse& Res, const TNext& Next) {
    using namespace entityAccessDetail;
    if (!Req.TokenVerified ||
        IsTokenRoute(TServerHorseAuthorization::NormalizePath(Req.PathInfo))) {
        Next();
        return;
    }
    std::optional<TRequestUser> user;
    try {
        const TTokenUser token = TokenUser(Req);
        Req.SetIdentity(IdentityOf(Req, token));
        if (token.Kind != TTokenKind::User) {
            Next();
            return;
        }
        user = Req.Identity()->User;
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{kLogTag, e.what()}, true);
        TResourceHandler::AnswerError(
            Res, "Não foi possível verificar o acesso do usuário: " + std::string(e.what()),
            TResourceHandler::FailureStatus(e, 500));
        return;
    }
    if (!user)
        return AnswerRefusal(Res, "o usuário do token não existe mais; faça o login novamente.");
    if (!user->Enabled)
        return AnswerRefusal(Res, "o usuário está desabilitado.");
    for (int entity : ContextEntities(Req))
        if (!user->MayUseEntity(entity))
            return AnswerRefusal(Res, EntityRefusal(entity));
    if (!user->Administrator && !ChecksItsOwnEntities(Req))
        for (int entity : NamedEntities(Req))
            if (!user->MayUseEntity(entity))
                return AnswerRefusal(Res, EntityRefusal(entity));
    // No entity, entity 0 or a header that is no single code is no way past the links above.
    if (const std::string refusal = EntityHeaderRefusal(Req); !refusal.empty())
        return TResourceHandler::AnswerError(Res, refusal, 400);
    if (const std::string refusal = ExerciseHeaderRefusal(Req); !refusal.empty())
        return TResourceHandler::AnswerError(Res, refusal, 400);
    // The context names the token's user, whatever the client put in the header.
    Req.SetHeader("idusuario", std::to_string(user->UserId));
    Next();
}

bool RequireEntity(const THorseRequest& Req, THorseResponse& Res, int AEntity) {
    const std::optional<TRequestUser> user = RequestUser(Req);
    if (!user || user->MayUseEntity(AEntity))
        return true;
    AnswerRefusal(Res, entityAccessDetail::EntityRefusal(AEntity));
    return false;
}

bool RequireAdministrator(const THorseRequest& Req, THorseResponse& Res,
                          const std::string& AAction) {
    const std::optional<TRequestUser> user = RequestUser(Req);
    if (user && user->Administrator)
        return true;
    AnswerRefusal(Res, "somente administradores podem " + AAction);
    return false;
}

std::optional<TRequestUser> CachedUser(int AUserId) {
    return entityAccessDetail::ReadCachedUser(AUserId);
}

void Forget(int AUserId) {
    std::lock_guard guard(entityAccessDetail::gCacheLock);
    entityAccessDetail::gCache.erase(AUserId);
}

void ForgetAll() {
    std::lock_guard guard(entityAccessDetail::gCacheLock);
    entityAccessDetail::gCache.clear();
}

}  // namespace TEntityAccess
