// The login routes and the authorisation check as a hostile user meets them: the remote SQL
// route, tokens of users that are gone, login floods, the refresh store, forged client
// addresses and a server without signing keys.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Session.hpp"
#include "framework/Ascii.hpp"
#include "framework/Base64.hpp"
#include "framework/Connection.hpp"
#include "framework/Digests.hpp"
#include "server/JsonWebToken.hpp"
#include "server/LibSystemSecurity.hpp"

namespace security_auth_tests {

using testing_support::BasicHeader;
using testing_support::TServerProcess;
using TJson = nlohmann::ordered_json;

const std::string kAuth = "/api/v1/torvane/auth";
const std::string kLoginAgain = "Token Inválido, faça o login novamente.";
const std::string kSiblingsOnly = "Rota restrita aos servidores do sistema.";
// A closed path without a route: 404 once past the authorisation check, 401 before it.
const std::string kClosed = "/api/v1/nao/existe";

struct TAnswer {
    int Status = 0;
    std::string Text;
    TJson Body;  // discarded when the text is no JSON
};

TAnswer Answer(const httplib::Result& ARes) {
    if (!ARes)
        return {};
    return {ARes->status, ARes->body, TJson::parse(ARes->body, nullptr, false)};
}

std::string Hash(const std::string& APassword) {
    return TAscii::Lower(TLibFunctions::Md5(APassword));
}

// The digest the refresh store keeps of a token.
std::string Sha256Hex(const std::string& AText) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(AText.data(), AText.size(), digest, &length, EVP_sha256(), nullptr);
    static const char* const hex = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 0x0F];
    }
    return text;
}

size_t Lines(const std::string& AText) {
    return static_cast<size_t>(std::count(AText.begin(), AText.end(), '\n'));
}

// One server of its own, with the administrator seeded.
class TServer {
public:
    explicit TServer(const std::string& AIni) : FProcess(AIni) {}

    bool Start() {
        return FProcess.StartListening({{"TORVANE_ADMIN_LOGIN", testing_support::kAdminLogin},
                                        {"TORVANE_ADMIN_PASSWORD",
                                         testing_support::kAdminPassword}});
    }
    TServerProcess& Process() { return FProcess; }

    std::shared_ptr<IConnection> Database() {
        TConnectionParams params;
        params.Protocol = TProtocolConnection::pcLocal;
        params.Database = (FProcess.Home / "TORVANE_CONTABIL.FDB").string();
        params.UserName = "SYSDBA";
        params.charSet = "ISO8859_1";
        return TDatabase::Create(params);
    }
    void AddUser(int AId, const std::string& AName, const std::string& APassword) {
        Database()->ExecuteSql(
            "INSERT INTO CON_SYS_USERS (USER_ID, USER_NAME, USER_PWSHASH, USER_DESABILITADO,"
            " GRU_CODIGO) VALUES (?, ?, ?, 0, 1)",
            {TFieldValue(AId), TFieldValue(AName), TFieldValue(Hash(APassword))});
    }

    TAnswer Get(const std::string& APath, httplib::Headers AHeaders = {}) {
        httplib::Client client("127.0.0.1", FProcess.Port);
        client.set_read_timeout(10, 0);
        return Answer(client.Get(APath, AHeaders));
    }
    TAnswer WithToken(const std::string& APath, const std::string& AToken) {
        return Get(APath, {{"Authorization", "Bearer " + AToken}});
    }
    // A Basic login from the client address AAddress (sent as X-Forwarded-For).
    TAnswer Login(const std::string& ALogin, const std::string& APassword,
                  httplib::Headers AHeaders = {}, const std::string& AAddress = "") {
        AHeaders.emplace("Authorization", BasicHeader(ALogin, APassword));
        if (!AAddress.empty())
            AHeaders.emplace("X-Forwarded-For", AAddress);
        return Get(kAuth, AHeaders);
    }
    TAnswer Execute(const std::string& AToken, const std::string& ASql) {
        httplib::Client client("127.0.0.1", FProcess.Port);
        client.set_read_timeout(10, 0);
        client.set_bearer_token_auth(AToken);
        const TJson body = {{"command", TLibFunctions::EncodeBase64(ASql)}};
        return Answer(client.Post("/api/v1/torvane/execute/", {{"type", "edtOpen"}}, body.dump(),
                                  "application/json"));
    }

private:
    TServerProcess FProcess;
};

std::string TokenOf(const TAnswer& ALogin, const char* AMember = "token") {
    if (ALogin.Body.is_discarded() || !ALogin.Body.contains("data"))
        return {};
    return ALogin.Body["data"][AMember].get<std::string>();
}

TJson ClaimsOf(const std::string& AToken) {
    const auto payload = TJsonWebToken::Payload(AToken);
    return payload ? TJson::parse((*payload)["sub"].get<std::string>()) : TJson();
}

// A token of the installation's shared access key for the given claims.
std::string InstallationToken(const std::string& ALogin, const std::string& ASystem,
                              const std::string& AIndex) {
    const TJson claims = {{"index", AIndex},
                          {"user", TLibSystemSecurity::EncodeBase31(ALogin)},
                          {"key", TLibSystemSecurity::EncodeBase31("x")},
                          {"accessRouterUser", "brisdenContabil"},
                          {"gruCodigo", "1"},
                          {"internalSystem", ASystem}};
    return TJsonWebToken::Create("test-access-key", "", claims.dump(),
                                 TJsonWebToken::UnixNow() + 3600);
}

// A refresh token written into the store before the server starts.
const std::string kStoredRefresh = TJsonWebToken::Create(
    "test-refresh-key", "", R"({"index":"1"})", TJsonWebToken::UnixNow() + 3600);

// The main server trusts the loopback proxy, so each case names its own client address.
class SecurityAuthTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Main = new TServer("ShowLogs=1\nTrustedProxies=127.0.0.1\n");
        // A refresh store left by an earlier run: many expired lines, one live token and a
        // line torn by a crash.
        std::ofstream store(Main->Process().Home / "dataRefresh.kvh");
        for (int i = 0; i < 4000; ++i)
            store << Sha256Hex("expirado-" + std::to_string(i)) << " 1000\n";
        store << Sha256Hex(kStoredRefresh) << " " << TJsonWebToken::UnixNow() + 3600 << "\n";
        store << "3f2a";
        store.close();
        ASSERT_TRUE(Main->Start()) << Main->Process().Console();
    }
    static void TearDownTestSuite() {
        delete Main;
        Main = nullptr;
    }
    inline static TServer* Main = nullptr;
};

TEST_F(SecurityAuthTest, OnlyASiblingsOwnServerLoginRunsRemoteSql) {
    Main->AddUser(301, "9X", "senha-9x");
    Main->AddUser(302, "9COMPRAS", "senha-compras");
    Main->AddUser(303, "MARIA", "senha-maria");
    Main->AddUser(304, "CONTABIL", "senha-servidor");
    const std::string query = "SELECT 1 AS UM FROM RDB$DATABASE";
    struct TCase {
        std::string Label;
        std::string Login, Password;
        int LoginStatus;
        std::string LoginText;   // a part of the login's answer
        std::string Claim;       // the token's "internalSystem", "" for none
        int ExecuteStatus;
    };
    const std::vector<TCase> cases = {
        {"a name that reads as system 19's login", "9x", "senha-9x", 401,
         "reservado aos servidores", "", 0},
        {"system 19's own server login made by a name", "9compras", "senha-compras", 401,
         "reservado aos servidores", "", 0},
        {"a user claiming system 19 by header", "maria", "senha-maria", 201, "", "", 401},
        {"this server's own server login", "contabil", "senha-servidor", 201, "", "1", 401},
    };
    for (const TCase& c : cases) {
        const TAnswer login =
            Main->Login(c.Login, c.Password, {{"internalSystem", "19"}, {"sistema", "19"}});
        EXPECT_EQ(login.Status, c.LoginStatus) << c.Label << ": " << login.Text;
        EXPECT_NE(login.Text.find(c.LoginText), std::string::npos) << c.Label << ": " << login.Text;
        if (c.LoginStatus != 201)
            continue;
        const TJson claims = ClaimsOf(TokenOf(login));
        EXPECT_EQ(claims.contains("internalSystem") ? claims["internalSystem"].get<std::string>()
                                                    : std::string(),
                  c.Claim)
            << c.Label;
        const TAnswer run = Main->Execute(TokenOf(login), query);
        EXPECT_EQ(run.Status, c.ExecuteStatus) << c.Label << ": " << run.Text;
        EXPECT_EQ(run.Body["error"], kSiblingsOnly) << c.Label;
    }

    // Tokens of the installation's key: only a sibling's own server login is admitted, and a
    // local login of system 19's shape stays refused after its row is gone.
    Main->Database()->ExecuteSql("DELETE FROM CON_SYS_USERS WHERE USER_ID = 301");
    struct TTokenCase {
        std::string Label;
        std::string Token;
        int Status;
    };
    const std::vector<TTokenCase> tokens = {
        {"the payroll server's own login", InstallationToken("S3FOLHA", "3", "5"), 200},
        {"system 19's own login", InstallationToken("S19COMPRAS", "19", "302"), 200},
        {"a deleted local user of system 19's shape", InstallationToken("S19X", "19", "301"), 401},
        {"a payroll user", InstallationToken("S3JOAO", "3", "5"), 401},
    };
    for (const TTokenCase& c : tokens) {
        const TAnswer run = Main->Execute(c.Token, query);
        EXPECT_EQ(run.Status, c.Status) << c.Label << ": " << run.Text;
    }
}

TEST_F(SecurityAuthTest, TokensEndWithTheirUserAndAtLogoff) {
    struct TCase {
        std::string Label;
        std::string Sql;    // what happens to the user after the login (:ID its id)
        bool LogOffAccess;  // the access token is logged off
        int Closed;         // a closed route with the access token
        int Temp;           // "authTemp" with it
        int Refresh;        // "authrefresh" with the refresh token
    };
    const std::vector<TCase> cases = {
        {"nothing happens", "", false, 404, 201, 201},
        {"disabled", "UPDATE CON_SYS_USERS SET USER_DESABILITADO = 1 WHERE USER_ID = ?", false,
         401, 401, 401},
        {"deleted", "DELETE FROM CON_SYS_USERS WHERE USER_ID = ?", false, 401, 401, 401},
        {"renamed", "UPDATE CON_SYS_USERS SET USER_NAME = 'OUTRO' || USER_ID WHERE USER_ID = ?",
         false, 401, 401, 401},
        {"logged off", "", true, 401, 401, 201},
    };
    int id = 310;
    for (const TCase& c : cases) {
        const std::string name = "USUARIO" + std::to_string(++id);
        Main->AddUser(id, name, "senha");
        const TAnswer login = Main->Login(name, "senha", {{"keepconnection", "true"}});
        ASSERT_EQ(login.Status, 201) << c.Label << ": " << login.Text;
        const std::string access = TokenOf(login);
        const std::string refresh = TokenOf(login, "tokenRefresh");
        if (!c.Sql.empty())
            Main->Database()->ExecuteSql(c.Sql, {TFieldValue(id)});
        if (c.LogOffAccess) {
            EXPECT_EQ(Main->WithToken("/api/v1/torvane/logoff", access).Status, 202);
        }
        const TAnswer closed = Main->WithToken(kClosed, access);
        EXPECT_EQ(closed.Status, c.Closed) << c.Label << ": " << closed.Text;
        if (c.Closed == 401) {
            EXPECT_EQ(closed.Body["data"], kLoginAgain) << c.Label << ": " << closed.Text;
        }
        EXPECT_EQ(Main->WithToken("/api/v1/torvane/authTemp", access).Status, c.Temp) << c.Label;
        EXPECT_EQ(Main->WithToken("/api/v1/torvane/authrefresh", refresh).Status, c.Refresh)
            << c.Label;
    }

    // "authTemp" reads the user itself, even while the check keeps the user's state, and its
    // token never outlives the one it came from.
    Main->AddUser(330, "TEMPORARIO", "senha");
    const std::string access = TokenOf(Main->Login("temporario", "senha"));
    const TAnswer shortLived = Main->WithToken("/api/v1/torvane/authTemp?seconds=5", access);
    ASSERT_EQ(shortLived.Status, 201) << shortLived.Text;
    const std::string five = shortLived.Body["data"]["token"];
    const TAnswer longer = Main->WithToken("/api/v1/torvane/authTemp?seconds=480", five);
    ASSERT_EQ(longer.Status, 201) << longer.Text;
    const std::string derived = longer.Body["data"]["token"];
    EXPECT_LE((*TJsonWebToken::Payload(derived))["exp"].get<int64_t>(),
              (*TJsonWebToken::Payload(five))["exp"].get<int64_t>());
    Main->Database()->ExecuteSql(
        "UPDATE CON_SYS_USERS SET USER_DESABILITADO = 1 WHERE USER_ID = 330");
    EXPECT_EQ(Main->WithToken("/api/v1/torvane/authTemp", access).Status, 401);
}

TEST_F(SecurityAuthTest, FailedLoginsAreThrottledPerLoginAndPerAddress) {
    Main->AddUser(340, "LUCAS", "certa");
    Main->AddUser(341, "CAIO", "certa");
    Main->AddUser(342, "ALICE", "certa");
    struct TTry {
        std::string Login, Password, Address;
        int Status;
    };
    struct TCase {
        std::string Label;
        std::vector<TTry> Tries;
    };
    auto repeat = [](int ATimes, const TTry& ATry) { return std::vector<TTry>(ATimes, ATry); };
    auto join = [](std::vector<std::vector<TTry>> AParts) {
        std::vector<TTry> all;
        for (auto& part : AParts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    std::vector<TTry> manyLogins;
    for (int i = 0; i < 20; ++i)
        manyLogins.push_back({"ninguem" + std::to_string(i), "errada", "198.51.100.3", 401});
    const std::vector<TCase> cases = {
        {"five failures block the login, from any address",
         join({repeat(5, {"lucas", "errada", "198.51.100.1", 401}),
               {{"lucas", "certa", "198.51.100.1", 429}, {"LUCAS", "certa", "198.51.100.9", 429},
                {"alice", "certa", "198.51.100.1", 201}}})},
        {"a successful login clears its count",
         join({repeat(4, {"caio", "errada", "198.51.100.2", 401}),
               {{"caio", "certa", "198.51.100.2", 201}},
               repeat(4, {"caio", "errada", "198.51.100.2", 401}),
               {{"caio", "certa", "198.51.100.2", 201}}})},
        {"twenty failures block the address, for every login",
         join({manyLogins,
               {{"alice", "certa", "198.51.100.3", 429}, {"alice", "certa", "198.51.100.4", 201}}})},
    };
    for (const TCase& c : cases) {
        int step = 0;
        for (const TTry& t : c.Tries) {
            const TAnswer answer = Main->Login(t.Login, t.Password, {}, t.Address);
            ASSERT_EQ(answer.Status, t.Status) << c.Label << ", try " << ++step << ": "
                                               << answer.Text;
            if (t.Status == 429) {
                EXPECT_EQ(answer.Body["status"], false) << answer.Text;
                EXPECT_NE(answer.Text.find("Muitas tentativas de login sem sucesso"),
                          std::string::npos)
                    << answer.Text;
            }
        }
    }
}

TEST_F(SecurityAuthTest, TheRefreshStoreGrowsByALinePerChange) {
    const std::filesystem::path path = Main->Process().Home / "dataRefresh.kvh";
    // The store of the earlier run is read, its torn line skipped.
    EXPECT_EQ(Main->WithToken("/api/v1/torvane/authrefresh", kStoredRefresh).Status, 201);

    const TAnswer first = Main->Login(testing_support::kAdminLogin,
                                      testing_support::kAdminPassword, {{"keepconnection", "true"}});
    ASSERT_EQ(first.Status, 201) << first.Text;
    // The expired lines went when the store was rewritten; only live tokens are left.
    const std::string compacted = testing_support::ReadFile(path);
    EXPECT_LE(Lines(compacted), 40u) << compacted.substr(0, 200);
    EXPECT_EQ(compacted.find("3f2a\n"), std::string::npos);
    EXPECT_NE(compacted.find(Sha256Hex(kStoredRefresh)), std::string::npos);

    struct TCase {
        std::string Label;
        std::string Path;
        bool KeepConnection;
    };
    const std::vector<TCase> cases = {
        {"a login with keepconnection", kAuth, true},
        {"a logoff of that token", "/api/v1/torvane/logoff", false},
    };
    std::string refresh;
    for (const TCase& c : cases) {
        const std::string before = testing_support::ReadFile(path);
        TAnswer answer;
        if (c.KeepConnection) {
            answer = Main->Login(testing_support::kAdminLogin, testing_support::kAdminPassword,
                                 {{"keepconnection", "true"}});
            refresh = TokenOf(answer, "tokenRefresh");
        } else {
            answer = Main->WithToken(c.Path, refresh);
        }
        EXPECT_LT(answer.Status, 300) << c.Label << ": " << answer.Text;
        const std::string after = testing_support::ReadFile(path);
        EXPECT_EQ(after.compare(0, before.size(), before), 0) << c.Label;
        EXPECT_EQ(Lines(after), Lines(before) + 1) << c.Label;
        EXPECT_EQ(after.find(refresh), std::string::npos) << c.Label;
    }
    EXPECT_EQ(Main->WithToken("/api/v1/torvane/authrefresh", refresh).Status, 401);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600);
}

// X-Forwarded-For names the client only when a trusted proxy sends it; the other server
// trusts none, so forged addresses all count as the peer's.
TEST_F(SecurityAuthTest, ForwardedAddressesAndMissingKeys) {
    TServer keyless("ShowLogs=1\n");
    {
        std::ofstream ini(keyless.Process().Home / "Vuvivova.ini");
        ini << "[TORVANE_CONTABIL]\nport=" << keyless.Process().Port << "\nShowLogs=1\n";
    }
    ASSERT_TRUE(keyless.Start()) << keyless.Process().Console();

    // Without signing keys a right login answers the envelope with the log's text.
    const TAnswer login = keyless.Login(testing_support::kAdminLogin,
                                        testing_support::kAdminPassword);
    EXPECT_EQ(login.Status, 500) << login.Text;
    EXPECT_EQ(login.Body["status"], false) << login.Text;
    EXPECT_NE(login.Text.find("Chaves de assinatura de tokens ausentes"), std::string::npos)
        << login.Text;

    struct TCase {
        std::string Label;
        TServer* Server;
        std::string AddressBase;
        int Last;  // the answer after 20 failures, each from another forwarded address
    };
    const std::vector<TCase> cases = {
        {"no trusted proxy: the peer is the client", &keyless, "203.0.113.", 429},
        {"a trusted proxy: the forwarded address is", Main, "192.0.2.", 401},
    };
    for (const TCase& c : cases) {
        for (int i = 0; i < 20; ++i)
            c.Server->Login("forjado" + std::to_string(i), "errada", {},
                            c.AddressBase + std::to_string(i + 1));
        const TAnswer last =
            c.Server->Login("forjado-final", "errada", {}, c.AddressBase + "200");
        EXPECT_EQ(last.Status, c.Last) << c.Label << ": " << last.Text;
    }
}

}  // namespace security_auth_tests
