#include "server/core/HorseAuth.hpp"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/Base64.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "framework/TokenSubject.hpp"
#include "server/core/AuthController.hpp"
#include "server/core/AuthorizationControllerClass.hpp"
#include "server/core/JsonWebToken.hpp"
#include "server/core/LibSystemSecurity.hpp"
#include "server/core/RegisterResource.hpp"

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

// The tokens' state lives in the database, which every server of it shares (TORVANE_TOKENS):
// the digests of the live refresh tokens and of the access tokens a logoff ended.
const char* const kRefreshKind = "R";
const char* const kEndedKind = "A";

bool IsDigest(const std::string& AText) {
    return AText.size() == 64 &&
           AText.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// An earlier version kept the refresh tokens in the program folder ("dataRefresh.kvh", lines
// "digest expiry", expiry 0 for a removal; a torn line is skipped). Its live tokens go into the
// table once, at this process's first use of the store, and the file leaves the folder.
bool gFolderStoreImported = false;

void ImportFolderStore(IConnection& ADb) {
    if (gFolderStoreImported)
        return;
    const std::string path = TProgramFolder::File("dataRefresh.kvh");
    std::unordered_map<std::string, int64_t> live;
    {
        std::ifstream in(path, std::ios::binary);
        const int64_t now = TJsonWebToken::UnixNow();
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            std::string digest, rest;
            int64_t expiry = 0;
            if (!(fields >> digest >> expiry) || (fields >> rest) || !IsDigest(digest))
                continue;
            if (expiry > now)
                live[digest] = expiry;
            else
                live.erase(digest);
        }
    }
    for (const auto& [digest, expiry] : live)
        ADb.ExecuteSql("UPDATE OR INSERT INTO TORVANE_TOKENS (DIGEST, TIPO, EXPIRA)"
                       " VALUES (?, ?, ?) MATCHING (DIGEST, TIPO)",
                       {digest, kRefreshKind, expiry});
    std::remove(path.c_str());
    gFolderStoreImported = true;
}

// The store's attachment, with the folder's earlier store imported.
std::shared_ptr<IConnection> TokenStore() {
    auto db = TLibFunctionsDatabase::newConnection();
    std::lock_guard lock(gStoreLock);
    ImportFolderStore(*db);
    return db;
}

// The expiry of a digest of the kind in the table; 0 when it has no row.
int64_t StoredExpiry(IConnection& ADb, const std::string& ADigest, const char* AKind) {
    auto rows = ADb.GetDataSet(
        "SELECT EXPIRA FROM TORVANE_TOKENS WHERE DIGEST = :DIGEST AND TIPO = :TIPO", false);
    rows->addParameter("DIGEST", ADigest).addParameter("TIPO", AKind).open();
    TClientDataSet& found = rows->DataSet();
    found.First();
    return found.Eof() ? 0 : found.ValueByName("EXPIRA").AsInteger();
}

// Expired rows are deleted at most once a minute, by the process that writes one.
std::atomic<int64_t> gLastPurge{0};

void PurgeExpired(IConnection& ADb, int64_t ANow) {
    if (ANow - gLastPurge.load() < 60)
        return;
    gLastPurge = ANow;
    ADb.ExecuteSql("DELETE FROM TORVANE_TOKENS WHERE EXPIRA <= ?", {ANow});
}

// What this server last read of an access token's end, by digest: ended ones are kept until
// their expiry, the others are read again once a second has passed, so that a logoff on
// another server of the database holds here within a second (at most 100,000 kept: when full,
// the expired and the readings to be read again go, then the soonest to expire).
struct TEndRead {
    bool Ended = false;
    int64_t Expiry = 0;
    std::chrono::steady_clock::time_point ReadAt;
};
constexpr size_t kMaxRead = 100000;
constexpr auto kReadAgainAfter = std::chrono::seconds(1);
std::mutex gEndsLock;
std::unordered_map<std::string, TEndRead> gEnds;

void KeepEnd(const std::string& ADigest, const TEndRead& ARead) {
    const int64_t now = TJsonWebToken::UnixNow();
    std::lock_guard lock(gEndsLock);
    if (gEnds.size() >= kMaxRead)
        std::erase_if(gEnds, [&](const auto& item) {
            return item.second.Expiry <= now ||
                   (!item.second.Ended && ARead.ReadAt - item.second.ReadAt >= kReadAgainAfter);
        });
    while (gEnds.size() >= kMaxRead) {
        const auto soonest = std::min_element(
            gEnds.begin(), gEnds.end(),
            [](const auto& a, const auto& b) { return a.second.Expiry < b.second.Expiry; });
        gEnds.erase(soonest);
    }
    gEnds[ADigest] = ARead;
}

int64_t ExpiryOf(const std::string& AToken) {
    const std::optional<TJson> payload = TJsonWebToken::Payload(AToken);
    if (payload && payload->contains("exp") && (*payload)["exp"].is_number())
        return (*payload)["exp"].get<int64_t>();
    return 0;
}

// The claims object of a user row of the login lookup, in the token's member order. Only this
// server's own server login (the row named by the system's word alone; no technician's "#"
// row) gets "internalSystem", with this server's code: nothing of the request chooses it.
TJson ClaimsOf(const TClientDataSet& AUser) {
    TJson claims = TJson::object();
    claims["index"] = AUser.ValueByName("USER_ID").AsString();
    claims["user"] = TLibSystemSecurity::EncodeBase31(AUser.ValueByName("USER_NAME").AsString());
    // The user's database password, derived from the hash it logs in with: a client holding
    // the token (or the login answer) holds nothing that logs in here.
    claims["key"] = TLibSystemSecurity::EncodeBase31(TLibFunctionsDatabase::UserDatabasePassword(
        AUser.ValueByName("USER_NAME").AsString(), AUser.ValueByName("PASSKEY").AsString()));
    claims["accessRouterUser"] = AUser.ValueByName("USER_ACCESS").AsString();
    claims["gruCodigo"] = AUser.ValueByName("GRU_CODIGO").AsString();
    const std::string own = TLibSystemSecurity::OwnServerUserName();
    const TFieldValue row = AUser.ValueByName("ROW_NAME");
    if (!own.empty() && !row.IsNull() && TAscii::Upper(TAscii::Trim(row.AsString())) == own)
        claims["internalSystem"] = std::to_string(Settings().SystemCode);
    return claims;
}

// A failure of the route (missing signing keys, the database) as the envelope, never as a
// bare text.
void AnswerFailure(THorseResponse& Res, const char* ATag, const std::exception& AError) {
    TLibFunctions::PrintLogs(Tlogs{ATag, AError.what()}, true);
    Res.Status(500).Send(TReturnDefault::getReturn(false, "", AError.what()));
}

// The user row of a token's claims when it is a current user of this server: it exists, is
// enabled and makes no sibling-shaped login.
std::shared_ptr<TClientDataSet> CurrentUser(const std::optional<TJson>& AClaims,
                                            IConnection& AConnection) {
    const int userId = AClaims ? THorseAuth::UserIdOf(*AClaims) : 0;
    if (userId <= 0)
        return nullptr;
    auto user = TAuthController::DataUserById(userId, AConnection);
    if (!user || user->IsEmpty() || !TAuthController::IsUserEnabled(userId, AConnection) ||
        TLibSystemSecurity::MakesSiblingLogin(user->ValueByName("ROW_NAME").AsString()))
        return nullptr;
    return user;
}

void AnswerLoginAgain(THorseRequest& Req, THorseResponse& Res) {
    Res.Status(401).Send(TReturnDefault::getReturn(false, kLoginAgain, ""));
}

}  // namespace horseAuthDetail

void THorseAuth::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get,
         "api/v1/torvane/auth",
         Auth,
         {TServerHorseAuthorization::BasicAuthorization}},
        {TRouteMethod::Get, "api/v1/torvane/authrefresh", AuthRefresh},
        {TRouteMethod::Get, "api/v1/torvane/logoff", LogOff},
        {TRouteMethod::Get, "api/v1/torvane/authTemp", authTemp},
    });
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
    // Only the three-part form of a signed token carries claims (header.payload.signature);
    // the claims themselves are read once per thread and token (TokenSubjectOf).
    const std::string token = GetBearerToken(Req);
    const size_t payload = token.find('.');
    if (payload == std::string::npos || token.find('.', payload + 1) == std::string::npos)
        return std::nullopt;
    return TokenSubjectOf(token);
}

bool THorseAuth::IsRecoveryClaims(const TJson& AClaims) {
    const auto purpose = AClaims.find("purpose");
    return purpose != AClaims.end() && purpose->is_string() &&
           purpose->get<std::string>() == kRecoveryPurpose;
}

std::optional<int> THorseAuth::SiblingSystemOf(const TJson& AClaims) {
    const auto claimed = AClaims.find("internalSystem");
    if (claimed == AClaims.end())
        return std::nullopt;
    int system = 0;
    if (claimed->is_number_integer())
        system = claimed->get<int>();
    else if (claimed->is_string())
        system = TStrictNumber::ToIntDef(claimed->get<std::string>(), 0);
    if (system <= 0 || system == Settings().SystemCode ||
        !TLibSystemSecurity::IsInstallationSystem(system))
        return std::nullopt;
    const auto user = AClaims.find("user");
    if (user == AClaims.end() || !user->is_string())
        return std::nullopt;
    const std::string login =
        TAscii::Upper(TLibSystemSecurity::DecodeBase31(user->get<std::string>()));
    if (login != TLibSystemSecurity::SystemServerLogin(system))
        return std::nullopt;
    return system;
}

int THorseAuth::UserIdOf(const TJson& AClaims) {
    const auto index = AClaims.find("index");
    std::optional<int64_t> value;
    if (index != AClaims.end() && index->is_number_integer())
        value = index->get<int64_t>();
    else if (index != AClaims.end() && index->is_string())
        value = TStrictNumber::ToInt64(TAscii::Trim(index->get<std::string>()));
    return value && *value > 0 && *value <= INT32_MAX ? static_cast<int>(*value) : 0;
}

bool THorseAuth::IsRefreshTokenKnown(const std::string& AToken) {
    using namespace horseAuthDetail;
    const std::string digest = Sha256Hex(AToken);
    auto db = TokenStore();
    return StoredExpiry(*db, digest, kRefreshKind) > TJsonWebToken::UnixNow();
}

void THorseAuth::AddRefreshToken(const std::string& AToken) {
    using namespace horseAuthDetail;
    const std::string digest = Sha256Hex(AToken);
    const int64_t expiry = ExpiryOf(AToken);
    const int64_t now = TJsonWebToken::UnixNow();
    if (expiry <= now)
        return;
    auto db = TokenStore();
    db->ExecuteSql("UPDATE OR INSERT INTO TORVANE_TOKENS (DIGEST, TIPO, EXPIRA) VALUES (?, ?, ?)"
                   " MATCHING (DIGEST, TIPO)",
                   {digest, kRefreshKind, expiry});
    PurgeExpired(*db, now);
}

void THorseAuth::RemoveRefreshToken(const std::string& AToken) {
    using namespace horseAuthDetail;
    // Two logins in the same second give the same token: its one digest goes, and a token
    // logged off stays unusable through its twin.
    auto db = TokenStore();
    db->ExecuteSql("DELETE FROM TORVANE_TOKENS WHERE DIGEST = ? AND TIPO = ?",
                   {Sha256Hex(AToken), kRefreshKind});
}

void THorseAuth::RevokeAccessToken(const std::string& AToken) {
    using namespace horseAuthDetail;
    const int64_t expiry = ExpiryOf(AToken);
    if (expiry <= TJsonWebToken::UnixNow())
        return;
    const std::string digest = Sha256Hex(AToken);
    auto db = TokenStore();
    db->ExecuteSql("UPDATE OR INSERT INTO TORVANE_TOKENS (DIGEST, TIPO, EXPIRA) VALUES (?, ?, ?)"
                   " MATCHING (DIGEST, TIPO)",
                   {digest, kEndedKind, expiry});
    KeepEnd(digest, {true, expiry, std::chrono::steady_clock::now()});
}

bool THorseAuth::IsAccessTokenRevoked(const std::string& AToken) {
    using namespace horseAuthDetail;
    const std::string digest = Sha256Hex(AToken);
    const auto now = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(gEndsLock);
        const auto found = gEnds.find(digest);
        if (found != gEnds.end() &&
            (found->second.Ended || now - found->second.ReadAt < kReadAgainAfter))
            return found->second.Ended;
    }
    auto db = TokenStore();
    const bool ended = StoredExpiry(*db, digest, kEndedKind) > 0;
    KeepEnd(digest, {ended, ExpiryOf(AToken), now});
    return ended;
}

void THorseAuth::Auth(THorseRequest& Req, THorseResponse& Res) {
    using namespace horseAuthDetail;
    if (!Req.AuthenticatedUserId) {
        Res.Status(401).Send("Unauthorized");
        return;
    }
    try {
        auto connection = TLibFunctionsDatabase::newConnection();
        const auto user = TAuthController::DataUserById(*Req.AuthenticatedUserId, *connection);
        if (!user || user->IsEmpty()) {
            Res.Status(401).Send("Unauthorized");
            return;
        }
        // "S1" + "9X" reads as a login of system 19: such a user gets no token here.
        const std::string rowName = user->ValueByName("ROW_NAME").AsString();
        if (TLibSystemSecurity::MakesSiblingLogin(rowName)) {
            Res.Status(401).Send(TReturnDefault::getReturn(
                false, "", TLibSystemSecurity::RefusedUserNameMessage(rowName)));
            return;
        }
        TServerHorseAuthorization::ForgetUserState(*Req.AuthenticatedUserId);
        TAuthModel model;
        model.Requerente = ClaimsOf(*user).dump();
        model.Token = CreateToken(false, "", model.Requerente, NowPlus(kAccessLifetimeMs));
        // The user's database login takes the password its tokens carry.
        TUserCreation::SyncPassword(TLibFunctionsDatabase::LoadFileIni("Bearer " + model.Token));
        if (TAscii::Lower(Req.Header("keepconnection")) == "true") {
            model.TokenRefresh =
                CreateToken(true, "", model.Requerente, NowPlus(kRefreshLifetimeMs));
            AddRefreshToken(model.TokenRefresh);
        }
        Res.Status(201).Send(TReturnDefault::getReturn(Req, true, &model, ""));
    } catch (const std::exception& e) {
        AnswerFailure(Res, "[THorseAuth.Auth]", e);
    }
}

void THorseAuth::AuthRefresh(THorseRequest& Req, THorseResponse& Res) {
    using namespace horseAuthDetail;
    try {
        const std::string token = GetBearerToken(Req);
        if (!IsRefreshTokenKnown(token)) {
            AnswerLoginAgain(Req, Res);
            return;
        }
        // The authorisation check verified it already; verifying again here keeps the route
        // safe on its own, and a token that fails leaves the store.
        if (!TServerHorseAuthorization::AutenticateToken(Req, Res, SigningKey(true), token)) {
            RemoveRefreshToken(token);
            return;
        }
        // The user is read again: a user disabled or removed since the login gets no new
        // token, and the claims are the row's as they are now.
        auto connection = TLibFunctionsDatabase::newConnection();
        const auto user = CurrentUser(GetTokenClaims(Req), *connection);
        if (!user) {
            RemoveRefreshToken(token);
            AnswerLoginAgain(Req, Res);
            return;
        }
        TAuthModel model;
        model.Token = CreateToken(false, "", ClaimsOf(*user).dump(), NowPlus(kAccessLifetimeMs));
        Res.Status(201).Send(TReturnDefault::getReturn(Req, true, &model, ""));
    } catch (const std::exception& e) {
        AnswerFailure(Res, "[THorseAuth.AuthRefresh]", e);
    }
}

// The route is open: whatever token it came with ends. An access token (header or "token"
// query) that verifies is revoked until it expires; a refresh token leaves the store.
void THorseAuth::LogOff(THorseRequest& Req, THorseResponse& Res) {
    std::vector<std::string> tokens = {GetBearerToken(Req)};
    if (Req.Query.count("token"))
        tokens.push_back(TAscii::Trim(Req.QueryValue("token")));
    std::string accessKey;
    try {
        accessKey = SigningKey(false);
    } catch (const std::exception&) {
        accessKey.clear();  // without keys no access token is valid, so none needs ending
    }
    try {
        for (const std::string& token : tokens) {
            if (token.empty())
                continue;
            if (!accessKey.empty() &&
                TJsonWebToken::Verify(token, accessKey, TJsonWebToken::UnixNow()) ==
                    TJsonWebToken::TVerification::Valid)
                RevokeAccessToken(token);
            RemoveRefreshToken(token);  // a token the store does not hold changes nothing
        }
    } catch (const std::exception& e) {
        horseAuthDetail::AnswerFailure(Res, "[THorseAuth.LogOff]", e);
        return;
    }
    Res.Status(202).Send(TReturnDefault::getReturn(true, horseAuthDetail::kLoginAgain, ""));
}

// A short-lived token of the same user, re-read as "authrefresh" does; it never outlives the
// token it came from. A sibling server's token keeps its claims (its user is not of this
// server).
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
    try {
        const std::optional<TJson> claims = GetTokenClaims(Req);
        if (!claims || IsRecoveryClaims(*claims)) {
            Res.Status(401).Send(TReturnDefault::getReturn(false, "Token Inválido.", ""));
            return;
        }
        TJson fresh;
        if (SiblingSystemOf(*claims)) {
            fresh = *claims;
        } else {
            auto connection = TLibFunctionsDatabase::newConnection();
            const auto user = CurrentUser(claims, *connection);
            if (!user) {
                AnswerLoginAgain(Req, Res);
                return;
            }
            fresh = ClaimsOf(*user);
        }
        int64_t expiry = TJsonWebToken::UnixNow() + seconds;
        if (const int64_t original = ExpiryOf(GetBearerToken(Req)); original > 0)
            expiry = std::min(expiry, original);
        const std::string token = TJsonWebToken::Create(SigningKey(false), "", fresh.dump(), expiry);
        Res.Status(201).Send(TReturnDefault::getReturn(true, TJson{{"token", token}}.dump(), ""));
    } catch (const std::exception& e) {
        AnswerFailure(Res, "[THorseAuth.authTemp]", e);
    }
}
