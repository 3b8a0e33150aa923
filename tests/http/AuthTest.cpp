#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Session.hpp"
#include "framework/Ascii.hpp"
#include "framework/Base64.hpp"
#include "framework/Connection.hpp"
#include "framework/Digests.hpp"
#include "server/core/JsonWebToken.hpp"
#include "server/core/LibSystemSecurity.hpp"

namespace auth_tests {

using testing_support::TServerProcess;
using TJson = nlohmann::ordered_json;

using testing_support::BasicHeader;
const char* const kLogin = testing_support::kAdminLogin;
const char* const kPassword = testing_support::kAdminPassword;

// A fresh install whose first start seeded the administrator from the environment.
class AuthTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Session = new testing_support::TSession();
        Server = &Session->Server();
        ASSERT_TRUE(Session->Listening()) << Server->Console();
    }
    static void TearDownTestSuite() {
        delete Session;
        Session = nullptr;
        Server = nullptr;
    }

    static httplib::Client Client() {
        httplib::Client client("127.0.0.1", Server->Port);
        client.set_read_timeout(10, 0);
        return client;
    }
    static httplib::Result Get(const std::string& APath, const std::string& AAuthorization,
                               httplib::Headers AHeaders = {}) {
        if (!AAuthorization.empty())
            AHeaders.emplace("Authorization", AAuthorization);
        return Client().Get(APath, AHeaders);
    }
    // Logs in with keepconnection; the envelope's data.
    static TJson Login() {
        auto res = Get("/api/v1/torvane/auth", BasicHeader(kLogin, kPassword),
                       {{"keepconnection", "TRUE"}, {"internalSystem", "7"}});
        EXPECT_TRUE(res);
        EXPECT_EQ(res->status, 201) << res->body;
        return TJson::parse(res->body)["data"];
    }
    static std::string TokenWith(const std::string& AKey, int64_t AExpiresIn) {
        return TJsonWebToken::Create(AKey, "", R"({"index":"1"})",
                                     TJsonWebToken::UnixNow() + AExpiresIn);
    }

    static testing_support::TSession* Session;
    static TServerProcess* Server;
};

testing_support::TSession* AuthTest::Session = nullptr;
TServerProcess* AuthTest::Server = nullptr;

TEST_F(AuthTest, LoginGivesBothTokensWithTheUsersClaims) {
    const TJson data = Login();
    ASSERT_TRUE(data["token"].is_string());
    EXPECT_FALSE(data["tokenRefresh"].get<std::string>().empty());
    const TJson claims = TJson::parse(data["requerente"].get<std::string>());
    EXPECT_EQ(claims["index"], "1");
    EXPECT_EQ(TLibSystemSecurity::DecodeBase31(claims["user"]), "S1ADMIN");
    // The key is the user's database password, made from the password's hash but not it: sent
    // as the login's credential, scrambled as a client sends the hash, or as a password, it
    // logs in nobody.
    const std::string key = TLibSystemSecurity::DecodeBase31(claims["key"]);
    EXPECT_NE(key, TAscii::Lower(TLibFunctions::Md5(kPassword)));
    EXPECT_EQ(key.size(), 64u);
    for (const std::string& credential :
         {"Basic " + TLibFunctions::EncodeBase64(std::string(kLogin) + ":" +
                                                 TLibSystemSecurity::EncodeBase31(key)),
          BasicHeader(kLogin, key)}) {
        auto withKey = Get("/api/v1/torvane/auth", credential);
        ASSERT_TRUE(withKey);
        EXPECT_EQ(withKey->status, 401) << withKey->body;
    }
    EXPECT_EQ(claims["accessRouterUser"], "brisdenContabil");
    // The "internalSystem" header chooses nothing: only the server's own login has the claim.
    EXPECT_FALSE(claims.contains("internalSystem"));
    const std::vector<std::string> order = {"index", "user", "key", "accessRouterUser",
                                            "gruCodigo"};
    std::vector<std::string> keys;
    for (auto it = claims.begin(); it != claims.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, order);
    // The access token's payload has exactly "sub" and "exp"; no issuer.
    const auto payload = TJsonWebToken::Payload(data["token"].get<std::string>());
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->size(), 2u);
    EXPECT_EQ((*payload)["sub"], data["requerente"]);
    const int64_t lifetime = (*payload)["exp"].get<int64_t>() - TJsonWebToken::UnixNow();
    EXPECT_NEAR(static_cast<double>(lifetime), 28000.0, 5.0);

    // Without keepconnection there is no refresh token.
    auto plain = Get("/api/v1/torvane/auth", BasicHeader(kLogin, kPassword));
    ASSERT_TRUE(plain);
    EXPECT_EQ(TJson::parse(plain->body)["data"]["tokenRefresh"], "");

    // The refresh store keeps digests only, in the database (the servers of the database share
    // it), where the users' own attachments cannot read it.
    const auto stored = Session->Database()->GetValueFromSql(
        "SELECT COUNT(*) N, MIN(DIGEST) D FROM TORVANE_TOKENS WHERE TIPO = 'R'");
    EXPECT_GT(stored.at("N").AsInteger(), 0);
    EXPECT_EQ(stored.at("D").AsString().size(), 64u);
    EXPECT_EQ(stored.at("D").AsString().find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Session->Database()
                  ->GetValueFromSql("SELECT COUNT(*) N FROM RDB$USER_PRIVILEGES WHERE"
                                    " RDB$RELATION_NAME = 'TORVANE_TOKENS' AND RDB$USER <> 'SYSDBA'")
                  .at("N")
                  .AsInteger(),
              0);
}

TEST_F(AuthTest, LoginRefusals) {
    struct Case {
        const char* name;
        std::string authorization;
        const char* body;
    };
    const Case cases[] = {
        {"no header", "", "Authorization not found"},
        {"not Basic", "Bearer abc", "Invalid authorization type"},
        {"wrong password", BasicHeader(kLogin, "outra"), "Unauthorized"},
        {"unknown user", BasicHeader("ninguem", kPassword), "Unauthorized"},
        {"password not scrambled",
         "Basic " + TLibFunctions::EncodeBase64(std::string(kLogin) + ":" +
                                                TAscii::Lower(TLibFunctions::Md5(kPassword))),
         "Unauthorized"},
        {"no colon", "Basic " + TLibFunctions::EncodeBase64("admin"), "Unauthorized"},
        {"not Base64", "Basic %%%", "Unauthorized"},
    };
    for (const Case& c : cases) {
        auto res = Get("/api/v1/torvane/auth", c.authorization);
        ASSERT_TRUE(res) << c.name;
        EXPECT_EQ(res->status, 401) << c.name;
        EXPECT_EQ(res->body, c.body) << c.name;
    }
    auto res = Get("/api/v1/torvane/auth", "");
    EXPECT_EQ(res->get_header_value("WWW-Authenticate"), "Basic realm=\"Enter credentials\"");
}

TEST_F(AuthTest, ClosedRoutesRefuseWhatTheyMust) {
    const TJson data = Login();
    const std::string access = data["token"];
    const std::string refresh = data["tokenRefresh"];
    // A valid token signed with "none", and one with the payload changed after signing.
    const std::string none =
        TLibFunctions::EncodeBase64Url(R"({"alg":"none","typ":"JWT"})") + "." +
        TLibFunctions::EncodeBase64Url(
            R"({"exp":)" + std::to_string(TJsonWebToken::UnixNow() + 600) + "}") +
        ".";
    std::string forged = access;
    const size_t dot = forged.find('.');
    forged.replace(dot + 1, forged.find('.', dot + 1) - dot - 1,
                   TLibFunctions::EncodeBase64Url(
                       R"({"exp":)" + std::to_string(TJsonWebToken::UnixNow() + 600) +
                       R"(,"sub":"{\"index\":\"2\"}"})"));
    const std::string invalid = R"({"status":false,"error":"","data":"Token Inválido."})";

    struct Case {
        const char* name;
        std::string path;
        std::string authorization;
        int status;
        std::string body;  // empty: not checked
    };
    const std::string closed = "/api/v1/torvane/authTemp";
    const Case cases[] = {
        {"no token", closed, "", 401, "Token not found"},
        {"not bearer", closed, "Token " + access, 401, "Invalid authorization type"},
        {"garbage", closed, "Bearer abc.def.ghi", 401, invalid},
        {"bad signature", closed, "Bearer " + TokenWith("outra-chave", 600), 401, invalid},
        {"forged payload", closed, "Bearer " + forged, 401, invalid},
        {"alg none", closed, "Bearer " + none, 401, invalid},
        {"expired", closed, "Bearer " + TokenWith("test-access-key", -10), 401,
         R"({"status":false,"message":"Token expirado","expired":true})"},
        {"refresh token as access token", closed, "Bearer " + refresh, 401, invalid},
        {"access token on authrefresh", "/api/v1/torvane/authrefresh", "Bearer " + access, 401,
         invalid},
        {"refresh key on a path that merely contains authrefresh",
         "/api/v1/torvane/authrefresh/x", "Bearer " + refresh, 401, invalid},
        {"valid", closed, "Bearer " + access, 201, ""},
        {"bearer%20", closed, "Bearer%20" + access, 201, ""},
        {"query token", closed + "?token=" + access, "", 201, ""},
        // Open routes pass without a token ...
        {"open", "/checkStatus", "", 200, ""},
        {"open, doubled slashes", "//api/v1/torvane//info", "", 200, ""},
        {"open, another case", "/API/v1/torvane/INFO/", "", 200, ""},
        // ... but not with one more segment, and unknown paths are closed too.
        {"open route plus a segment", "/checkStatus/x", "", 401, "Token not found"},
        {"unknown path", "/api/v1/nao/existe", "", 401, "Token not found"},
    };
    for (const Case& c : cases) {
        auto res = Get(c.path, c.authorization);
        ASSERT_TRUE(res) << c.name;
        EXPECT_EQ(res->status, c.status) << c.name << ": " << res->body;
        if (!c.body.empty()) {
            EXPECT_EQ(res->body, c.body) << c.name;
        }
    }
}

TEST_F(AuthTest, TemporaryTokensCarryTheSameClaims) {
    const TJson data = Login();
    const std::string access = data["token"];
    struct Case {
        const char* query;
        int64_t lifetime;
    };
    for (const Case& c : {Case{"", 60}, Case{"?seconds=1000", 480}, Case{"?seconds=5", 5},
                          Case{"?seconds=-30", -30}}) {
        auto res = Get(std::string("/api/v1/torvane/authTemp") + c.query, "Bearer " + access);
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 201) << res->body;
        const TJson answer = TJson::parse(res->body);
        EXPECT_EQ(answer["status"], true);
        const std::string token = answer["data"]["token"];
        const auto payload = TJsonWebToken::Payload(token);
        ASSERT_TRUE(payload);
        EXPECT_EQ((*payload)["sub"], data["requerente"]) << c.query;
        EXPECT_NEAR(static_cast<double>((*payload)["exp"].get<int64_t>() -
                                        TJsonWebToken::UnixNow()),
                    static_cast<double>(c.lifetime), 3.0)
            << c.query;
    }
    auto bad = Get("/api/v1/torvane/authTemp?seconds=dez", "Bearer " + access);
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 400);
}

TEST_F(AuthTest, RefreshAndLogoff) {
    const TJson data = Login();
    const std::string refresh = data["tokenRefresh"];
    auto renewed = Get("/api/v1/torvane/authrefresh", "Bearer " + refresh);
    ASSERT_TRUE(renewed);
    ASSERT_EQ(renewed->status, 201) << renewed->body;
    const TJson model = TJson::parse(renewed->body)["data"];
    EXPECT_EQ(model["requerente"], "");
    EXPECT_EQ(model["tokenRefresh"], "");
    const auto payload = TJsonWebToken::Payload(model["token"].get<std::string>());
    ASSERT_TRUE(payload);
    EXPECT_EQ(TJson::parse((*payload)["sub"].get<std::string>()),
              TJson::parse(data["requerente"].get<std::string>()));
    // The new access token works on closed routes.
    EXPECT_EQ(Get("/api/v1/torvane/authTemp", "Bearer " + model["token"].get<std::string>())
                  ->status,
              201);

    const std::string loginAgain =
        R"({"status":false,"error":"","data":"Token Inválido, faça o login novamente."})";
    auto logoff = Get("/api/v1/torvane/logoff", "Bearer " + refresh);
    ASSERT_TRUE(logoff);
    EXPECT_EQ(logoff->status, 202);
    EXPECT_EQ(logoff->body, R"({"status":true,"data":"Token Inválido, faça o login novamente."})");
    auto again = Get("/api/v1/torvane/authrefresh", "Bearer " + refresh);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 401);
    EXPECT_EQ(again->body, loginAgain);
    // Logging off a token the store does not hold still answers 202.
    EXPECT_EQ(Get("/api/v1/torvane/logoff", "Bearer " + refresh)->status, 202);
}

TEST_F(AuthTest, RefreshRefusesADisabledUser) {
    const TJson data = Login();
    auto connection = Session->Database();
    connection->ExecuteSql("UPDATE CON_SYS_USERS SET USER_DESABILITADO = 1 WHERE USER_ID = 1");
    auto refused = Get("/api/v1/torvane/authrefresh",
                       "Bearer " + data["tokenRefresh"].get<std::string>());
    connection->ExecuteSql("UPDATE CON_SYS_USERS SET USER_DESABILITADO = 0 WHERE USER_ID = 1");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 401);
    EXPECT_EQ(refused->body, R"({"status":false,"error":"","data":"Token Inválido, faça o login novamente."})");
    // A disabled user cannot log in either.
    connection->ExecuteSql("UPDATE CON_SYS_USERS SET USER_DESABILITADO = 1 WHERE USER_ID = 1");
    auto login = Get("/api/v1/torvane/auth", BasicHeader(kLogin, kPassword));
    connection->ExecuteSql("UPDATE CON_SYS_USERS SET USER_DESABILITADO = 0 WHERE USER_ID = 1");
    EXPECT_EQ(login->status, 401);
}

}  // namespace auth_tests
