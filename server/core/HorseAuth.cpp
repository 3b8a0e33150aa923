#include "server/core/HorseAuth.hpp"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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

std::string StorePath() {
    return TProgramFolder::File("dataRefresh.kvh");
}

// The refresh store in memory: the live digests and their expiries, and how many lines the
// file has (live or dead), to know when to rewrite it.
struct TRefreshStore {
    std::string Path;  // the file read; another program folder is read anew
    std::unordered_map<std::string, int64_t> Live;
    size_t FileLines = 0;
    int64_t LastPurge = 0;
};

TRefreshStore gStore;

bool IsDigest(const std::string& AText) {
    return AText.size() == 64 &&
           AText.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Written to a new file of mode 0600 and renamed over the store, so a crash leaves the old one.
void WriteStore(const TRefreshStore& AStore) {
    const std::string temporary = AStore.Path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("Não foi possível gravar " + AStore.Path);
    std::string text;
    for (const auto& [digest, expiry] : AStore.Live)
        text += digest + " " + std::to_string(expiry) + "\n";
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::fchmod(fd, 0600);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), AStore.Path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw std::runtime_error("Não foi possível gravar " + AStore.Path);
    }
}

void Compact(TRefreshStore& AStore) {
    WriteStore(AStore);
    AStore.FileLines = AStore.Live.size();
}

void PurgeExpired(TRefreshStore& AStore, int64_t ANow) {
    std::erase_if(AStore.Live, [&](const auto& line) { return line.second <= ANow; });
    AStore.LastPurge = ANow;
}

// The store of the program folder, read once. A line that does not read whole (a crash in the
// middle of an append) is skipped, and the file is rewritten so that the next append starts
// on a line of its own.
TRefreshStore& Store() {
    const std::string path = StorePath();
    if (gStore.Path == path)
        return gStore;
    gStore = TRefreshStore{};
    gStore.Path = path;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    bool torn = false;
    const int64_t now = TJsonWebToken::UnixNow();
    while (std::getline(in, line)) {
        ++gStore.FileLines;
        std::istringstream fields(line);
        std::string digest;
        int64_t expiry = 0;
        std::string rest;
        if (!(fields >> digest >> expiry) || (fields >> rest) || !IsDigest(digest)) {
            torn = true;
            continue;
        }
        if (expiry > now)
            gStore.Live[digest] = expiry;
        else
            gStore.Live.erase(digest);
    }
    if (in.eof() && !line.empty())
        torn = true;  // the last line had no end
    gStore.LastPurge = now;
    if (torn)
        Compact(gStore);
    return gStore;
}

void AppendLine(TRefreshStore& AStore, const std::string& ADigest, int64_t AExpiry) {
    const int fd = ::open(AStore.Path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("Não foi possível gravar " + AStore.Path);
    const std::string text = ADigest + " " + std::to_string(AExpiry) + "\n";
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::fchmod(fd, 0600);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed)
        throw std::runtime_error("Não foi possível gravar " + AStore.Path);
    ++AStore.FileLines;
}

// Expired lines are dropped from memory once a minute; the file is rewritten when its lines
// are more than twice the live ones (and more than a few), so each change costs the same
// whatever the size.
void Maintain(TRefreshStore& AStore, int64_t ANow) {
    if (ANow - AStore.LastPurge >= 60)
        PurgeExpired(AStore, ANow);
    if (AStore.FileLines > 256 && AStore.FileLines > 2 * AStore.Live.size())
        Compact(AStore);
}

// The access tokens ended by "logoff", by digest, until their expiry.
constexpr size_t kMaxRevoked = 100000;
std::mutex gRevokedLock;
std::unordered_map<std::string, int64_t> gRevoked;
std::atomic<bool> gAnyRevoked{false};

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
    THorse::Get("api/v1/torvane/auth", TServerHorseAuthorization::BasicAuthorization, Auth);
    THorse::Get("api/v1/torvane/authrefresh", AuthRefresh);
    THorse::Get("api/v1/torvane/logoff", LogOff);
    THorse::Get("api/v1/torvane/authTemp", authTemp);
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
    std::lock_guard lock(gStoreLock);
    TRefreshStore& store = Store();
    const auto found = store.Live.find(digest);
    return found != store.Live.end() && found->second > TJsonWebToken::UnixNow();
}

void THorseAuth::AddRefreshToken(const std::string& AToken) {
    using namespace horseAuthDetail;
    const std::string digest = Sha256Hex(AToken);
    const int64_t expiry = ExpiryOf(AToken);
    const int64_t now = TJsonWebToken::UnixNow();
    std::lock_guard lock(gStoreLock);
    TRefreshStore& store = Store();
    if (expiry <= now)
        return;
    AppendLine(store, digest, expiry);
    store.Live[digest] = expiry;
    Maintain(store, now);
}

void THorseAuth::RemoveRefreshToken(const std::string& AToken) {
    using namespace horseAuthDetail;
    const std::string digest = Sha256Hex(AToken);
    std::lock_guard lock(gStoreLock);
    TRefreshStore& store = Store();
    // Two logins in the same second give the same token: its one digest goes, and a token
    // logged off stays unusable through its twin.
    if (store.Live.erase(digest) == 0)
        return;
    AppendLine(store, digest, 0);
    Maintain(store, TJsonWebToken::UnixNow());
}

void THorseAuth::RevokeAccessToken(const std::string& AToken) {
    using namespace horseAuthDetail;
    const int64_t expiry = ExpiryOf(AToken);
    const int64_t now = TJsonWebToken::UnixNow();
    if (expiry <= now)
        return;
    const std::string digest = Sha256Hex(AToken);
    std::lock_guard lock(gRevokedLock);
    if (gRevoked.size() >= kMaxRevoked)
        std::erase_if(gRevoked, [&](const auto& item) { return item.second <= now; });
    while (gRevoked.size() >= kMaxRevoked) {
        const auto soonest = std::min_element(
            gRevoked.begin(), gRevoked.end(),
            [](const auto& a, const auto& b) { return a.second < b.second; });
        gRevoked.erase(soonest);
    }
    gRevoked[digest] = expiry;
    gAnyRevoked = true;
}

bool THorseAuth::IsAccessTokenRevoked(const std::string& AToken) {
    using namespace horseAuthDetail;
    if (!gAnyRevoked)
        return false;
    const std::string digest = Sha256Hex(AToken);
    std::lock_guard lock(gRevokedLock);
    return gRevoked.count(digest) > 0;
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
