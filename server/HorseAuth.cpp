#include "server/HorseAuth.hpp"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/Base64.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/AuthController.hpp"
#include "server/AuthorizationControllerClass.hpp"
#include "server/JsonWebToken.hpp"
#include "server/LibSystemSecurity.hpp"
#include "server/ServiceRoutes.hpp"
#include "server/http/Horse.hpp"

namespace horseAuthDetail {

constexpr int64_t kAccessLifetimeMs = 28000000;
constexpr int64_t kRefreshLifetimeMs = 48000000;
constexpr int kTempDefaultSeconds = 60;
constexpr int kTempMaxSeconds = 480;
const char* const kLoginAgain = "Token Inválido, faça o login novamente.";

std::mutex gStoreLock;

TDateTime NowPlus(int64_t AMilliseconds) {
    return TDateTime(TDateTime::Now().Value + static_cast<double>(AMilliseconds) / 86400000.0);
}

std::string Sha256Hex(const std::string& AText) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(AText.data(), AText.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("Falha ao calcular o resumo do token.");
    static const char* const hex = "0123456789abcdef";
    std::string result;
    for (unsigned int i = 0; i < length; ++i) {
        result += hex[digest[i] >> 4];
        result += hex[digest[i] & 0x0F];
    }
    return result;
}

// One line of the refresh store: the token's digest and its expiry.
struct TStoredToken {
    std::string Digest;
    int64_t ExpiresAt = 0;
};

std::string StorePath() {
    return TProgramFolder::File("dataRefresh.kvh");
}

std::vector<TStoredToken> ReadStore() {
    std::vector<TStoredToken> lines;
    std::ifstream in(StorePath());
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        TStoredToken stored;
        if (fields >> stored.Digest >> stored.ExpiresAt)
            lines.push_back(stored);
    }
    return lines;
}

// Written to a new file of mode 0600 and renamed over the store, so a crash leaves the old one.
void WriteStore(const std::vector<TStoredToken>& ALines) {
    const std::string path = StorePath();
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("Não foi possível gravar " + path);
    std::string text;
    for (const TStoredToken& stored : ALines)
        text += stored.Digest + " " + std::to_string(stored.ExpiresAt) + "\n";
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::fchmod(fd, 0600);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw std::runtime_error("Não foi possível gravar " + path);
    }
}

int64_t ExpiryOf(const std::string& AToken) {
    const std::optional<TJson> payload = TJsonWebToken::Payload(AToken);
    if (payload && payload->contains("exp") && (*payload)["exp"].is_number())
        return (*payload)["exp"].get<int64_t>();
    return 0;
}

// The claims object of a user row of the login lookup, in the token's member order.
TJson ClaimsOf(const TClientDataSet& AUser, const THorseRequest& Req) {
    TJson claims = TJson::object();
    claims["index"] = AUser.ValueByName("USER_ID").AsString();
    claims["user"] = TLibSystemSecurity::EncodeBase31(AUser.ValueByName("USER_NAME").AsString());
    claims["key"] = TLibSystemSecurity::EncodeBase31(AUser.ValueByName("PASSKEY").AsString());
    claims["accessRouterUser"] = AUser.ValueByName("USER_ACCESS").AsString();
    claims["gruCodigo"] = AUser.ValueByName("GRU_CODIGO").AsString();
    if (Req.HasHeader("internalSystem"))
        claims["internalSystem"] = Req.Header("internalSystem");
    return claims;
}

void AnswerLoginAgain(THorseRequest& Req, THorseResponse& Res) {
    Res.Status(401).Send(TReturnDefault::getReturn(false, kLoginAgain, ""));
}

}  // namespace horseAuthDetail

void THorseAuth::Registry() {
    THorse::Get("api/v1/torvane/auth", TServerHorseAuthorization::BasicAuthorization, Auth);
    THorse::Get("api/v1/torvane/authrefresh", AuthRefresh);
    THorse::Get("api/v1/torvane/logoff", LogOff);
    THorse::Get("api/v1/torvane/authTemp", authTemp);
    TServiceRoutes::Registry();
}

std::string THorseAuth::SigningKey(bool AIsRefresh) {
    const auto& settings = Settings();
    if (settings.AccessTokenKey.empty() || settings.RefreshTokenKey.empty())
        throw std::runtime_error(
            "Chaves de assinatura de tokens ausentes em Vuvivova.ini (AccessTokenKey e "
            "RefreshTokenKey).");
    if (settings.AccessTokenKey == settings.RefreshTokenKey)
        throw std::runtime_error(
            "AccessTokenKey e RefreshTokenKey de Vuvivova.ini devem ser diferentes.");
    return AIsRefresh ? settings.RefreshTokenKey : settings.AccessTokenKey;
}

std::string THorseAuth::CreateToken(bool AIsRefresh, const std::string& AIssuer,
                                    const std::string& ASubject, TDateTime AExpiry) {
    return TJsonWebToken::Create(SigningKey(AIsRefresh), AIssuer, ASubject,
                                 LocalToUnixTime(AExpiry).value_or(0));
}

std::string THorseAuth::GetBearerToken(const THorseRequest& Req) {
    std::string value = Req.Header("Authorization");
    if (TAscii::Trim(value).empty() && Req.Query.count("token"))
        value = TAscii::Trim(Req.QueryValue("token"));
    const size_t at = TAscii::Lower(value).find("bearer ");
    if (at != std::string::npos)
        value.erase(at, 7);
    return TAscii::Trim(value);
}

std::optional<TJson> THorseAuth::GetTokenClaims(const THorseRequest& Req) {
    const std::optional<TJson> payload = TJsonWebToken::Payload(GetBearerToken(Req));
    if (!payload || !payload->contains("sub") || !(*payload)["sub"].is_string())
        return std::nullopt;
    TJson claims = TJson::parse((*payload)["sub"].get<std::string>(), nullptr, false);
    if (claims.is_discarded() || !claims.is_object())
        return std::nullopt;
    return claims;
}

bool THorseAuth::IsRecoveryClaims(const TJson& AClaims) {
    const auto purpose = AClaims.find("purpose");
    return purpose != AClaims.end() && purpose->is_string() &&
           purpose->get<std::string>() == kRecoveryPurpose;
}

bool THorseAuth::IsRefreshTokenKnown(const std::string& AToken) {
    using namespace horseAuthDetail;
    const std::string digest = Sha256Hex(AToken);
    std::lock_guard lock(gStoreLock);
    for (const TStoredToken& stored : ReadStore()) {
        if (stored.Digest == digest)
            return true;
    }
    return false;
}

void THorseAuth::AddRefreshToken(const std::string& AToken) {
    using namespace horseAuthDetail;
    const TStoredToken added{Sha256Hex(AToken), ExpiryOf(AToken)};
    const int64_t now = TJsonWebToken::UnixNow();
    std::lock_guard lock(gStoreLock);
    std::vector<TStoredToken> kept;
    for (const TStoredToken& stored : ReadStore()) {
        if (stored.ExpiresAt > now)
            kept.push_back(stored);
    }
    kept.push_back(added);
    WriteStore(kept);
}

void THorseAuth::RemoveRefreshToken(const std::string& AToken) {
    using namespace horseAuthDetail;
    const std::string digest = Sha256Hex(AToken);
    std::lock_guard lock(gStoreLock);
    // Every line of the token goes: two logins in the same second give the same token, and a
    // token logged off must not stay usable through its twin.
    std::vector<TStoredToken> lines = ReadStore();
    const size_t before = lines.size();
    std::erase_if(lines, [&](const TStoredToken& stored) { return stored.Digest == digest; });
    if (lines.size() != before)
        WriteStore(lines);
}

void THorseAuth::Auth(THorseRequest& Req, THorseResponse& Res) {
    using namespace horseAuthDetail;
    if (!Req.AuthenticatedUserId) {
        Res.Status(401).Send("Unauthorized");
        return;
    }
    auto connection = TLibFunctionsDatabase::newConnection();
    const auto user = TAuthController::DataUserById(*Req.AuthenticatedUserId, *connection);
    if (!user || user->IsEmpty()) {
        Res.Status(401).Send("Unauthorized");
        return;
    }
    TAuthModel model;
    model.Requerente = ClaimsOf(*user, Req).dump();
    model.Token = CreateToken(false, "", model.Requerente, NowPlus(kAccessLifetimeMs));
    if (TAscii::Lower(Req.Header("keepconnection")) == "true") {
        model.TokenRefresh = CreateToken(true, "", model.Requerente, NowPlus(kRefreshLifetimeMs));
        AddRefreshToken(model.TokenRefresh);
    }
    Res.Status(201).Send(TReturnDefault::getReturn(Req, true, &model, ""));
}

void THorseAuth::AuthRefresh(THorseRequest& Req, THorseResponse& Res) {
    using namespace horseAuthDetail;
    const std::string token = GetBearerToken(Req);
    if (!IsRefreshTokenKnown(token)) {
        AnswerLoginAgain(Req, Res);
        return;
    }
    // The authorisation check verified it already; verifying again here keeps the route safe
    // on its own, and a token that fails leaves the store.
    if (!TServerHorseAuthorization::AutenticateToken(Req, Res, SigningKey(true), token)) {
        RemoveRefreshToken(token);
        return;
    }
    // The user is read again: a user disabled since the login gets no new token.
    const std::optional<TJson> claims = GetTokenClaims(Req);
    const int userId =
        claims && claims->contains("index") && (*claims)["index"].is_string()
            ? TStrictNumber::ToIntDef((*claims)["index"].get<std::string>(), 0)
            : 0;
    auto connection = TLibFunctionsDatabase::newConnection();
    const auto user = userId > 0 ? TAuthController::DataUserById(userId, *connection) : nullptr;
    if (!user || user->IsEmpty() || !TAuthController::IsUserEnabled(userId, *connection)) {
        RemoveRefreshToken(token);
        AnswerLoginAgain(Req, Res);
        return;
    }
    TJson fresh = ClaimsOf(*user, Req);
    fresh.erase("internalSystem");
    if (claims->contains("internalSystem"))
        fresh["internalSystem"] = (*claims)["internalSystem"];
    TAuthModel model;
    model.Token = CreateToken(false, "", fresh.dump(), NowPlus(kAccessLifetimeMs));
    Res.Status(201).Send(TReturnDefault::getReturn(Req, true, &model, ""));
}

void THorseAuth::LogOff(THorseRequest& Req, THorseResponse& Res) {
    RemoveRefreshToken(GetBearerToken(Req));  // a token the store does not hold changes nothing
    Res.Status(202).Send(TReturnDefault::getReturn(true, horseAuthDetail::kLoginAgain, ""));
}

void THorseAuth::authTemp(THorseRequest& Req, THorseResponse& Res) {
    using namespace horseAuthDetail;
    int seconds = kTempDefaultSeconds;
    if (Req.Query.count("seconds")) {
        const std::optional<int64_t> asked = TStrictNumber::ToInt64(Req.QueryValue("seconds"));
        if (!asked) {
            Res.Status(400).Send(TReturnDefault::getReturn(
                false, "", "O parâmetro seconds deve ser um número inteiro."));
            return;
        }
        seconds = *asked > kTempMaxSeconds ? kTempMaxSeconds
                                           : static_cast<int>(std::max<int64_t>(*asked, -86400));
    }
    const std::optional<TJson> claims = GetTokenClaims(Req);
    if (!claims) {
        Res.Status(401).Send(TReturnDefault::getReturn(false, "Token Inválido.", ""));
        return;
    }
    const std::string token =
        CreateToken(false, "", claims->dump(), NowPlus(static_cast<int64_t>(seconds) * 1000));
    Res.Status(201).Send(TReturnDefault::getReturn(true, TJson{{"token", token}}.dump(), ""));
}
