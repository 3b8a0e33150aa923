#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"
#include "framework/Ascii.hpp"
#include "framework/Base64.hpp"
#include "framework/Digests.hpp"
#include "server/core/JsonWebToken.hpp"
#include "server/core/LibSystemSecurity.hpp"

namespace execute_database_http_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoute = "/api/v1/torvane/execute/";
const std::string kFailure = "Falha ao executar o commando";

// An access token as the servers of the installation build them, for the given claims.
// The index names the administrator, so that tokens of this server's logins pass the
// authorisation check and meet the route's own refusal.
std::string Token(const std::string& ALogin, const std::string& AInternalSystem,
                  const std::string& AIndex = "1") {
    TJson claims = {{"index", AIndex},
                    {"user", TLibSystemSecurity::EncodeBase31(ALogin)},
                    {"key", TLibSystemSecurity::EncodeBase31("senha")},
                    {"accessRouterUser", "brisdenContabil"},
                    {"gruCodigo", "1"}};
    if (!AInternalSystem.empty())
        claims["internalSystem"] = AInternalSystem;
    return TJsonWebToken::Create("test-access-key", "", claims.dump(),
                                 TJsonWebToken::UnixNow() + 3600);
}

class ExecuteDatabaseTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        auto database = Session->Database();
        database->ExecuteSql("CREATE TABLE T_EXECUTE_TESTE (ID INTEGER, NOME VARCHAR(20))");
        // A local user whose login reads like one of system 19 ("S1" + "9SIB"). The siblings'
        // server logins hold no right on this database, as on a fresh install.
        database->ExecuteSql("INSERT INTO CON_SYS_USERS (USER_ID, USER_NAME) VALUES (77, '9SIB')");
    }

    static TAnswer Execute(const std::string& AToken, const httplib::Headers& AHeaders,
                           const TJson& ABody) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(10, 0);
        client.set_bearer_token_auth(AToken);
        return Answer(client.Post(kRoute, AHeaders, ABody.dump(), "application/json"));
    }
    static TAnswer Sibling(const httplib::Headers& AHeaders, const std::string& ASql,
                           bool AExportFieldsTypes = false) {
        TJson body = {{"command", TLibFunctions::EncodeBase64(ASql)}};
        if (AExportFieldsTypes)
            body["exportFieldsTypes"] = true;
        return Execute(Token("S3FOLHA", "3"), AHeaders, body);
    }
    static int Count(int AId) {
        TClientDataSet rows =
            Session->Database()
                ->GetDataSet("SELECT COUNT(*) FROM T_EXECUTE_TESTE WHERE ID = :ID", false)
                ->addParameter("ID", AId)
                .open()
                .DataSet();
        rows.First();
        return static_cast<int>(rows.Value(0).AsInteger());
    }
    // The protocol row once it has left status 0 (or as it is after 30 s).
    static std::pair<std::string, std::string> FinishedProtocol(const std::string& AId) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        std::pair<std::string, std::string> row;
        while (std::chrono::steady_clock::now() < until) {
            TClientDataSet rows =
                Session->Database()
                    ->GetDataSet(
                        "SELECT STATUS, RESPONSE_CONTENT FROM TBL_PROTOCOLO_REQUISICOES"
                        " WHERE ID = :ID",
                        false)
                    ->addParameter("ID", AId)
                    .open()
                    .DataSet();
            if (!rows.IsEmpty()) {
                rows.First();
                row = {rows.Value(0).AsString(),
                       rows.Value(1).IsNull() ? "" : rows.Value(1).AsString()};
                if (row.first != "0")
                    return row;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return row;
    }
};

TEST_F(ExecuteDatabaseTest, ASiblingRunsCommandsAndQueries) {
    const TAnswer insert = Sibling({{"type", "edtExecute"}, {"sistema", "3"}},
                                   "INSERT INTO T_EXECUTE_TESTE (ID, NOME) VALUES (1, 'um')");
    ASSERT_EQ(insert.Status, 200) << insert.Body.dump() << Session->Server().Console();
    EXPECT_EQ(insert.Body["status"], true);
    EXPECT_EQ(insert.Body["data"], "Comando executado com sucesso.");
    EXPECT_EQ(Count(1), 1);

    const TAnswer lower = Sibling({{"type", "edtexecute"}, {"useSocket", "FALSE"}},
                                  "INSERT INTO T_EXECUTE_TESTE (ID, NOME) VALUES (2, 'dois')");
    EXPECT_EQ(lower.Status, 200) << lower.Body.dump();
    EXPECT_EQ(Count(2), 1);

    const std::string query = "SELECT ID, NOME FROM T_EXECUTE_TESTE WHERE ID = 1";
    const TAnswer plain = Sibling({{"type", "edtOpen"}}, query);
    ASSERT_EQ(plain.Status, 200) << plain.Body.dump();
    EXPECT_EQ(plain.Body["data"], TJson::parse(R"([{"id":1,"nome":"um"}])"));

    const TAnswer typed = Sibling({{"type", "EDTOPEN"}}, query, true);
    ASSERT_EQ(typed.Status, 200) << typed.Body.dump();
    const TJson& rows = typed.Body["data"];
    ASSERT_EQ(rows.size(), 2u) << rows.dump();
    ASSERT_TRUE(rows[0].contains("fieldTypes")) << rows.dump();
    EXPECT_EQ(rows[0]["fieldTypes"][0]["field"], "ID");
    EXPECT_EQ(rows[0]["fieldTypes"][0]["type"], "ftInteger");
    EXPECT_EQ(rows[1], TJson::parse(R"({"id":1,"nome":"um"})"));
}

TEST_F(ExecuteDatabaseTest, BadHeadersAndCommandsAnswer400AndRunNothing) {
    const std::string insert = "INSERT INTO T_EXECUTE_TESTE (ID, NOME) VALUES (50, 'nunca')";
    const std::string typeRequired = "Parametro Header \"type\" é requerido.";
    struct TCase {
        httplib::Headers Headers;
        TJson Body;
        std::string Error;  // a part of the error
    };
    const std::vector<TCase> cases = {
        {{}, {{"command", TLibFunctions::EncodeBase64(insert)}}, typeRequired},
        {{{"type", ""}}, {{"command", TLibFunctions::EncodeBase64(insert)}}, typeRequired},
        {{{"type", "edtNone"}}, {{"command", TLibFunctions::EncodeBase64(insert)}}, typeRequired},
        {{{"type", "edtDrop"}}, {{"command", TLibFunctions::EncodeBase64(insert)}}, "\"type\""},
        {{{"type", "edtExecute"}, {"useSocket", "talvez"}},
         {{"command", TLibFunctions::EncodeBase64(insert)}},
         "\"useSocket\""},
        {{{"type", "edtExecute"}}, {{"command", insert}}, "Codificação inválida"},
        {{{"type", "edtExecute"}}, {{"sql", TLibFunctions::EncodeBase64(insert)}}, "command"},
    };
    for (const TCase& item : cases) {
        const TAnswer answer = Execute(Token("S3FOLHA", "3"), item.Headers, item.Body);
        EXPECT_EQ(answer.Status, 400) << item.Body.dump();
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_EQ(answer.Body["data"], kFailure);
        EXPECT_NE(answer.Body["error"].get<std::string>().find(item.Error), std::string::npos)
            << answer.Body.dump();
    }
    EXPECT_EQ(Count(50), 0);
}

TEST_F(ExecuteDatabaseTest, ABackgroundRunEndsItsProtocol) {
    // Nothing granted to the payroll server's login: the server's own writes its protocols.
    TClientDataSet rights =
        Session->Database()
            ->GetDataSet("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = 'S3FOLHA'",
                         false)
            ->open()
            .DataSet();
    rights.First();
    ASSERT_EQ(rights.Value(0).AsInteger(), 0);

    const TAnswer failing = Sibling({{"type", "edtExecute"}, {"useSocket", "true"}},
                                    "INSERT INTO T_NAO_EXISTE (ID) VALUES (1)");
    ASSERT_EQ(failing.Status, 200) << failing.Body.dump();
    EXPECT_EQ(failing.Body["status"], true);
    EXPECT_EQ(failing.Body["data"]["status"], 0);
    const auto failed = FinishedProtocol(failing.Body["data"]["id"]);
    EXPECT_EQ(failed.first, "4");
    EXPECT_NE(failed.second.find("T_NAO_EXISTE"), std::string::npos) << failed.second;

    const TAnswer query = Sibling({{"type", "edtExecute"}, {"useSocket", "True"}},
                                  "INSERT INTO T_EXECUTE_TESTE (ID, NOME) VALUES (60, 'fundo')");
    ASSERT_EQ(query.Status, 200) << query.Body.dump();
    const auto done = FinishedProtocol(query.Body["data"]["id"]);
    EXPECT_EQ(done.first, "2");
    EXPECT_EQ(done.second, "Comando executado com sucesso.");
    EXPECT_EQ(Count(60), 1);

    const TAnswer rows = Sibling({{"type", "edtOpen"}, {"useSocket", "true"}},
                                 "SELECT NOME FROM T_EXECUTE_TESTE WHERE ID = 60");
    ASSERT_EQ(rows.Status, 200) << rows.Body.dump();
    const auto opened = FinishedProtocol(rows.Body["data"]["id"]);
    EXPECT_EQ(opened.first, "2");
    const TJson envelope = TJson::parse(opened.second, nullptr, false);
    EXPECT_EQ(envelope["status"], true) << opened.second;
    EXPECT_EQ(envelope["data"], TJson::parse(R"([{"nome":"fundo"}])")) << opened.second;
}

// A sibling's token names a user of its own system: the protocol of its run is the sibling's,
// never the local user's who has the same id, and the sibling sees no one else's.
TEST_F(ExecuteDatabaseTest, ASiblingsProtocolIsItsOwnAlone) {
    auto admin = Session->Client();
    const TAnswer created = Answer(admin.Post(
        "/api/v1/torvane/contabil/user/",
        TJson{{"userName", "leitor"},
              {"userPwshash", TAscii::Lower(TLibFunctions::Md5("senha do leitor"))},
              {"entidades", {1}}}
            .dump(),
        "application/json"));
    ASSERT_EQ(created.Status, 200) << created.Body.dump();
    const std::string id = std::to_string(created.Body["data"]["userId"].get<int>());
    httplib::Client login("127.0.0.1", Session->Server().Port);
    auto auth = login.Get("/api/v1/torvane/auth",
                          {{"Authorization",
                            testing_support::BasicHeader("leitor", "senha do leitor")}});
    ASSERT_TRUE(auth && auth->status == 201) << (auth ? auth->body : "");
    const std::string local = TJson::parse(auth->body)["data"]["token"];
    const std::string payroll = Token("S3FOLHA", "3", id);

    const TJson body = {{"command", TLibFunctions::EncodeBase64("SELECT 1 AS UM FROM RDB$DATABASE")}};
    const TAnswer run = Execute(payroll, {{"type", "edtOpen"}, {"useSocket", "true"}}, body);
    ASSERT_EQ(run.Status, 200) << run.Body.dump();
    const std::string sibling = run.Body["data"]["id"];
    ASSERT_EQ(FinishedProtocol(sibling).first, "2");
    // The local user's own protocol, entered through the API.
    httplib::Client user("127.0.0.1", Session->Server().Port);
    user.set_bearer_token_auth(local);
    const TAnswer own = Answer(user.Post("/api/v1/torvane/statusprotocol/", {{"entidade", "1"}},
                                         "{}", "application/json"));
    ASSERT_EQ(own.Status, 200) << own.Body.dump();
    const std::string mine = own.Body["data"]["id"];

    struct TCase {
        std::string Label;
        std::string Token;
        std::string Path;
        int Status;
    };
    const std::string status = "/api/v1/torvane/statusprotocol";
    const std::vector<TCase> cases = {
        {"the sibling, its protocol", payroll, status + "/" + sibling, 200},
        {"another sibling", Token("S19COMPRAS", "19", id), status + "/" + sibling, 403},
        {"the local user of the same id", local, status + "/" + sibling, 403},
        {"the sibling, the local user's protocol", payroll, status + "/" + mine, 403},
        {"the sibling, the list", payroll, status, 403},
        {"the local user, its protocol", local, status + "/" + mine, 200},
    };
    for (const TCase& item : cases) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_bearer_token_auth(item.Token);
        const TAnswer answer = Answer(client.Get(item.Path, {{"entidade", "1"}}));
        EXPECT_EQ(answer.Status, item.Status) << item.Label << " " << answer.Body.dump();
        if (item.Status == 200) {
            const TJson& rows = answer.Body["data"]["protocoloRequisicoes"];
            ASSERT_EQ(rows.size(), 1u) << item.Label << " " << answer.Body.dump();
            EXPECT_EQ(rows[0]["id"], item.Path.substr(item.Path.rfind('/') + 1)) << item.Label;
        }
    }
}

TEST_F(ExecuteDatabaseTest, OnlyTheInstallationsOtherServersAreAdmitted) {
    const std::string insert = "INSERT INTO T_EXECUTE_TESTE (ID, NOME) VALUES (70, 'recusa')";
    struct TCase {
        std::string Label;
        std::string Token;
        httplib::Headers Headers;
    };
    const std::vector<TCase> refused = {
        {"a user of this server", Session->Token(), {}},
        {"this server's own code", Token("S1ADMIN", "1"), {}},
        {"a sibling's code with a login of this server", Token("S1ADMIN", "3"), {}},
        {"a login of another sibling", Token("S4TRIBUTOS", "3"), {}},
        {"no system claimed", Token("S3FOLHA", ""), {}},
        {"a code of no server", Token("S7X", "7"), {}},
        {"a user of the payroll server", Token("S3JOAO", "3"), {}},
        {"a header naming another system", Token("S3FOLHA", "3"), {{"sistema", "4"}}},
        {"a local login that reads as system 19", Token("S19SIB", "19", "77"), {}},
    };
    const TJson body = {{"command", TLibFunctions::EncodeBase64(insert)}};
    for (const TCase& item : refused) {
        httplib::Headers headers = item.Headers;
        headers.emplace("type", "edtExecute");
        const TAnswer answer = Execute(item.Token, headers, body);
        EXPECT_EQ(answer.Status, 401) << item.Label << " " << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], false) << item.Label;
        EXPECT_EQ(answer.Body["error"], "Rota restrita aos servidores do sistema.") << item.Label;
    }
    EXPECT_EQ(Count(70), 0);

    // System 19's own server login is a sibling, whatever its user id reads as here.
    const TAnswer mirtal =
        Execute(Token("S19COMPRAS", "19", "77"), {{"type", "edtExecute"}}, body);
    EXPECT_EQ(mirtal.Status, 200) << mirtal.Body.dump();
    EXPECT_EQ(Count(70), 1);
}

}  // namespace execute_database_http_tests
