#include "server/core/AuthorizationControllerClass.hpp"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <unordered_map>

#include "framework/Ascii.hpp"
#include "framework/Base64.hpp"
#include "framework/Charset.hpp"
#include "framework/ClientData.hpp"
#include "framework/Connection.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/AuthController.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/HorseAuth.hpp"
#include "server/core/JsonWebToken.hpp"
#include "server/core/LibSystemSecurity.hpp"

namespace authorizationDetail {

// Removes the first occurrence of APart, letters in any case.
void EraseFirstNoCase(std::string& AValue, std::string_view APart) {
    const size_t at = TAscii::Lower(AValue).find(TAscii::Lower(APart));
    if (at != std::string::npos)
        AValue.erase(at, APart.size());
}

// The open routes, normalised once.
bool IsOpen(const std::string& ANormalizedPath) {
    static const std::vector<std::string> normalized = [] {
        std::vector<std::string> routes;
        for (const std::string& route : TServerHorseAuthorization::OpenRoutes())
            routes.push_back(TServerHorseAuthorization::NormalizePath(route));
        return routes;
    }();
    return std::find(normalized.begin(), normalized.end(), ANormalizedPath) != normalized.end();
}

// The routes whose tokens are refresh tokens, matched as whole paths: a refresh token never
// passes as an access token on any other path.
bool TakesRefreshToken(const std::string& ANormalizedPath) {
    return ANormalizedPath == "/api/v1/torvane/authrefresh/" ||
           ANormalizedPath == "/api/v1/torvane/logoff/";
}

// A password-reset token opens one route: the save of the user resource, where it changes the
// password of its own user (TConSysUsersControllerClass). Everything else is closed to it.
bool RecoveryTokenAllowed(const THorseRequest& Req, const std::string& ANormalizedPath) {
    const std::optional<TJson> claims = THorseAuth::GetTokenClaims(Req);
    if (!claims || !THorseAuth::IsRecoveryClaims(*claims))
        return true;
    return Req.Method == "POST" && ANormalizedPath == "/api/v2/torvane/contabil/con_sys_users/";
}

void Refuse(THorseResponse& Res, const char* AText) {
    Res.Status(401).Send(AText);
}

const char* const kLoginAgain = "Token Inválido, faça o login novamente.";

using TClock = std::chrono::steady_clock;

// Whether the verified token still stands for a current user (see the header).
bool TokenUserIsCurrent(const THorseRequest& Req, const std::string& AToken, bool AIsRefresh) {
    if (!AIsRefresh && THorseAuth::IsAccessTokenRevoked(AToken))
        return false;
    const std::optional<TJson> claims = THorseAuth::GetTokenClaims(Req);
    if (!claims || THorseAuth::SiblingSystemOf(*claims))
        return true;
    const bool recovery = THorseAuth::IsRecoveryClaims(*claims);
    std::string login;
    if (const auto user = claims->find("user"); user != claims->end() && user->is_string())
        login = TAscii::Upper(TLibSystemSecurity::DecodeBase31(user->get<std::string>()));
    // The reset token names its user by the row's name; the others by the database login.
    if (!recovery && !login.empty() && !TLibSystemSecurity::IsOwnUserLogin(login))
        return true;
    const auto index = claims->find("index");
    if (index == claims->end() && login.empty())
        return true;  // a token that names no user
    const int userId = THorseAuth::UserIdOf(*claims);
    if (userId <= 0)
        return false;
    const std::optional<TRequestUser> known = TEntityAccess::CachedUser(userId);
    if (!known || !known->Enabled)
        return false;
    return recovery || login.empty() || login == TLibSystemSecurity::OwnLoginOf(known->UserName);
}

// Failed logins, per login and per client address.
struct TFailures {
    int Count = 0;
    TClock::time_point Last;
    TClock::time_point BlockedUntil;
};

constexpr size_t kMaxFailureKeys = 50000;
std::mutex gFailuresLock;
std::unordered_map<std::string, TFailures> gFailures;

std::chrono::minutes BlockTime() {
    return std::chrono::minutes(std::max(1, Settings().LoginBlockMinutes));
}

// The keys of a login attempt: "l:" + the login in lower case, "a:" + the address.
std::vector<std::pair<std::string, int>> FailureKeys(const std::string& ALogin,
                                                    const std::string& AAddress) {
    std::vector<std::pair<std::string, int>> keys;
    const std::string login = TCharset::Utf8Left(TAscii::Lower(TAscii::Trim(ALogin)), 255);
    if (!login.empty())
        keys.emplace_back("l:" + login, Settings().LoginFailureLimit);
    if (!AAddress.empty())
        keys.emplace_back("a:" + AAddress, Settings().LoginAddressFailureLimit);
    return keys;
}

// The time left of a block on the login or the address; zero when neither is blocked.
std::chrono::seconds BlockedFor(const std::string& ALogin, const std::string& AAddress) {
    const auto now = TClock::now();
    std::chrono::seconds left{0};
    std::lock_guard lock(gFailuresLock);
    for (const auto& [key, limit] : FailureKeys(ALogin, AAddress)) {
        const auto found = gFailures.find(key);
        if (limit > 0 && found != gFailures.end() && found->second.BlockedUntil > now)
            left = std::max(left, std::chrono::ceil<std::chrono::seconds>(
                                      found->second.BlockedUntil - now));
    }
    return left;
}

// Counts a failure; failures older than the block time are forgotten.
void CountFailure(const std::string& ALogin, const std::string& AAddress) {
    const auto now = TClock::now();
    std::lock_guard lock(gFailuresLock);
    if (gFailures.size() >= kMaxFailureKeys)
        std::erase_if(gFailures, [&](const auto& item) {
            return item.second.BlockedUntil <= now && now - item.second.Last >= BlockTime();
        });
    if (gFailures.size() >= kMaxFailureKeys)
        gFailures.clear();
    for (const auto& [key, limit] : FailureKeys(ALogin, AAddress)) {
        if (limit <= 0)
            continue;
        TFailures& failures = gFailures[key];
        if (now - failures.Last >= BlockTime())
            failures.Count = 0;
        failures.Last = now;
        if (++failures.Count >= limit) {
            failures.BlockedUntil = now + BlockTime();
            failures.Count = 0;
        }
    }
}

void ClearFailures(const std::string& ALogin) {
    std::lock_guard lock(gFailuresLock);
    for (const auto& [key, limit] : FailureKeys(ALogin, ""))
        gFailures.erase(key);
}

// The USER_ID the Basic login is accepted for, or nullopt.
std::optional<int> AcceptedUser(const std::string& ALogin, const std::string& APassword) {
    auto connection = TLibFunctionsDatabase::newConnection();
    const std::string decoded = TLibSystemSecurity::DecodeBase31(APassword);
    if (auto user = TAuthController::MatchUser(ALogin, decoded, *connection))
        return user;
    // A support technician logs in with the support password of the day.
    if (TLibSystemSecurity::isUserBrisden(ALogin, decoded)) {
        const std::string technician = ALogin.rfind('#', 0) == 0 ? ALogin : "#" + ALogin;
        std::string key;
        const auto rows = TAuthController::ValidateDataUser(technician, key, *connection);
        if (rows && !rows->IsEmpty())
            return static_cast<int>(rows->ValueByName("USER_ID").AsInteger());
        return std::nullopt;
    }
    return TAuthController::MatchUser(ALogin, TLibSystemSecurity::EncodeBase31(decoded),
                                      *connection);
}

}  // namespace authorizationDetail

const std::vector<std::string>& TServerHorseAuthorization::OpenRoutes() {
    static const std::vector<std::string> routes = {
        "api/v1/torvane/auth",
        "api/v1/torvane/logoff",
        "checkStatus",
        "notifyUpdate",
        "api/v1/torvane/getFile",
        "api/v1/torvane/info",
        "swagger/doc/html",
        "/swagger/doc/json",
        "/api/v1/torvane/wsReceive",
        "/api/v1/torvane/wsMessage",
        // The public routes of the other subsystems.
        "api/v1/torvane/info",
        "api/v2/torvane/contabil/con_sys_users/recoveryPass",
    };
    return routes;
}

bool TServerHorseAuthorization::IsOpenRoute(std::string_view APath) {
    return authorizationDetail::IsOpen(NormalizePath(APath));
}

std::string TServerHorseAuthorization::NormalizePath(std::string_view APath) {
    std::string path = TAscii::Lower(APath);
    for (size_t at = path.find("//"); at != std::string::npos; at = path.find("//"))
        path.erase(at, 1);
    if (path.empty() || path.front() != '/')
        path.insert(path.begin(), '/');
    if (path.back() != '/')
        path.push_back('/');
    return path;
}

void TServerHorseAuthorization::Authorization(THorseRequest& Req, THorseResponse& Res,
                                              const TNext& Next) {
    using namespace authorizationDetail;
    const std::string path = NormalizePath(Req.PathInfo);
    if (IsOpen(path)) {
        Next();
        return;
    }
    std::string value = Req.Header("authorization");
    if (TAscii::Trim(value).empty() && Req.Query.count("token")) {
        value = Req.QueryValue("token");
        if (!TAscii::Contains(TAscii::Upper(value), "BEARER")) {
            value = "Bearer " + TAscii::Trim(value);
            Req.SetHeader("authorization", value);
        }
    }
    if (TAscii::Trim(value).empty()) {
        if (Req.Query.count("authorization"))
            value = Req.QueryValue("authorization");
        else if (Req.Query.count("Authorization"))
            value = Req.QueryValue("Authorization");
        else
            return Refuse(Res, "Token not found");
    }
    if (!TAscii::Contains(TAscii::Lower(value), "bearer"))
        return Refuse(Res, "Invalid authorization type");
    EraseFirstNoCase(value, "bearer ");
    EraseFirstNoCase(value, "bearer%20");

    std::string key;
    try {
        key = THorseAuth::SigningKey(TakesRefreshToken(path));
    } catch (const std::exception&) {
        key.clear();  // without keys no token is valid
    }
    const std::string token = TAscii::Trim(value);
    if (!AutenticateToken(Req, Res, key, token))
        return;
    // Whatever carried the token, the handlers read the verified one from the header: its
    // claims choose the database login and what a reset token may do.
    Req.SetHeader("authorization", "Bearer " + token);
    bool current = false;
    try {
        current = TokenUserIsCurrent(Req, token, TakesRefreshToken(path));
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TServerHorseAuthorization.Authorization]", e.what()},
                                 true);
        // A database out of reach (or out of space) is said in its own text, as every request
        // that meets it is (503).
        const auto* database = dynamic_cast<const TDatabaseError*>(&e);
        if (database != nullptr && database->IsUnavailable()) {
            Res.Status(503).Send(TReturnDefault::getReturn(false, "", e.what()));
            return;
        }
        Res.Status(500).Send(TReturnDefault::getReturn(
            false, "", std::string("Não foi possível conferir o usuário do token: ") + e.what()));
        return;
    }
    if (!current) {
        Res.Status(401).Send(TReturnDefault::getReturn(false, kLoginAgain, ""));
        return;
    }
    if (!RecoveryTokenAllowed(Req, path)) {
        Res.Status(401).Send(TReturnDefault::getReturn(
            false, "Token de recuperação de senha válido apenas para a troca de senha.", ""));
        return;
    }
    Req.TokenVerified = true;
    Next();
}

bool TServerHorseAuthorization::AutenticateToken(THorseRequest& Req, THorseResponse& Res,
                                                 const std::string& AsecretKey,
                                                 const std::string& Atoken) {
    std::string key = AsecretKey;
    if (key.empty()) {
        try {
            key = THorseAuth::SigningKey(false);
        } catch (const std::exception&) {
            key.clear();
        }
    }
    switch (TJsonWebToken::Verify(Atoken, key, TJsonWebToken::UnixNow())) {
        case TJsonWebToken::TVerification::Valid:
            return true;
        case TJsonWebToken::TVerification::Expired:
            Res.Status(401).Send(
                TJson{{"status", false}, {"message", "Token expirado"}, {"expired", true}});
            return false;
        case TJsonWebToken::TVerification::Invalid:
            break;
    }
    Res.Status(401).Send(TReturnDefault::getReturn(false, "Token Inválido.", ""));
    return false;
}

void TServerHorseAuthorization::BasicAuthorization(THorseRequest& Req, THorseResponse& Res,
                                                   const TNext& Next) {
    using namespace authorizationDetail;
    const std::string header = Req.Header("Authorization");
    if (TAscii::Trim(header).empty()) {
        Res.SetHeader("WWW-Authenticate", "Basic realm=\"Enter credentials\"");
        return Refuse(Res, "Authorization not found");
    }
    if (TAscii::Lower(header).rfind("basic ", 0) != 0)
        return Refuse(Res, "Invalid authorization type");
    const std::string address = TLibFunctions::ClientIP(Req);
    std::string credentials;
    try {
        credentials = TLibFunctions::DecodeBase64(TAscii::Trim(header.substr(6)));
    } catch (const std::invalid_argument&) {
        credentials.clear();
    }
    const size_t colon = credentials.find(':');
    const std::string login =
        colon == std::string::npos ? std::string() : TAscii::Trim(credentials.substr(0, colon));
    if (const std::chrono::seconds left = BlockedFor(login, address); left.count() > 0) {
        const long minutes = static_cast<long>((left.count() + 59) / 60);
        Res.SetHeader("Retry-After", std::to_string(left.count()));
        Res.Status(429).Send(TReturnDefault::getReturn(
            false, "",
            "Muitas tentativas de login sem sucesso. Aguarde " + std::to_string(minutes) +
                (minutes == 1 ? " minuto" : " minutos") + " e tente novamente."));
        return;
    }
    if (colon == std::string::npos) {
        CountFailure("", address);
        return Refuse(Res, "Unauthorized");
    }
    const std::string password = TAscii::Trim(credentials.substr(colon + 1));
    const std::optional<int> user = AcceptedUser(login, password);
    if (!user) {
        CountFailure(login, address);
        return Refuse(Res, "Unauthorized");
    }
    ClearFailures(login);
    Req.AuthenticatedUserId = user;
    Next();
}

std::shared_ptr<TClientDataSet> TServerHorseAuthorization::DataUser(const std::string& AUser,
                                                                    std::string& Akey,
                                                                    IConnection& AConnection) {
    auto rows = TAuthController::ValidateDataUser(AUser, Akey, AConnection);
    if (rows && !rows->IsEmpty() && rows->FieldIndex("PASSKEY") >= 0)
        Akey = rows->ValueByName("PASSKEY").AsString();
    return rows;
}

void TServerHorseAuthorization::ForgetUserState(int AUserId) {
    TEntityAccess::Forget(AUserId);
}

bool TServerHorseAuthorization::oncreateUser(const TUserParams& AUserParams) {
    return TAuthController::oncreateUser(AUserParams);
}
