#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Connection.hpp"
#include "server/http/Horse.hpp"

struct TUserParams;

// The authorisation check of every request: a valid bearer token, except on the open routes.
// Its answers stop the chain with 401: "Token not found" and "Invalid authorization type" as
// text, "Token Inválido." in the envelope, or {"status":false,"message":"Token expirado",
// "expired":true}. Tokens of "authrefresh" and "logoff" are verified with the refresh key,
// every other one with the access key.
class TServerHorseAuthorization {
public:
    // The open routes, whole paths as written (normalised as the request's path is).
    static const std::vector<std::string>& OpenRoutes();
    // The request path lower-cased, "//" folded and with "/" at both ends.
    static std::string NormalizePath(std::string_view APath);
    // Whether a request path (as received) is one of the open routes.
    static bool IsOpenRoute(std::string_view APath);

    // The global middleware. A token it verified marks the request (TokenVerified), so that
    // the token may choose the request's database login.
    static void Authorization(THorseRequest& Req, THorseResponse& Res, const TNext& Next);
    // True when Atoken verifies with AsecretKey (the access key when empty); otherwise Res
    // holds the 401 answer and the caller stops.
    static bool AutenticateToken(THorseRequest& Req, THorseResponse& Res,
                                 const std::string& AsecretKey, const std::string& Atoken);
    // The Basic credential check of the login route: "Authorization not found" (with a
    // challenge), "Invalid authorization type" or "Unauthorized", all 401. The password is
    // scrambled by the client; the user row it matched goes to Req.AuthenticatedUserId.
    // Failed logins are counted per login and per client address (TLibFunctions::ClientIP):
    // past the settings' limits the login or address is refused for LoginBlockMinutes with
    // 429 and the envelope's pt-BR text, before any credential is checked.
    static void BasicAuthorization(THorseRequest& Req, THorseResponse& Res, const TNext& Next);

    // After the signature, the token's user: an access token ended by "logoff", and a token of
    // one of this server's users whose row is gone, disabled or renamed, get 401 "Token
    // Inválido, faça o login novamente.". The user's row is the one the access rules cache
    // (TEntityAccess::CachedUser, kCacheSeconds per user). Tokens of other systems' users and
    // of sibling servers are their own servers' to judge.
    // Drops what is kept of the user's state (a login reads it anew).
    static void ForgetUserState(int AUserId);

    // The login lookup; Akey gets the row's PASSKEY.
    static std::shared_ptr<TClientDataSet> DataUser(const std::string& AUser, std::string& Akey,
                                                    IConnection& AConnection);
    static bool oncreateUser(const TUserParams& AUserParams);
};
