// The access rules between users, tried as a hostile user over HTTP against the real server:
// an ordinary user linked to entity 2 only, next to the seeded administrator of entity 1.
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../support/Ports.hpp"
#include "Session.hpp"

namespace security_access_http_tests {

using TJson = nlohmann::ordered_json;
using testing_support::BasicHeader;

const std::string kV1 = "/api/v1/torvane/contabil/";
const std::string kUsersV2 = "/api/v2/torvane/contabil/con_sys_users";
const std::string kProtocols = "/api/v1/torvane/statusprotocol";

std::string Md5(const std::string& APassword) {
    return TAscii::Lower(TLibFunctions::Md5(APassword));
}

// One request of a case table and what must come back: the status and a text the answer
// holds (its JSON written again, so that accented letters read as they are).
struct TCase {
    const char* Name;
    const char* Method;
    std::string Path;
    TJson Body;
    int Status;
    std::string Text;
    std::string Entity = "2";
};

class SecurityAccessTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, ENT_TIPO_ENTIDADE, IMPORTACAO,"
            " FILTRO_ENTIDADES_MARCADO, USUARIO, DATAMOD) VALUES (2, 'CAMARA', 2, 'N', 'S', 0,"
            " CURRENT_DATE)");
        // Created by the administrator through the resource, with its entity link.
        const auto saved = Send(Session->Token(), "POST", kV1 + "user/",
                                TJson{{"userName", "BOB"},
                                      {"userNome", "Bob"},
                                      {"userPwshash", Md5("senha do bob")},
                                      {"gruCodigo", 2},
                                      {"userGrupo", 2},
                                      {"userDesabilitado", 0},
                                      {"entidades", TJson::array({{{"entCodigo", 2}}})}},
                                "1");
        ASSERT_EQ(saved.Status, 200) << saved.Text;
        BobId = saved.Body["data"]["userId"].get<int>();
        BobToken = Login("BOB", "senha do bob");
        ASSERT_FALSE(BobToken.empty()) << Session->Server().Console();
    }

    struct TReply {
        int Status = 0;
        std::string Text;  // the JSON written again without escapes; the raw body otherwise
        TJson Body;
    };

    static TReply Send(const std::string& AToken, const std::string& AMethod,
                       const std::string& APath, const TJson& ABody, const std::string& AEntity) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(30, 0);
        client.set_bearer_token_auth(AToken);
        httplib::Headers headers = {{"exercicio", "2024"}, {"competencia", "1"}};
        if (!AEntity.empty())
            headers.emplace("entidade", AEntity);
        const std::string body = ABody.is_null() ? std::string() : ABody.dump();
        httplib::Result res =
            AMethod == "GET"      ? client.Get(APath, headers)
            : AMethod == "DELETE" ? client.Delete(APath, headers)
            : AMethod == "PUT"    ? client.Put(APath, headers, body, "application/json")
                                  : client.Post(APath, headers, body, "application/json");
        if (!res)
            return {};
        TReply reply{res->status, res->body, TJson::parse(res->body, nullptr, false)};
        if (!reply.Body.is_discarded())
            reply.Text = reply.Body.dump();
        return reply;
    }

    static std::string Login(const std::string& ALogin, const std::string& APassword) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        auto res = client.Get("/api/v1/torvane/auth",
                              {{"Authorization", BasicHeader(ALogin, APassword)}});
        if (!res || res->status != 201)
            return {};
        return TJson::parse(res->body)["data"]["token"].get<std::string>();
    }

    static std::string Column(const std::string& ASql) {
        return Session->Database()->GetValueFromSql(ASql)["V"].AsString();
    }

    static void Check(const std::string& AToken, const std::vector<TCase>& ACases) {
        for (const TCase& c : ACases) {
            SCOPED_TRACE(c.Name);
            const TReply reply = Send(AToken, c.Method, c.Path, c.Body, c.Entity);
            EXPECT_EQ(reply.Status, c.Status) << reply.Text;
            EXPECT_NE(reply.Text.find(c.Text), std::string::npos) << reply.Text;
        }
    }

    inline static int BobId = 0;
    inline static std::string BobToken;
};

const std::string kNotLinked1 = "Acesso negado: o usuário não está vinculado à entidade 1.";
const std::string kOtherUsers =
    "Acesso negado: somente administradores podem cadastrar ou alterar outros usuários.";

// What the ordinary user tried against the administrator, the groups and entity 1: refused,
// and nothing changed.
TEST_F(SecurityAccessTest, AnOrdinaryUserIsRefusedWhatBelongsToOthers) {
    const std::string adminHash = Column("SELECT USER_PWSHASH AS V FROM CON_SYS_USERS WHERE USER_ID = 1");
    const std::string bob = std::to_string(BobId);
    const std::vector<TCase> cases = {
        {"administrator's password", "PUT", kV1 + "user/",
         {{"userId", 1}, {"userName", "admin"}, {"userPwshash", Md5("minha")}}, 403, kOtherUsers},
        {"a new user", "POST", kV1 + "user/", {{"userName", "INTRUSO"}}, 403, kOtherUsers},
        {"own group", "PUT", kV1 + "user/",
         {{"userId", BobId}, {"userName", "BOB"}, {"gruCodigo", 1}}, 403,
         "Acesso negado: o usuário altera apenas a própria senha e o próprio perfil"},
        {"own enabled state", "PUT", kV1 + "user/",
         {{"userId", BobId}, {"userName", "BOB"}, {"userDesabilitado", 1}}, 403, "(userDesabilitado)"},
        {"own entities", "PUT", kV1 + "user/",
         {{"userId", BobId}, {"userName", "BOB"}, {"entidades", TJson::array({1})}}, 403,
         "Acesso negado: somente administradores alteram as entidades de um usuário."},
        {"v2 administrator", "POST", kUsersV2,
         {{"userId", 1}, {"userName", "admin"}, {"userDesabilitado", 0}, {"userPwshash", "x"}}, 403,
         kOtherUsers},
        {"v2 own group in a batch", "POST", kUsersV2,
         {{"modelArray", TJson::array({{{"userId", BobId}, {"userName", "BOB"},
                                         {"userDesabilitado", 0}, {"gruCodigo", 1}}})}},
         403, "(gruCodigo)"},
        {"v2 delete", "DELETE", kUsersV2 + "?userId=1", nullptr, 403,
         "Acesso negado: somente administradores podem excluir usuários."},
        {"a group", "POST", kV1 + "grupo/usuario/", {{"gruNome", "INTRUSOS"}}, 403,
         "Acesso negado: somente administradores podem cadastrar ou alterar grupos"},
        {"delete a group", "DELETE", kV1 + "grupo/usuario/1", nullptr, 403,
         "Acesso negado: somente administradores podem excluir grupos de usuários."},
        {"entity 1 by its code", "GET", kV1 + "entidade/1", nullptr, 403, kNotLinked1},
        {"entity 1 as context", "GET", kV1 + "entidade/horario/", nullptr, 403, kNotLinked1, "1"},
        {"entity 1 as lenient context", "GET", kV1 + "entidade/horario/", nullptr, 403,
         kNotLinked1, "1x"},
        {"settings of entity 1", "GET", kV1 + "configuracoes/", nullptr, 403, kNotLinked1, "1"},
        {"settings of entity 1 by query", "GET", kV1 + "configuracoes/?entCodigo=1", nullptr, 403,
         kNotLinked1},
        {"save settings of entity 1", "POST", kV1 + "configuracoes/", TJson::object(), 403,
         kNotLinked1, "1"},
        {"save entity 1", "PUT", kV1 + "entidade/", {{"entCodigo", 1}, {"entNome", "X"}}, 403,
         kNotLinked1},
        {"a new entity", "POST", kV1 + "entidade/", {{"entNome", "X"}}, 403,
         "Acesso negado: somente administradores podem cadastrar entidades."},
        {"the administrator's entities", "GET", kV1 + "entidadeByUser/?codUser=1", nullptr, 403,
         "Acesso negado: somente administradores consultam as entidades de outro usuário."},
    };
    Check(BobToken, cases);

    EXPECT_EQ(Column("SELECT USER_PWSHASH AS V FROM CON_SYS_USERS WHERE USER_ID = 1"), adminHash);
    EXPECT_EQ(Column("SELECT GRU_CODIGO AS V FROM CON_SYS_USERS WHERE USER_ID = " + bob), "2");
    EXPECT_EQ(Column("SELECT USER_DESABILITADO AS V FROM CON_SYS_USERS WHERE USER_ID = " + bob), "0");
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM CON_USUARIO_ENTIDADE WHERE COD_USUARIO = " + bob), "1");
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM CON_SYS_USERS WHERE USER_NAME = 'INTRUSO'"), "0");
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM CON_GRUPOUSUARIO WHERE GRU_NOME = 'INTRUSOS'"), "0");
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM CON_CONFIGURACOES WHERE ENT_CODIGO = 1"), "0");
}

// What needs no other entity than the user's own keeps working, and the administrator acts on
// every entity.
TEST_F(SecurityAccessTest, OwnProfileOwnEntityAndTheAdministratorStayOpen) {
    const std::string bob = std::to_string(BobId);
    const std::vector<TCase> cases = {
        {"own profile", "GET", kV1 + "user/" + bob, nullptr, 200, "\"userName\":\"BOB\"", ""},
        {"own entities to choose", "GET", kV1 + "entidadeByUser/?codUser=" + bob, nullptr, 200,
         "\"entNome\":\"CAMARA\"", ""},
        {"own entity", "GET", kV1 + "entidade/2", nullptr, 200, "\"entNome\":\"CAMARA\""},
        {"own password and name", "PUT", kV1 + "user/",
         {{"userId", BobId}, {"userName", "BOB"}, {"gruCodigo", 2}, {"userNome", "Bob Silva"},
          {"userPwshash", Md5("nova do bob")}}, 200, "\"userNome\":\"Bob Silva\""},
    };
    Check(BobToken, cases);
    // The group the body left out stays as stored; the new password logs in.
    EXPECT_EQ(Column("SELECT GRU_CODIGO AS V FROM CON_SYS_USERS WHERE USER_ID = " + bob), "2");
    EXPECT_FALSE(Login("bob", "nova do bob").empty());

    // The entity list holds the user's own entities only.
    const TReply list = Send(BobToken, "GET", kV1 + "entidade/", nullptr, "2");
    ASSERT_EQ(list.Status, 200) << list.Text;
    ASSERT_EQ(list.Body["data"]["conEntidades"].size(), 1u) << list.Text;
    EXPECT_EQ(list.Body["data"]["conEntidades"][0]["entCodigo"], 2);

    Check(Session->Token(), {{"administrator on entity 2", "GET", kV1 + "entidade/2", nullptr,
                              200, "\"entNome\":\"CAMARA\""}});
}

// A protocol is its user's: another user neither reads, lists nor moves it.
TEST_F(SecurityAccessTest, ProtocolsBelongToTheUserWhoStartedThem) {
    const std::string admin = Send(Session->Token(), "GET", kProtocols + "/start", nullptr, "1")
                                  .Body["data"]["id"].get<std::string>();
    const std::string own =
        Send(BobToken, "GET", kProtocols + "/start", nullptr, "2").Body["data"]["id"].get<std::string>();
    EXPECT_EQ(Column("SELECT USER_ID AS V FROM TBL_PROTOCOLO_REQUISICOES WHERE ID = '" + admin + "'"), "1");
    EXPECT_EQ(Column("SELECT USER_ID AS V FROM TBL_PROTOCOLO_REQUISICOES WHERE ID = '" + own + "'"),
              std::to_string(BobId));

    const std::string notOwner =
        "Acesso negado: o protocolo não existe ou pertence a outro usuário.";
    Check(BobToken, {
        {"read another's", "GET", kProtocols + "/" + admin, nullptr, 403, notOwner},
        {"forge another's result", "POST", kProtocols + "/",
         {{"id", admin}, {"status", 2}, {"responseContent", "forjado"}}, 403, notOwner},
        {"create one under an id", "POST", kProtocols + "/",
         {{"id", "00000000000000000000000000000001"}, {"status", 2}}, 403, notOwner},
        {"move its own", "POST", kProtocols + "/", {{"id", own}, {"status", 2}}, 200,
         "\"status\":2"},
    });
    Check(Session->Token(),
          {{"the administrator reads another's", "GET", kProtocols + "/" + own, nullptr, 403,
            notOwner, "1"}});
    EXPECT_EQ(Column("SELECT STATUS AS V FROM TBL_PROTOCOLO_REQUISICOES WHERE ID = '" + admin + "'"), "0");
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM TBL_PROTOCOLO_REQUISICOES"
                     " WHERE ID = '00000000000000000000000000000001'"), "0");

    const TReply list = Send(BobToken, "GET", kProtocols, nullptr, "2");
    ASSERT_EQ(list.Status, 200) << list.Text;
    EXPECT_EQ(list.Text.find(admin), std::string::npos) << list.Text;
    EXPECT_NE(list.Text.find(own), std::string::npos) << list.Text;
}

// A save that is refused writes nothing; names that make no login of this system, or that
// another user has in any letter case, are refused on both user resources.
TEST_F(SecurityAccessTest, RefusedUserSavesWriteNothing) {
    const std::string digit = "O nome de usuário 9X é reservado aos servidores do sistema";
    const std::string taken = "Já existe um usuário com o login BOB";
    const std::vector<TCase> cases = {
        {"accented login", "POST", kV1 + "user/", {{"userName", "ÁLVARO"}}, 400,
         "O login ÁLVARO não pode ser usado: use apenas letras sem acento", "1"},
        {"login of a digit", "POST", kV1 + "user/", {{"userName", "9X"}}, 400, digit, "1"},
        {"v2 login of a digit", "POST", kUsersV2,
         {{"userId", 700}, {"userName", "9X"}, {"userDesabilitado", 0}}, 400, digit, "1"},
        {"login of another digit", "POST", kV1 + "user/", {{"userName", "7ABC"}}, 400,
         "O login 7ABC não pode começar com um número", "1"},
        {"the server's own login", "POST", kV1 + "user/", {{"userName", "contabil"}}, 400,
         "O nome de usuário contabil é reservado aos servidores do sistema", "1"},
        {"taken in other letters", "POST", kV1 + "user/", {{"userName", "bob"}}, 400, taken, "1"},
        {"v2 taken", "POST", kUsersV2,
         {{"userId", 701}, {"userName", "Bob"}, {"userDesabilitado", 0}}, 400, taken, "1"},
    };
    Check(Session->Token(), cases);
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM CON_SYS_USERS WHERE UPPER(USER_NAME) IN"
                     " ('9X', '7ABC', 'CONTABIL', 'ÁLVARO') OR USER_ID IN (700, 701)"), "0");
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM CON_SYS_USERS WHERE UPPER(USER_NAME) = 'BOB'"), "1");
}

// Thirty users saved at once all commit with their database rights, and one name sent ten
// times at once (in both letter cases) is stored once, the others refused with the message.
TEST_F(SecurityAccessTest, ConcurrentSavesCommitWholeOrNotAtAll) {
    std::vector<std::future<TReply>> saves;
    for (int i = 0; i < 30; ++i)
        saves.push_back(std::async(std::launch::async, [i] {
            return Send(Session->Token(), "POST", kV1 + "user/",
                        TJson{{"userName", "PARALELO" + std::to_string(i)},
                              {"userPwshash", Md5("senha")},
                              {"userDesabilitado", 0},
                              {"entidades", TJson::array({2})}},
                        "1");
        }));
    std::vector<std::future<TReply>> twins;
    for (int i = 0; i < 10; ++i)
        twins.push_back(std::async(std::launch::async, [i] {
            return Send(Session->Token(), "POST", kV1 + "user/",
                        TJson{{"userName", i % 2 ? "GEMEO" : "gemeo"}, {"userDesabilitado", 0}},
                        "1");
        }));
    for (auto& save : saves) {
        const TReply reply = save.get();
        EXPECT_EQ(reply.Status, 200) << reply.Text;
    }
    int stored = 0;
    for (auto& twin : twins) {
        const TReply reply = twin.get();
        if (reply.Status == 200) {
            ++stored;
        } else {
            EXPECT_EQ(reply.Status, 400);
            EXPECT_NE(reply.Text.find("Já existe um usuário com o login GEMEO"), std::string::npos)
                << reply.Text;
        }
    }
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM CON_SYS_USERS WHERE UPPER(USER_NAME) = 'GEMEO'"), "1");
    EXPECT_EQ(Column("SELECT COUNT(DISTINCT USER_ID) AS V FROM CON_SYS_USERS"
                     " WHERE USER_NAME STARTING WITH 'PARALELO'"), "30");
    // Each one logs in and reads with its database login's rights.
    for (int i : {0, 17, 29}) {
        const std::string token = Login("PARALELO" + std::to_string(i), "senha");
        ASSERT_FALSE(token.empty()) << i;
        const TReply own = Send(token, "GET", kV1 + "entidade/2", nullptr, "2");
        EXPECT_EQ(own.Status, 200) << own.Text;
    }
}

// Password recovery answers a known and an unknown address alike (the service here cannot
// even be reached), and logs the unknown one.
TEST(SecurityRecoveryTest, KnownAndUnknownAddressesAreAnsweredAlike) {
    testing_support::TServerProcess server(
        "ShowLogs=1\nHubUrl=http://127.0.0.1:1\nMailServiceUrl=http://127.0.0.1:" +
        std::to_string(test_ports::FreePort()) +
        "/enviar\nRecoveryWebUrl=https://web.exemplo.gov.br/\n");
    ASSERT_TRUE(server.StartListening({{"TORVANE_ADMIN_LOGIN", testing_support::kAdminLogin},
                                       {"TORVANE_ADMIN_PASSWORD", testing_support::kAdminPassword}}))
        << server.Console();
    {
        TConnectionParams params;
        params.Protocol = TProtocolConnection::pcLocal;
        params.Database = (server.Home / "TORVANE_CONTABIL.FDB").string();
        params.UserName = "SYSDBA";
        params.charSet = "ISO8859_1";
        TDatabase::Create(params)->ExecuteSql(
            "UPDATE CON_SYS_USERS SET EMAIL = 'admin@prefeitura.gov.br' WHERE USER_ID = 1");
    }
    httplib::Client client("127.0.0.1", server.Port);
    client.set_read_timeout(20, 0);
    std::vector<std::pair<int, std::string>> answers;
    for (const char* email : {"admin@prefeitura.gov.br", "ADMIN@prefeitura.gov.br",
                              "ninguem@prefeitura.gov.br"}) {
        auto res = client.Get(kUsersV2 + "/recoveryPass?server=1&entidade=P&email=" + email);
        ASSERT_TRUE(res) << email;
        answers.emplace_back(res->status, res->body);
    }
    for (const auto& answer : answers) {
        EXPECT_EQ(answer.first, 200) << answer.second;
        EXPECT_EQ(answer.second, answers.front().second);
    }
    EXPECT_TRUE(server.WaitConsole("Nenhum usuário habilitado com o e-mail: ninguem@prefeitura.gov.br"))
        << server.Console();
}

}  // namespace security_access_http_tests
