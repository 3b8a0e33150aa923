#include "server/AuthorizationControllerClass.hpp"

#include <algorithm>

#include "framework/Ascii.hpp"
#include "framework/Base64.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/AuthController.hpp"
#include "server/HorseAuth.hpp"
#include "server/JsonWebToken.hpp"
#include "server/LibSystemSecurity.hpp"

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
    if (!AutenticateToken(Req, Res, key, TAscii::Trim(value)))
        return;
    // Whatever carried the token, the handlers read the verified one from the header: its
    // claims choose the database login and what a reset token may do.
    Req.SetHeader("authorization", "Bearer " + TAscii::Trim(value));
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
    std::string credentials;
    try {
        credentials = TLibFunctions::DecodeBase64(TAscii::Trim(header.substr(6)));
    } catch (const std::invalid_argument&) {
        return Refuse(Res, "Unauthorized");
    }
    const size_t colon = credentials.find(':');
    if (colon == std::string::npos)
        return Refuse(Res, "Unauthorized");
    const std::string login = TAscii::Trim(credentials.substr(0, colon));
    const std::string password = TAscii::Trim(credentials.substr(colon + 1));
    const std::optional<int> user = AcceptedUser(login, password);
    if (!user)
        return Refuse(Res, "Unauthorized");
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

bool TServerHorseAuthorization::oncreateUser(const TUserParams& AUserParams) {
    return TAuthController::oncreateUser(AUserParams);
}
