#pragma once
#include <optional>
#include <string>

#include "framework/DateTime.hpp"
#include "framework/Json.hpp"
#include "framework/JsonMarshal.hpp"

class THorseRequest;
class THorseResponse;

// The answer of the login and refresh routes.
struct TAuthModel : IJsonMarshal {
    std::string Requerente;    // the claims object as JSON text
    std::string Token;         // the access token
    std::string TokenRefresh;  // the refresh token, or empty

    TJson Marshal() const override {
        return TJson{{"requerente", Requerente}, {"token", Token}, {"tokenRefresh", TokenRefresh}};
    }
};

// The token routes under "api/v1/torvane": "auth" (Basic login), "authrefresh", "logoff" and
// "authTemp", and the token builder other subsystems use.
//
// Access tokens carry in "sub" the claims object {"index", "user", "key", "accessRouterUser",
// "gruCodigo"[, "internalSystem"]}, whose "user" and "key" (the user's database login and
// password) are scrambled with TLibSystemSecurity; the request's connection opens the database
// as that user. "internalSystem" (this server's system code) is set only on the token of this
// server's own server login (the row named TLibSystemSecurity::OwnServerUserName), never from
// the request: it is how a sibling server proves itself to the others. Access tokens are
// signed with the setting AccessTokenKey and live 28,000,000 ms; refresh tokens with
// RefreshTokenKey and live 48,000,000 ms.
class THorseAuth {
public:
    static void Registry();

    // A signed token; AExpiry is local time. AIsRefresh chooses the refresh key.
    static std::string CreateToken(bool AIsRefresh, const std::string& AIssuer,
                                   const std::string& ASubject, TDateTime AExpiry);
    // The key of access (false) or refresh (true) tokens. Raises when the settings lack it, or
    // when both are the same (a refresh token must never pass as an access token).
    static std::string SigningKey(bool AIsRefresh);

    // The "Authorization" header, or the query's "token" when the header is blank, without its
    // first "bearer ".
    static std::string GetBearerToken(const THorseRequest& Req);
    // The claims object of the request's token (not verified here: the authorisation check
    // did it); nullopt when the token has no "sub".
    static std::optional<TJson> GetTokenClaims(const THorseRequest& Req);

    // The "purpose" claim of the password-reset tokens of the user resource: such a token
    // passes the authorisation check only on the password change of its own user.
    static constexpr const char* kRecoveryPurpose = "recoveryPass";
    static bool IsRecoveryClaims(const TJson& AClaims);
    // The system of another server of the installation whose own server login the claims
    // name ("internalSystem" 3 with the login "S3FOLHA"); nullopt for every other token.
    static std::optional<int> SiblingSystemOf(const TJson& AClaims);
    // The user id of the claims' "index" (a number or a text of digits); 0 when there is none
    // or it is no positive 32-bit number.
    static int UserIdOf(const TJson& AClaims);

    // The refresh tokens live in the database (TORVANE_TOKENS), which every server of it
    // shares: a SHA-256 digest and the expiry of each token, never the token, so a refresh
    // token one server gave is refreshed by any, and a logoff on one ends it on all. A
    // program folder's store of an earlier version ("dataRefresh.kvh") is imported at the
    // first use and removed.
    static bool IsRefreshTokenKnown(const std::string& AToken);
    static void AddRefreshToken(const std::string& AToken);
    static void RemoveRefreshToken(const std::string& AToken);

    // Access tokens ended by "logoff": their digests, in the same table until the tokens expire.
    // A server reads a token's end again at most once a second (kept in memory, at most
    // 100,000), so a logoff on another server of the database holds here within a second.
    static void RevokeAccessToken(const std::string& AToken);
    static bool IsAccessTokenRevoked(const std::string& AToken);

    static void Auth(THorseRequest& Req, THorseResponse& Res);
    static void AuthRefresh(THorseRequest& Req, THorseResponse& Res);
    static void LogOff(THorseRequest& Req, THorseResponse& Res);
    static void authTemp(THorseRequest& Req, THorseResponse& Res);
};
