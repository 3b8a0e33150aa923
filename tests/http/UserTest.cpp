#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"
#include "framework/Ascii.hpp"
#include "framework/Digests.hpp"

namespace user_tests {

using TJson = nlohmann::ordered_json;
using testing_support::BasicHeader;

const std::string kUser = "/api/v1/torvane/contabil/user/";
const std::string kUserEntidade = "/api/v1/torvane/contabil/userEntidade/";
const std::string kLogin = "/api/v1/torvane/contabil/user/login";

// What a client sends as "userPwshash": the lower-case hex MD5 of the password.
std::string Hash(const std::string& APassword) {
    return TAscii::Lower(TLibFunctions::Md5(APassword));
}

// No answer carries a password member, at any depth.
bool HasPasswordMember(const TJson& AJson) {
    if (AJson.is_object()) {
        for (auto it = AJson.begin(); it != AJson.end(); ++it)
            if (it.key() == "userPws" || it.key() == "userPwshash" || HasPasswordMember(*it))
                return true;
    } else if (AJson.is_array()) {
        for (const TJson& item : AJson)
            if (HasPasswordMember(item))
                return true;
    }
    return false;
}

std::vector<std::string> Keys(const TJson& AObject) {
    std::vector<std::string> keys;
    for (auto it = AObject.begin(); it != AObject.end(); ++it) keys.push_back(it.key());
    return keys;
}

const std::vector<std::string> kUserKeys = {
    "datacad",           "datamod",     "email",      "gruCodigo",
    "userAnoAtivo",      "userCpf",     "userCrc",    "userDesabilitado",
    "userEntidadeAtiva", "userGrupo",   "userId",     "userName",
    "userNome",          "userPessoal", "userStatus", "usuario"};

class UserTest : public testing_support::TSessionSuite {
protected:
    // The answer, checked to carry no password member.
    static TAnswer Check(const httplib::Result& res) {
        EXPECT_TRUE(res);
        if (!res)
            return {};
        TAnswer answer{res->status, TJson::parse(res->body, nullptr, false)};
        EXPECT_FALSE(HasPasswordMember(answer.Body)) << res->body;
        return answer;
    }
    static TAnswer Get(const std::string& APath, const httplib::Headers& AHeaders = {}) {
        return Check(Session->Client().Get(APath, AHeaders));
    }
    static TAnswer Send(const std::string& AMethod, const std::string& APath,
                        const std::string& ABody) {
        auto client = Session->Client();
        return Check(AMethod == "POST" ? client.Post(APath, ABody, "application/json")
                                       : client.Put(APath, ABody, "application/json"));
    }
    // POSTs a user and gives its new id.
    static int Create(TJson AUser) {
        const TAnswer answer = Send("POST", kUser, AUser.dump());
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"]["userId"].get<int>();
    }
    static TJson Row(int AUserId) {
        auto rows = Session->Database()
                        ->GetDataSet(
                            "SELECT USER_NAME, USER_PWS, USER_PWSHASH, USER_DESABILITADO,"
                            " GRU_CODIGO, USER_GRUPO, USUARIO, DATAMOD, EMAIL"
                            " FROM CON_SYS_USERS WHERE USER_ID = :ID",
                            false)
                        ->addParameter("ID", AUserId)
                        .open()
                        .DataSet();
        if (rows.IsEmpty())
            return nullptr;
        rows.First();
        TJson row = TJson::object();
        for (int i = 0; i < rows.FieldCount(); ++i) {
            const TFieldValue value = rows.Value(i);
            row[rows.FieldDefs()[static_cast<size_t>(i)].Name] =
                value.IsNull() ? TJson() : TJson(value.AsString());
        }
        return row;
    }

};


TEST_F(UserTest, ListFiltersAndPages) {
    for (const char* name : {"LISTA_A", "LISTA_B", "LISTA_C"})
        Create({{"userName", name}, {"userPwshash", Hash(name)}});
    const std::string query = kUser + "?userName=CONTAINING('LISTA_')&orderBy=userId%20desc";
    struct Case {
        const char* page;
        std::vector<std::string> names;
    };
    for (const Case& c : {Case{"1", {"LISTA_C", "LISTA_B"}}, Case{"2", {"LISTA_A"}}}) {
        const TAnswer answer =
            Get(query, {{"KV-Paginate", "true"}, {"offset", "2"}, {"page", c.page}});
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], true);
        const TJson& users = answer.Body["data"]["conSysUsers"];
        std::vector<std::string> names;
        for (const TJson& user : users) names.push_back(user["userName"]);
        EXPECT_EQ(names, c.names) << c.page;
        EXPECT_EQ(Keys(users[0]), kUserKeys);
        EXPECT_EQ(answer.Body["data"]["paginacao"]["total"], "2") << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"]["paginacao"]["totalReg"], "3");
    }
    // Without paging every matching user comes back; no match answers "data" {}.
    EXPECT_EQ(Get(query).Body["data"]["conSysUsers"].size(), 3u);
    const TAnswer none = Get(kUser + "?userName=EQUALS('NINGUEM')");
    EXPECT_EQ(none.Status, 200);
    EXPECT_EQ(none.Body["status"], true);
    EXPECT_EQ(none.Body["data"], TJson::object());
    // The password fields are no filter: the key is skipped as a key that names no field is,
    // so the answer is that of the list without it, whatever the hash.
    const TAnswer probe = Get(kUser + "?userPwshash=EQUALS('" + Hash("LISTA_A") + "')");
    EXPECT_EQ(probe.Status, 200);
    EXPECT_EQ(probe.Body["data"], Get(kUser).Body["data"]);
}

TEST_F(UserTest, OneUserAndItsEntities) {
    const TAnswer admin = Get(kUser + "1");
    ASSERT_EQ(admin.Status, 200) << admin.Body.dump();
    EXPECT_EQ(Keys(admin.Body["data"]), kUserKeys);
    EXPECT_EQ(admin.Body["data"]["userId"], 1);
    EXPECT_EQ(admin.Body["data"]["userName"], "ADMIN");
    EXPECT_EQ(admin.Body["data"]["userEntidadeAtiva"], nullptr);

    // The seeded administrator is linked to entity 1.
    const TAnswer full = Get(kUserEntidade + "1");
    ASSERT_EQ(full.Status, 200) << full.Body.dump();
    std::vector<std::string> keys = kUserKeys;
    keys.push_back("entidades");
    EXPECT_EQ(Keys(full.Body["data"]), keys);
    const TJson& links = full.Body["data"]["entidades"];
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(Keys(links[0]), (std::vector<std::string>{"codUsuario", "datamod", "entCodigo",
                                                        "usuario", "entNome"}));
    EXPECT_EQ(links[0]["codUsuario"], 1);
    EXPECT_EQ(links[0]["entCodigo"], 1);
    EXPECT_EQ(links[0]["entNome"], "ENTIDADE");

    // A user without links has an empty array.
    const int id = Create({{"userName", "SEM_VINCULO"}});
    const TAnswer bare = Get(kUserEntidade + std::to_string(id));
    ASSERT_EQ(bare.Status, 200) << bare.Body.dump();
    EXPECT_EQ(bare.Body["data"]["entidades"], TJson::array());
}

TEST_F(UserTest, InsertTakesTheNextNumberAndStoresTheSavedValues) {
    const int first = Create({{"userName", "NOVO_1"}});
    const TAnswer answer = Send("POST", kUser,
                                TJson{{"userId", 7},
                                      {"userName", "NOVO_2"},
                                      {"gruCodigo", 0},
                                      {"userGrupo", 1},
                                      {"userPwshash", Hash("x")},
                                      {"email", "novo@exemplo.com.br"},
                                      {"datacad", "05/03/2024"}}
                                    .dump());
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(answer.Body["status"], true);
    const TJson& saved = answer.Body["data"];
    EXPECT_EQ(saved["userId"], first + 1) << "the body's userId is not used by an insert";
    EXPECT_EQ(saved["userName"], "NOVO_2");
    EXPECT_EQ(saved["userDesabilitado"], 0);
    EXPECT_EQ(saved["datacad"], "2024-03-05T00:00:00.000Z");

    EXPECT_EQ(Get(kUser + std::to_string(first + 1)).Body["data"]["datacad"],
              "2024-03-05T00:00:00.000Z");
    const TJson row = Row(first + 1);
    EXPECT_EQ(row["USER_NAME"], "NOVO_2");
    EXPECT_EQ(row["USER_PWSHASH"], Hash("x"));
    EXPECT_EQ(row["USER_PWS"], nullptr);
    EXPECT_EQ(row["USER_DESABILITADO"], "0");
    EXPECT_EQ(row["GRU_CODIGO"], nullptr) << "a group 0 is stored as null";
    EXPECT_EQ(row["USER_GRUPO"], "1");
    EXPECT_EQ(row["USUARIO"], "1") << "the user of the request's context";
    EXPECT_NE(row["DATAMOD"], nullptr);
    EXPECT_EQ(row["EMAIL"], "novo@exemplo.com.br");
}

TEST_F(UserTest, UpdateKeepsAnOmittedPasswordAndInsertsAnUnknownId) {
    const int id = Create({{"userName", "MUDA"},
                           {"userPws", "p"},
                           {"userPwshash", Hash("p")},
                           {"email", "muda@exemplo.com.br"}});
    const TAnswer updated = Send(
        "PUT", kUser, TJson{{"userId", id}, {"userName", "MUDOU"}, {"userDesabilitado", 1}}.dump());
    ASSERT_EQ(updated.Status, 200) << updated.Body.dump();
    EXPECT_EQ(updated.Body["data"]["userId"], id);
    TJson row = Row(id);
    EXPECT_EQ(row["USER_NAME"], "MUDOU");
    EXPECT_EQ(row["USER_PWS"], "p");
    EXPECT_EQ(row["USER_PWSHASH"], Hash("p"));
    EXPECT_EQ(row["USER_DESABILITADO"], "1");
    EXPECT_EQ(row["EMAIL"], nullptr) << "members the body lacks are saved empty";

    const TAnswer inserted =
        Send("PUT", kUser, TJson{{"userId", 5000}, {"userName", "COM_ID"}}.dump());
    ASSERT_EQ(inserted.Status, 200) << inserted.Body.dump();
    EXPECT_EQ(inserted.Body["data"]["userId"], 5000);
    EXPECT_EQ(Row(5000)["USER_NAME"], "COM_ID");
}

TEST_F(UserTest, FailuresAnswerTheRoutesTexts) {
    struct Case {
        const char* name;
        std::string method;
        std::string path;
        std::string body;
        int status;
        std::string data;
    };
    const std::string read = "Falha ao requisitar o Usuário";
    const Case cases[] = {
        {"missing user", "GET", kUser + "999999", "", 400, read},
        {"id not a number", "GET", kUser + "12abc", "", 400, read},
        {"entities of an id not a number", "GET", kUserEntidade + "x", "", 400, read},
        {"insert without a record", "POST", kUser, "[]", 400, "Falha ao Cadastrar o Usuário"},
        {"insert with a bad value", "POST", kUser, R"({"userId":"sete"})", 400,
         "Falha ao Cadastrar o Usuário"},
        {"update without a record", "PUT", kUser, "", 400, "Falha ao Atualizar o Usuário"},
        {"login without a name", "POST", kLogin, R"({"userPwshash":"x"})", 400, read},
    };
    for (const Case& c : cases) {
        const TAnswer answer = c.method == "GET" ? Get(c.path) : Send(c.method, c.path, c.body);
        EXPECT_EQ(answer.Status, c.status) << c.name << ": " << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], false) << c.name;
        EXPECT_EQ(answer.Body["data"], c.data) << c.name;
        EXPECT_FALSE(answer.Body["error"].get<std::string>().empty()) << c.name;
    }
    // An id naming no user has an answer of its own on the entities route.
    const TAnswer invalid = Get(kUserEntidade + "999999");
    EXPECT_EQ(invalid.Status, 400);
    EXPECT_EQ(invalid.Body["data"], "Usuário inválido");
    EXPECT_EQ(invalid.Body["error"], "");
}

// A user's group is one that exists: a new user or a change naming another code is refused
// with the member's message and nothing is written; a group saved first is taken.
TEST_F(UserTest, TheGroupOfAUserIsAStoredGroup) {
    const int id = Create({{"userName", "AGRUPADO"}, {"userPws", "p"}, {"userPwshash", Hash("p")}});
    const TAnswer group = Send("POST", "/api/v1/torvane/contabil/grupo/usuario/",
                               TJson{{"gruCodigo", 0}, {"gruNome", "Tesouraria"}}.dump());
    ASSERT_EQ(group.Status, 200) << group.Body.dump();
    const int stored = group.Body["data"]["gruCodigo"];
    const int missing = stored + 50;
    const TJson refused = TJson::array(
        {{{"path", "gruCodigo"},
          {"message", "O grupo de usuários " + std::to_string(missing) + " não está cadastrado."}}});
    struct TCase {
        const char* Name;
        std::string Method;
        TJson Body;
        TJson Refusal;  // null: saved
    };
    const TCase cases[] = {
        {"new user, no such group", "POST", {{"userName", "SEMGRUPO"}, {"gruCodigo", missing}},
         refused},
        {"change to no such group", "PUT",
         {{"userId", id}, {"userName", "AGRUPADO"}, {"gruCodigo", missing}}, refused},
        {"change to a stored group", "PUT",
         {{"userId", id}, {"userName", "AGRUPADO"}, {"gruCodigo", stored}}, nullptr},
        {"no group", "POST", {{"userName", "AVULSO"}, {"gruCodigo", 0}}, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Send(c.Method, kUser, c.Body.dump());
        if (c.Refusal.is_null()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            continue;
        }
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"], c.Refusal) << answer.Body.dump();
    }
    EXPECT_EQ(Row(id)["GRU_CODIGO"], std::to_string(stored));
    EXPECT_EQ(Session->Database()
                  ->GetValueFromSql("SELECT COUNT(*) N FROM CON_SYS_USERS WHERE USER_NAME = 'SEMGRUPO'")
                      ["N"]
                  .AsInteger(),
              0);
}

// The generic resource of the users' table keeps the same rule with the same message: a new user
// or a change naming a group that does not exist is refused and writes nothing; a stored group,
// the group the user already has and no group are taken.
TEST_F(UserTest, TheGenericUserResourceTakesOnlyAStoredGroup) {
    const std::string generic = "/api/v2/torvane/contabil/con_sys_users";
    const TAnswer group = Send("POST", "/api/v1/torvane/contabil/grupo/usuario/",
                               TJson{{"gruCodigo", 0}, {"gruNome", "Contabilidade"}}.dump());
    ASSERT_EQ(group.Status, 200) << group.Body.dump();
    const int stored = group.Body["data"]["gruCodigo"];
    const int missing = stored + 70;
    const int id = Create({{"userName", "GENERICO"}, {"gruCodigo", stored}});
    const std::string refusal =
        "O grupo de usuários " + std::to_string(missing) + " não está cadastrado.";
    struct TCase {
        const char* Name;
        TJson Body;
        bool Saved;
    };
    const TCase cases[] = {
        {"new user, no such group",
         {{"userId", 7301}, {"userName", "SEMGRUPOV2"}, {"userDesabilitado", 0},
          {"gruCodigo", missing}},
         false},
        {"change to no such group",
         {{"userId", id}, {"userName", "GENERICO"}, {"userDesabilitado", 0},
          {"gruCodigo", missing}},
         false},
        {"the group it has", {{"userId", id}, {"userName", "GENERICO"}, {"userDesabilitado", 0},
                              {"gruCodigo", stored}},
         true},
        {"new user, a stored group",
         {{"userId", 7302}, {"userName", "COMGRUPOV2"}, {"userDesabilitado", 0},
          {"gruCodigo", stored}},
         true},
        {"new user, no group",
         {{"userId", 7303}, {"userName", "AVULSOV2"}, {"userDesabilitado", 0}, {"gruCodigo", 0}},
         true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Send("POST", generic, c.Body.dump());
        if (c.Saved) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            continue;
        }
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"],
                  TJson::array({{{"path", "gruCodigo"}, {"message", refusal}}}))
            << answer.Body.dump();
    }
    EXPECT_EQ(Row(id)["GRU_CODIGO"], std::to_string(stored));
    EXPECT_EQ(Row(7301), nullptr);
    EXPECT_EQ(Row(7302)["GRU_CODIGO"], std::to_string(stored));
    EXPECT_FALSE(Row(7303).is_null());
}

TEST_F(UserTest, AUserCreatedHereLogsIn) {
    const int id = Create({{"userName", "MARIA"},
                           {"userPwshash", Hash("senha da maria")},
                           {"userNome", "Maria da Silva"}});
    auto client = httplib::Client("127.0.0.1", Session->Server().Port);
    auto login = client.Get("/api/v1/torvane/auth",
                            {{"Authorization", BasicHeader("maria", "senha da maria")}});
    ASSERT_TRUE(login);
    ASSERT_EQ(login->status, 201) << login->body;
    // Her token opens her own connection: saving her granted her login the role.
    const std::string token = TJson::parse(login->body)["data"]["token"];
    client.set_bearer_token_auth(token);
    auto own = client.Get(kUser + std::to_string(id));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->status, 200) << own->body;
    EXPECT_EQ(TJson::parse(own->body)["data"]["userNome"], "Maria da Silva");
    EXPECT_EQ(
        client
            .Get("/api/v1/torvane/auth", {{"Authorization", BasicHeader("maria", "outra senha")}})
            ->status,
        401);

    // The login data: name and hash exactly as stored.
    const TAnswer data =
        Send("POST", kLogin,
             TJson{{"userName", "MARIA"}, {"userPwshash", Hash("senha da maria")}}.dump());
    ASSERT_EQ(data.Status, 200) << data.Body.dump();
    EXPECT_EQ(data.Body["data"]["userId"], id);
    EXPECT_EQ(data.Body["data"]["entidades"], TJson::array());
    for (const TJson& wrong :
         {TJson{{"userName", "maria"}, {"userPwshash", Hash("senha da maria")}},
          TJson{{"userName", "MARIA"}, {"userPwshash", TAscii::Upper(Hash("senha da maria"))}}}) {
        const TAnswer refused = Send("POST", kLogin, wrong.dump());
        EXPECT_EQ(refused.Status, 401) << wrong.dump();
        EXPECT_EQ(refused.Body["error"], "Usuário ou Senha inválidos");
    }

    // Disabled through the API, she can no longer log in.
    ASSERT_EQ(Send("PUT", kUser,
                   TJson{{"userId", id}, {"userName", "MARIA"}, {"userDesabilitado", 1}}.dump())
                  .Status,
              200);
    EXPECT_EQ(client
                  .Get("/api/v1/torvane/auth",
                       {{"Authorization", BasicHeader("maria", "senha da maria")}})
                  ->status,
              401);
}

}  // namespace user_tests
