// What a hostile user tries with the entity header, the e-Sfinge configuration, the files of
// other users' protocols and the cheque printer's device, and a save into a database file that
// was deleted under the running server: each refused, and a read-back shows nothing was written
// or served.
#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"
#include "framework/Base64.hpp"

namespace access_hardening_tests {

using TJson = nlohmann::json;
using testing_support::PasswordHash;

// This prefix ends in a slash and takes a route name after it; the next one has no slash, so that
// a query can follow directly.
const std::string kV1 = "/api/v1/torvane/contabil/";
const std::string kEsfinge = "/api/v2/torvane/esfinge/config";
const std::string kNoEntity =
    "Informe a entidade da requisição: o cabeçalho entidade não foi enviado.";
const std::string kBadEntity =
    "Entidade inválida no cabeçalho entidade: informe o código de uma única entidade, um número "
    "inteiro maior que zero.";

// One request: the header "entidade" is left out when Entity is "-".
struct TCase {
    // Shown through SCOPED_TRACE when the case fails, so it should tell the case from the others
    // of its list.
    std::string Name;
    std::string Method;
    std::string Path;
    // A null body is sent as empty text by POST and PUT; GET and DELETE send none whatever stands
    // here.
    TJson Body;
    std::string Entity;
    int Status;
    // A fragment of the answer's JSON dump, not of one member, so quotes and colons are written as
    // JSON has them, as in "status":true with its quotes.
    std::string Text;
};

// The tests share one server, one database and three ordinary users: BOB linked to entity 2, CAROL
// to entity 1 and SOLTO to none. Session->Token() plays the administrator. Rows left by one test
// are seen by the next ones, so a test that needs an empty table depends on the earlier tests
// cleaning up.
class AccessHardeningTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // Entity 2 has to be stored before BOB, whose link names it.
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, ENT_TIPO_ENTIDADE, IMPORTACAO,"
            " FILTRO_ENTIDADES_MARCADO, USUARIO, DATAMOD) VALUES (2, 'CAMARA', 2, 'N', 'S', 0,"
            " CURRENT_DATE)");
        BobId = NewUser("BOB", "senha do bob", TJson::array({{{"entCodigo", 2}}}));
        BobToken = Login("BOB", "senha do bob");
        CarolId = NewUser("CAROL", "senha da carol", TJson::array({{{"entCodigo", 1}}}));
        CarolToken = Login("CAROL", "senha da carol");
        NoneId = NewUser("SOLTO", "senha do solto", TJson::array());
        NoneToken = Login("SOLTO", "senha do solto");
        // Login gives an empty text on failure. Stopping here with the server's console spares
        // every test a refusal that would look like a finding of its own.
        ASSERT_FALSE(BobToken.empty() || NoneToken.empty() || CarolToken.empty())
            << Session->Server().Console();
    }

    // Saves a user as the administrator and returns its id, or 0 when the answer carries none. The
    // password goes out hashed, while Login later sends the plain one in a Basic header. The group
    // is saved again on each call, which must keep answering 200.
    static int NewUser(const std::string& AName, const std::string& APassword,
                       const TJson& AEntities, const TJson& AExtra = TJson::object()) {
        // The ordinary users' group the user joins (a user names only a stored group).
        EXPECT_EQ(Send(Session->Token(), "PUT", kV1 + "grupo/usuario/",
                       TJson{{"gruCodigo", 2}, {"gruNome", "USUÁRIOS"}}, "1")
                      .Status,
                  200);
        TJson user = {{"userName", AName},
                      {"userNome", AName},
                      {"userPwshash", PasswordHash(APassword)},
                      {"gruCodigo", 2},
                      {"userGrupo", 2},
                      {"userDesabilitado", 0},
                      {"entidades", AEntities}};
        // Members of AExtra are added to the user and replace those of the same name; DAVI gets a
        // CPF and an e-mail this way.
        user.update(AExtra);
        const TAnswer saved = Send(Session->Token(), "POST", kV1 + "user/", user, "1");
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
        return saved.Body["data"].value("userId", 0);
    }

    // Only a 201 counts as a login. No connection and any other status both give an empty token.
    static std::string Login(const std::string& ALogin, const std::string& APassword) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        auto res = client.Get("/api/v1/torvane/auth",
                              {{"Authorization", testing_support::BasicHeader(ALogin, APassword)}});
        if (!res || res->status != 201)
            return {};
        return TJson::parse(res->body)["data"]["token"].get<std::string>();
    }

    // Makes a client for each call, so that the threads of AUsersJobsRunAFewAtATime can send at
    // the same moment without sharing a connection.
    static TAnswer Send(const std::string& AToken, const std::string& AMethod,
                        const std::string& APath, const TJson& ABody, const std::string& AEntity) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(30, 0);
        client.set_bearer_token_auth(AToken);
        httplib::Headers headers = {{"exercicio", "2024"}, {"competencia", "1"}};
        // Any text but the dash goes out exactly as given, blanks and signs included, because the
        // malformed codes are themselves the cases under test.
        if (AEntity != "-")
            headers.emplace("entidade", AEntity);
        const std::string body = ABody.is_null() ? std::string() : ABody.dump();
        // A method other than GET, DELETE or PUT is sent as POST, so a misspelt method in a case
        // does not fail by itself.
        return Answer(AMethod == "GET"      ? client.Get(APath, headers)
                      : AMethod == "DELETE" ? client.Delete(APath, headers)
                      : AMethod == "PUT"    ? client.Put(APath, headers, body, "application/json")
                                            : client.Post(APath, headers, body, "application/json"));
    }

    // Sends the cases in their order, one after the other, and goes on after a failure. Lists can
    // rely on that order, as the stop, start and stop of the Guardian do.
    static void Check(const std::string& AToken, const std::vector<TCase>& ACases) {
        for (const TCase& c : ACases) {
            SCOPED_TRACE(c.Name);
            const TAnswer answer = Send(AToken, c.Method, c.Path, c.Body, c.Entity);
            EXPECT_EQ(answer.Status, c.Status) << answer.Body.dump();
            // The dump replaces invalid UTF-8 instead of throwing, and leaves accented letters
            // unescaped so that the Portuguese messages can be found as they are written.
            EXPECT_NE(answer.Body.dump(-1, ' ', false, TJson::error_handler_t::replace).find(c.Text),
                      std::string::npos)
                << answer.Body.dump();
        }
    }

    // The query must name its single result column V. The value comes back as text, which is why
    // counts are compared with "0" or "1" in quotes.
    static std::string Column(const std::string& ASql) {
        return Session->Database()->GetValueFromSql(ASql)["V"].AsString();
    }

    // Static because gtest makes a new fixture object for each test, while these values are set
    // once in SetUpTestSuite.
    inline static int CarolId = 0;
    inline static std::string CarolToken;
    inline static int BobId = 0;
    inline static int NoneId = 0;
    inline static std::string BobToken;
    inline static std::string NoneToken;
};

// No header, 0, a text, a list, a sign: no entity is a free pass, for the administrator either;
// the links still come first, and the routes that act on no entity stay open.
TEST_F(AccessHardeningTest, TheEntityHeaderIsOnePlainCode) {
    const std::string nature = kV1 + "naturezalei/";
    // The description is used nowhere else, so the count at the end shows whether the refused POST
    // stored it.
    const TJson law = {{"descricao", "Natureza intrusa"}};
    // SOLTO has no link at all, which separates the two checks: a missing or malformed header
    // answers 400, and only a well-formed code such as 1 comes to be refused with 403 for the
    // missing link.
    Check(NoneToken, {
        {"creditors without entity", "GET", kV1 + "credor/", nullptr, "-", 400, kNoEntity},
        {"creditors of entity 0", "GET", kV1 + "credor/", nullptr, "0", 400, kBadEntity},
        {"creditors of abc", "GET", kV1 + "credor/", nullptr, "abc", 400, kBadEntity},
        {"the user list", "GET", kV1 + "user/", nullptr, "-", 400, kNoEntity},
        {"the e-Sfinge configuration", "GET", kEsfinge, nullptr, "-", 400, kNoEntity},
        {"a shared register", "POST", nature, law, "-", 400, kNoEntity},
        {"a print", "POST", kV1 + "print/", TJson{{"tagRelatorio", 1}}, "0", 400, kBadEntity},
        {"another entity still 403", "GET", kV1 + "credor/", nullptr, "1", 403,
         "Acesso negado: o usuário não está vinculado à entidade 1."},
    });
    // The link check joins the digits of "1, 2" and looks for entity 12, which BOB does not have,
    // hence 403 and not 400. Blanks around a single code are accepted, as " 2 " shows, and the
    // routes a user needs before choosing an entity work without the header.
    Check(BobToken, {
        {"a list read as 12", "GET", kV1 + "credor/", nullptr, "1, 2", 403,
         "Acesso negado: o usuário não está vinculado à entidade 12."},
        {"a negative code", "GET", kV1 + "credor/", nullptr, "-2", 400, kBadEntity},
        {"own profile needs none", "GET", kV1 + "user/" + std::to_string(BobId), nullptr, "-",
         200, "\"userName\":\"BOB\""},
        {"own entities to choose", "GET", kV1 + "entidadeByUser/?codUser=" + std::to_string(BobId),
         nullptr, "-", 200, "CAMARA"},
        {"own entity", "GET", kV1 + "credor/", nullptr, " 2 ", 200, "\"status\":true"},
    });
    // No link refuses the administrator, so the same "1, 2" that gave BOB a 403 ends here in the
    // 400 for a malformed code. An unknown path answers 404 even without the header, so the
    // missing entity does not hide a wrong address.
    Check(Session->Token(), {
        {"administrator without entity", "GET", kV1 + "credor/", nullptr, "-", 400, kNoEntity},
        {"administrator with a list", "GET", kV1 + "credor/", nullptr, "1, 2", 400, kBadEntity},
        {"administrator with a sign", "GET", kV1 + "credor/", nullptr, "+1", 400, kBadEntity},
        {"a path without a route", "GET", kV1 + "naoexiste/", nullptr, "-", 404,
         "Rota não encontrada"},
    });
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM TI_NATUREZA_LEI WHERE DESCRICAO = 'Natureza intrusa'"),
              "0");
    // The whole table is counted, so this holds only while no earlier test has left a protocol
    // behind. It shows that the refused print opened none.
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM TBL_PROTOCOLO_REQUISICOES"), "0");
}

// The tokens are saved and used, never answered; only administrators change or delete the
// configuration, and a save that leaves them out keeps them.
TEST_F(AccessHardeningTest, TheESfingeTokensStaySecretAndTheConfigurationIsTheAdministrators) {
    // Both tokens contain the same word, so one search finds a leak of either.
    const TJson row = {{"codUg", 7777}, {"nome", "Sete"}, {"tokenHomologacao", "H-SEGREDO"},
                       {"tokenProducao", "P-SEGREDO"}};
    const TAnswer saved = Send(Session->Token(), "POST", kEsfinge, row, "1");
    // Fatal, because without the stored row the later searches for the tokens would find nothing
    // and pass for the wrong reason.
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string answered = saved.Body.dump();
    const TAnswer listed = Send(Session->Token(), "GET", kEsfinge + "?codUg=7777", nullptr, "1");
    ASSERT_EQ(listed.Status, 200) << listed.Body.dump();
    // The member names are searched too: an answer that blanked the values but still carried the
    // members would fail.
    for (const std::string& shown : {answered, listed.Body.dump()}) {
        EXPECT_EQ(shown.find("SEGREDO"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("tokenProducao"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("tokenHomologacao"), std::string::npos) << shown;
    }
    // Shows that the list really held the row; an empty list would also be free of tokens.
    EXPECT_EQ(listed.Body["data"]["modelArray"][0]["nome"], "Sete") << listed.Body.dump();

    // BOB sends entity 2, his own, so the refusals come from his role and not from a missing link.
    // Reading the list stays open to him.
    Check(BobToken, {
        {"a save", "POST", kEsfinge,
         TJson{{"codUg", 7777}, {"nome", "Tomada"}, {"tokenHomologacao", "X"},
               {"tokenProducao", "X"}},
         "2", 403, "Acesso negado: somente administradores podem alterar a configuração do e-Sfinge."},
        {"a delete", "DELETE", kEsfinge + "?codUg=7777", nullptr, "2", 403,
         "Acesso negado: somente administradores podem excluir a configuração do e-Sfinge."},
        {"the list shows no token", "GET", kEsfinge + "?codUg=7777", nullptr, "2", 200, "Sete"},
    });
    // Renamed by the administrator without the tokens: they stay as saved.
    const TAnswer renamed =
        Send(Session->Token(), "POST", kEsfinge, TJson{{"codUg", 7777}, {"nome", "Sete B"}}, "1");
    ASSERT_EQ(renamed.Status, 200) << renamed.Body.dump();
    // Read from the database, since the answers leave the tokens out. The joined text checks three
    // things at once: the new name was stored, both tokens were kept, and BOB's "Tomada" and "X"
    // never arrived.
    EXPECT_EQ(Column("SELECT NOME || '|' || TOKEN_HOMOLOGACAO || '|' || TOKEN_PRODUCAO AS V"
                     " FROM ESFINGE_CONFIG WHERE COD_UG = 7777"),
              "Sete B|H-SEGREDO|P-SEGREDO");
    // The server's console must not show the tokens either, although it has handled them in the
    // requests above.
    EXPECT_EQ(Session->Server().Console().find("SEGREDO"), std::string::npos);
    // This server names no address of the service: the login says which setting is missing.
    const TAnswer login = Send(Session->Token(), "GET", "/api/v2/torvane/esfinge/auth/7777",
                               nullptr, "1");
    // Only the message is checked; the status is printed for a failure but not fixed by the test.
    EXPECT_NE(login.Body.dump().find("O endereço do serviço e-Sfinge não está configurado: "
                                     "informe EsfingeUrlProducao no Vuvivova.ini."),
              std::string::npos)
        << login.Status << " " << login.Body.dump();
}

// The bank accounts of entity 2 are not CAROL's (entity 1): no list, cash route or detail shows
// them, and no balance route reads entity 2 for her; the database's cash account and entity
// 1's accounts stay in her cash list, and the administrator still sees entity 2's accounts.
TEST_F(AccessHardeningTest, AnotherEntitysBankAccountsAreNotListed) {
    // Opens an account as the administrator under the entity that owns it and returns its code as
    // text, ready to be joined to a path. The account number carries the entity, giving 7700-1 and
    // 7700-2, so the two differ.
    const auto account = [](int AEntity, const std::string& ADescription) {
        const TJson body = {{"cocDescricao", ADescription}, {"banCodigo", 1},
                            {"cocAgencia", "1234"},         {"contaUnidadegestora", "N"},
                            {"cocConta", "7700-" + std::to_string(AEntity)},
                            {"cocInicioControle", "02/01/2024"},
                            {"cocTipoconta", "1"},          {"entCodigo", AEntity}};
        const TAnswer saved =
            Send(Session->Token(), "POST", kV1 + "contacorrente/", body, std::to_string(AEntity));
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
        return std::to_string(saved.Body["data"].value("cocCodigo", -1));
    };
    const std::string own = account(1, "Conta da prefeitura");
    const std::string other = account(2, "Conta da camara");
    // Code 0 is the cash account. It is saved under entity 1 here, and CAROL's cash list below
    // must show it beside her own account.
    ASSERT_EQ(Send(Session->Token(), "POST", kV1 + "contacorrente/contaCaixa",
                   TJson{{"cocCodigo", 0}, {"entCodigo", 1}}, "1")
                  .Status,
              200);
    // Collects the account codes of an answer. When "data" is missing or is not an object, the
    // result is an empty list, so the caller's check fails or passes on the codes and no exception
    // ends the test.
    const auto codes = [](const TAnswer& AAnswer) {
        std::vector<std::string> found;
        const TJson& data = AAnswer.Body.value("data", TJson::object());
        const TJson rows = data.is_object() ? data.value("conContaCorrentes", TJson::array())
                                            : TJson::array();
        for (const TJson& row : rows) found.push_back(std::to_string(row.value("cocCodigo", -1)));
        return found;
    };
    const auto contains = [](const std::vector<std::string>& AList, const std::string& ACode) {
        return std::find(AList.begin(), AList.end(), ACode) != AList.end();
    };
    // Two of the paths name entity 2's account in the query: asking for it directly must show no
    // more than the plain list does.
    for (const std::string& path : std::vector<std::string>{
             "contacorrente/contaCaixa", "contacorrente/contaCaixa?cocCodigo=" + other,
          "contacorrente/?cocCodigo=" + other, "contacorrente/encerrarconta"}) {
        SCOPED_TRACE(path);
        const TAnswer listed = Send(CarolToken, "GET", kV1 + path, nullptr, "1");
        EXPECT_EQ(listed.Status, 200) << listed.Body.dump();
        EXPECT_FALSE(contains(codes(listed), other)) << listed.Body.dump();
        // The description is searched in the whole answer, which also covers places outside the
        // array that codes reads.
        EXPECT_EQ(listed.Body.dump().find("Conta da camara"), std::string::npos);
    }
    const TAnswer cash = Send(CarolToken, "GET", kV1 + "contacorrente/contaCaixa", nullptr, "1");
    // The counterpart of the loop above: lists that were simply empty would pass there but fail
    // here.
    EXPECT_TRUE(contains(codes(cash), "0") && contains(codes(cash), own)) << cash.Body.dump();

    const std::string notFound = "Conta Corrente não localizado.";
    const std::string denied2 = "Acesso negado: o usuário não está vinculado à entidade 2.";
    // CAROL's header names her own entity in each case. Asking for an account by its code answers
    // 400 as not found, while a request that itself names entity 2 answers 403. One entity she
    // lacks is enough, as in the path's "1,2", and it is also found inside a row of "fontes".
    Check(CarolToken, {
        {"cash detail of entity 2's account", "GET",
         kV1 + "contacorrente/contaCaixa/detalhe/?cocCodigo=" + other, nullptr, "1", 400, notFound},
        {"detail of entity 2's account", "GET", kV1 + "contacorrente/detalhe/?cocCodigo=" + other,
         nullptr, "1", 400, notFound},
        {"closed detail of entity 2's account", "GET",
         kV1 + "contacorrente/encerrarconta/detalhe/?cocCodigo=" + other, nullptr, "1", 400,
         notFound},
        {"cash detail of the cash account", "GET",
         kV1 + "contacorrente/contaCaixa/detalhe/?cocCodigo=0", nullptr, "1", 200, "CAIXA"},
        {"balances of entities 1 and 2", "GET",
         kV1 + "contacorrente/saldocontabil/" + other + "/" + other + "/0/1/0/1,2?data=31/01/2024",
         nullptr, "1", 403, denied2},
        {"balance of a source of entity 2", "GET",
         kV1 + "contacorrente/fonte/saldocontacorrente?iduso=1&fonte=500&desdobramento=0"
               "&cocCodigo=" + other + "&entCodigo=2",
         nullptr, "1", 403, denied2},
        {"a cash source of entity 2", "POST", kV1 + "contacorrente/contaCaixa",
         TJson{{"cocCodigo", 0},
               {"fontes", TJson::array({{{"exeAno", 2024}, {"entCodigo", 2}, {"fonteIduso", 1},
                                         {"fonteRecursos", 500}, {"desdobramentoFonte", 1},
                                         {"ativo", "S"}}})}},
         "1", 403, denied2},
    });
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM CON_CONTA_CORRENTE_FONTE WHERE ENT_CODIGO = 2"),
              "0");
    const TAnswer owner =
        Send(Session->Token(), "GET", kV1 + "contacorrente/contaCaixa?cocCodigo=" + other, nullptr, "2");
    // The administrator gets the account from the same route, so its absence from CAROL's lists is
    // due to her links and not to a failed save.
    EXPECT_TRUE(contains(codes(owner), other)) << owner.Body.dump();
}

// A protocol's file is its owner's and the administrators'; a file no protocol names is served
// as before.
TEST_F(AccessHardeningTest, AProtocolsFileIsServedToItsOwnerOnly) {
    // The files are written straight into the server's folder and tied to their owners by rows
    // inserted below, so no print has to run for this test.
    const auto files = Session->Server().Home / "Files";
    std::filesystem::create_directories(files);
    // Each file has a text of its own, so the body of an answer shows which one was served.
    std::ofstream(files / "rel-admin.pdf") << "%PDF do administrador";
    std::ofstream(files / "rel-bob.pdf") << "%PDF do bob";
    std::ofstream(files / "avulso.txt") << "sem protocolo";
    // USER_ID 1 stands for the administrator here. The ids start with "AH" so that the cleanup at
    // the end can select these rows alone.
    Session->Database()->ExecuteSql(
        "INSERT INTO TBL_PROTOCOLO_REQUISICOES (ID, STATUS, USER_ID, RESPONSE_CONTENT)"
        " VALUES ('AH000000000000000000000000000001', 2, 1, 'rel-admin.pdf')");
    // BOB's id is known only at run time and is therefore passed as a parameter.
    Session->Database()->ExecuteSql(
        "INSERT INTO TBL_PROTOCOLO_REQUISICOES (ID, STATUS, USER_ID, RESPONSE_CONTENT)"
        " VALUES ('AH000000000000000000000000000002', 2, ?, 'rel-bob.pdf')",
        {BobId});
    // This route takes the token and the file name, in Base64, from the query; the request sends
    // neither an Authorization nor an entity header.
    const auto get = [](const std::string& AToken, const std::string& AName) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        return client.Get("/api/v1/torvane/getFile?token=" + AToken +
                          "&arquivo=" + TLibFunctions::EncodeBase64(AName));
    };
    // The refused and the served cases use the same two files, so each refusal is matched by a
    // request that does get the content.
    const struct {
        std::string Name;
        std::string Token;
        std::string File;
        int Status;
        std::string Body;
    } cases[] = {
        {"another user's print", BobToken, "rel-admin.pdf", 403,
         "Acesso negado: o arquivo é o resultado de um protocolo de outro usuário."},
        {"a user of no entity", NoneToken, "rel-bob.pdf", 403, "Acesso negado"},
        {"its owner", BobToken, "rel-bob.pdf", 200, "%PDF do bob"},
        {"an administrator", Session->Token(), "rel-bob.pdf", 200, "%PDF do bob"},
        {"the administrator's own", Session->Token(), "rel-admin.pdf", 200, "%PDF do administrador"},
        {"a file of no protocol", NoneToken, "avulso.txt", 200, "sem protocolo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto res = get(c.Token, c.File);
        // Fatal, since a failed connection leaves no response to read from.
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.Status) << res->body;
        EXPECT_NE(res->body.find(c.Body), std::string::npos) << res->body;
        // A refusal must not carry any of the content along with its message. Both protected files
        // start with "%PDF", so one search covers them.
        if (c.Status != 200) {
            EXPECT_EQ(res->body.find("%PDF"), std::string::npos) << res->body;
        }
    }
    // Needed by APrintNamesOnlyTheUsersEntities, which later expects the protocol table to be
    // empty.
    Session->Database()->ExecuteSql(
        "DELETE FROM TBL_PROTOCOLO_REQUISICOES WHERE ID STARTING WITH 'AH'");
}

// Entity 2's organ, appropriation and debt movement, entered by the administrator under entity 2:
// CAROL (entity 1) neither writes nor deletes them, by their ids or by naming entity 2 in a body
// or a query, whatever her header says; the rows are still there for the administrator.
TEST_F(AccessHardeningTest, AnotherEntitysRegistersAreNeitherWrittenNorDeleted) {
    // The organ comes first because the appropriation below carries its id in "idOrgao".
    const TAnswer organ = Send(Session->Token(), "POST", kV1 + "orgaounidade/",
                               {{"orgCodigo", 0}, {"exeAno", 2024}, {"entCodigo", 2},
                                {"orgOrgao", "05"}, {"orgUnidade", "01"},
                                {"orgDescricao", "Secretaria da camara"}},
                               "2");
    ASSERT_EQ(organ.Status, 200) << organ.Body.dump();
    const TAnswer nature = Send(Session->Token(), "GET",
                                kV1 + "pesquisas/naturezadespesa/?codigoFormatado=3.3.90.30.00",
                                nullptr, "2");
    // Fatal, because the appropriation takes its "catCodreduzido" from the first row of this
    // answer. The code searched, 3.3.90.30.00, is the one spelt out again in "desC1" to "desC5".
    ASSERT_EQ(nature.Status, 200) << nature.Body.dump();
    TJson appropriation = {
        {"exeAno", 2024}, {"entCodigo", 2}, {"desCodreduzido", 71},
        {"catCodreduzido", nature.Body["data"]["tiCategoriaViewArray"][0]["catCodreduzido"]},
        {"desOrgao", "05"}, {"desUnidade", "01"}, {"desFuncao", "01"}, {"desSubfuncao", "031"},
        {"desPrograma", "0001"}, {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"},
        {"desC3", "90"}, {"desC4", "30"}, {"desC5", "00"}, {"desC6", "00"},
        {"desCaracterizacao", "Dotação da camara"}, {"fonteIduso", 1}, {"fonteRecursos", "500"},
        {"desdobramentoFonte", 0}, {"drgrpCodigo", 1}, {"drespCodigo", 500},
        {"destrecCodigo", "0000"}, {"desValorFixa", 1000}, {"reoEstmesTotal", 1000},
        {"reoEstmes1", 1000}, {"idOrgao", organ.Body["data"]["id"]}};
    const TAnswer saved = Send(Session->Token(), "PUT", kV1 + "despesa/", appropriation, "2");
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // The ids are kept as text for the DELETE paths. An answer without one gives 0, and the
    // administrator's deletes at the end would then fail.
    const std::string organId = std::to_string(organ.Body["data"].value("id", 0));
    const std::string appropriationId = std::to_string(saved.Body["data"].value("id", 0));
    // The body names no entity, so the row gets entity 2 from the header alone. CAROL's delete
    // further down is refused for entity 2, which confirms it.
    const TAnswer revenue = Send(Session->Token(), "POST", kV1 + "receita/",
                                 {{"reoCateconomica", "1"}, {"reoFonte", "1"}, {"reoSubfonte", "1"},
                                  {"reoRubrica", "2"}, {"reoAlinea", "5"}, {"reoSubalinea", "0"},
                                  {"reoSubalinea1", "1"}, {"reoSubalinea2", "0"},
                                  {"reoDescricao", "Receita da camara"}, {"reoAnal", "S"},
                                  {"reoNivel", 7}, {"reoValorPrev", 500}},
                                 "2");
    ASSERT_EQ(revenue.Status, 200) << revenue.Body.dump();
    const std::string revenueId = std::to_string(revenue.Body["data"].value("id", 0));
    // The value of 1000 is what the test looks for afterwards; the takeover below tries to write 1
    // in its place.
    const TAnswer movement = Send(Session->Token(), "POST", kV1 + "movdivida/",
                                  {{"exeAno", 2024}, {"entCodigo", 2}, {"mdivTipo", "I"},
                                   {"mdivData", "15/03/2024"}, {"mdivValor", 1000},
                                   {"contCodigo", 7}, {"contAno", 2020}, {"contTipo", 1}},
                                  "2");
    ASSERT_EQ(movement.Status, 200) << movement.Body.dump();
    const std::string movementId = std::to_string(movement.Body["data"].value("id", 0));
    // Its id, and no entity: a save that would write entity 1 over entity 2's row.
    const TJson takeover = {{"id", movement.Body["data"]["id"]}, {"mdivTipo", "I"},
                            {"mdivData", "15/03/2024"}, {"mdivValor", 1},
                            {"contCodigo", 7}, {"contAno", 2020}, {"contTipo", 1}};
    // The copy still says entity 2 in its body and is sent under header 1, so the refusal has to
    // come from the body.
    TJson changed = appropriation;
    changed["desCaracterizacao"] = "Tomada";
    // The entity is written here under its column name and as text, where the other bodies use
    // "entCodigo" and mostly a number.
    TJson intruder = {{"orgCodigo", 0}, {"exeAno", 2024}, {"ENT_CODIGO", "2"},
                      {"orgOrgao", "06"}, {"orgUnidade", "01"}, {"orgDescricao", "Intrusa"}};

    const std::string denied2 = "Acesso negado: o usuário não está vinculado à entidade 2.";
    // Each request carries header 1, which CAROL may use, and reaches entity 2 another way: by a
    // member of the body, by a row nested in "linhas", by the query in either spelling, or only by
    // the id of a stored row. In the last kind nothing in the request names entity 2, so its
    // entity has to be found from the stored row.
    Check(CarolToken, {
        {"a new organ of entity 2", "POST", kV1 + "orgaounidade/", intruder, "1", 403, denied2},
        {"entity 2's organ changed", "PUT", kV1 + "orgaounidade/",
         {{"orgCodigo", organ.Body["data"]["orgCodigo"]}, {"exeAno", 2024}, {"entCodigo", 2},
          {"orgOrgao", "05"}, {"orgUnidade", "01"}, {"orgDescricao", "Tomada"}},
         "1", 403, denied2},
        {"entity 2's appropriation changed", "PUT", kV1 + "despesa/", changed, "1", 403, denied2},
        {"a child row of entity 2", "POST", kV1 + "orgaounidade/",
         {{"orgCodigo", 0}, {"orgOrgao", "07"}, {"orgDescricao", "Intrusa"},
          {"linhas", TJson::array({{{"entCodigo", 1}}, {{"entCodigo", "1,2"}}})}},
         "1", 403, denied2},
        {"entity 2's organs listed", "GET", kV1 + "orgaounidade/?entCodigo=2", nullptr, "1", 403,
         denied2},
        {"entity 2's appropriations listed", "GET", kV1 + "despesa/?ENT_CODIGO=2", nullptr, "1",
         403, denied2},
        {"entity 2's organ deleted", "DELETE", kV1 + "orgaounidade/" + organId, nullptr, "1",
         403, denied2},
        {"entity 2's appropriation deleted", "DELETE", kV1 + "despesa/" + appropriationId,
         nullptr, "1", 403, denied2},
        {"entity 2's revenue deleted", "DELETE", kV1 + "receita/" + revenueId, nullptr, "1", 403,
         denied2},
        {"entity 2's debt movement taken over", "PUT", kV1 + "movdivida/", takeover, "1", 403,
         denied2},
        {"entity 2's debt movement deleted", "DELETE", kV1 + "movdivida/" + movementId, nullptr,
         "1", 403, denied2},
    });
    // The list is read as the administrator under entity 2. "Secretaria da camara" shows the organ
    // unchanged, and the two searches after it use the names that the refused writes carried.
    const TAnswer organs = Send(Session->Token(), "GET", kV1 + "orgaounidade/", nullptr, "2");
    const std::string listed = organs.Body.dump();
    EXPECT_NE(listed.find("Secretaria da camara"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("Tomada"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("Intrusa"), std::string::npos) << listed;
    const TAnswer movements =
        Send(Session->Token(), "GET", kV1 + "movdivida/?entCodigo=2", nullptr, "2");
    // The stored value is still 1000, not the 1 of the takeover.
    EXPECT_NE(movements.Body.dump().find("\"mdivValor\":1000"), std::string::npos)
        << movements.Body.dump();
    // Every row is still there for the administrator to delete.
    Check(Session->Token(), {
        {"the debt movement", "DELETE", kV1 + "movdivida/" + movementId, nullptr, "2", 200,
         "Movimentação da Dívida Fundada excluída."},
        {"the revenue", "DELETE", kV1 + "receita/" + revenueId, nullptr, "2", 200,
         "Previsão da receita excluída."},
        {"the appropriation", "DELETE", kV1 + "despesa/" + appropriationId, nullptr, "2", 200,
         "Despesa excluída."},
        {"the organ", "DELETE", kV1 + "orgaounidade/" + organId, nullptr, "2", 200,
         "Órgão/Unidade excluído."},
    });
}

// The protocol exercise holds a thread and a connection per start until a stop ends them all:
// an ordinary user neither starts nor stops it, and no protocol row is opened for her.
TEST_F(AccessHardeningTest, TheProtocolExerciseIsTheAdministrators) {
    // Compared with the count taken before, not with zero, so rows left by other tests do not
    // matter here.
    const std::string before = Column("SELECT COUNT(*) AS V FROM TBL_PROTOCOLO_REQUISICOES");
    // Header 1 is valid for CAROL, so what is refused is her role.
    Check(CarolToken, {
        {"a start", "GET", "/testProtocol", nullptr, "1", 403,
         "Acesso negado: somente administradores podem iniciar o protocolo de teste."},
        {"a stop", "GET", "/endTestProtocol", nullptr, "1", 403,
         "Acesso negado: somente administradores podem interromper o protocolo de teste."},
    });
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM TBL_PROTOCOLO_REQUISICOES"), before);
}

// The user lists: CAROL (entity 1) sees herself and the users of entity 1, without their CPF
// and e-mail, by either resource, and no filter finds a user by them; the users of entity 2
// and of no entity are not listed for her. The administrator lists every user with them.
TEST_F(AccessHardeningTest, AnOrdinaryUserListsOnlyTheUsersOfItsEntities) {
    // DAVI shares entity 1 with CAROL and so must be listed for her, but without the CPF and the
    // e-mail given here. EVA, saved next in entity 2, must not be listed at all.
    const int davi = NewUser("DAVI", "senha do davi", TJson::array({{{"entCodigo", 1}}}),
                             {{"userCpf", "52998224725"}, {"email", "davi@x.gov.br"}});
    NewUser("EVA", "senha da eva", TJson::array({{{"entCodigo", 2}}}),
            {{"userCpf", "11144477735"}, {"email", "eva@x.gov.br"}});
    // The two resources return the same users under different array names, so the member is part
    // of each case.
    const struct {
        std::string Path;
        std::string Member;
    } lists[] = {{kV1 + "user/", "conSysUsers"},
                 {"/api/v2/torvane/contabil/con_sys_users", "modelArray"}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.Path);
        const TAnswer listed = Send(CarolToken, "GET", list.Path, nullptr, "1");
        ASSERT_EQ(listed.Status, 200) << listed.Body.dump();
        std::set<std::string> names;
        // Only the names are collected, which lets the checks ignore the order of the rows and any
        // further users.
        for (const TJson& row : listed.Body["data"].value(list.Member, TJson::array()))
            names.insert(row.value("userName", ""));
        EXPECT_TRUE(names.count("CAROL") && names.count("DAVI")) << listed.Body.dump();
        // BOB and EVA belong to entity 2 and SOLTO to none: sharing no entity with CAROL is enough
        // to stay out of her list.
        for (const char* hidden : {"BOB", "EVA", "SOLTO"})
            EXPECT_EQ(names.count(hidden), 0u) << hidden << " " << listed.Body.dump();
        for (const char* secret : {"davi@x.gov.br", "52998224725", "eva@x.gov.br"})
            EXPECT_EQ(listed.Body.dump().find(secret), std::string::npos) << listed.Body.dump();
        // Hiding the columns is not enough if they can still be filtered on: a list that returned
        // DAVI for the right CPF would confirm a guess. The answer is a normal 200 that does not
        // contain him.
        for (const std::string probe : {"?userCpf=52998224725", "?email=EQUALS('davi@x.gov.br')"}) {
            const TAnswer probed = Send(CarolToken, "GET", list.Path + probe, nullptr, "1");
            EXPECT_EQ(probed.Status, 200) << probed.Body.dump();
            EXPECT_EQ(probed.Body.dump().find("DAVI"), std::string::npos) << probed.Body.dump();
        }
        // The administrator sees the same users with their CPF and e-mail, so the data was stored
        // and its absence above is the effect of CAROL's rights.
        const TAnswer all = Send(Session->Token(), "GET", list.Path, nullptr, "1");
        for (const char* shown : {"BOB", "SOLTO", "eva@x.gov.br", "11144477735", "davi@x.gov.br"})
            EXPECT_NE(all.Body.dump().find(shown), std::string::npos) << shown;
    }
    // The route for a single user follows the same rule as the lists: DAVI can be read by his id,
    // without the two personal fields.
    const TAnswer one = Send(CarolToken, "GET", kV1 + "user/" + std::to_string(davi), nullptr, "1");
    EXPECT_EQ(one.Status, 200) << one.Body.dump();
    EXPECT_NE(one.Body.dump().find("DAVI"), std::string::npos) << one.Body.dump();
    EXPECT_EQ(one.Body.dump().find("davi@x.gov.br"), std::string::npos) << one.Body.dump();
    EXPECT_EQ(one.Body.dump().find("52998224725"), std::string::npos) << one.Body.dump();
}

// Entity 2's commitment and its funding-source line: CAROL (entity 1) deletes neither, whatever
// her header says, and both stay.
TEST_F(AccessHardeningTest, AnotherEntitysCommitmentIsNotDeleted) {
    // The rows are inserted directly with fixed ids, so the test does not depend on the routes
    // that enter commitments. The source line points to its commitment through ID_EMPENHO 9201.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA, EMP_VALOR)"
        " VALUES (9201, 9201, 2, 2024, '2024-01-15', 10)");
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_EMPENHO_FONTE (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, ID_EMPENHO, VALOR)"
        " VALUES (9202, 9201, 2, 2024, 9201, 10)");
    const std::string denied2 = "Acesso negado: o usuário não está vinculado à entidade 2.";
    // Header 1 is CAROL's own entity and does not fit the row; header 2 fits the row and is not
    // hers. Both have to end in the same refusal.
    for (const std::string header : {"1", "2"})
        Check(CarolToken, {
            {"the commitment", "DELETE", kV1 + "empenho/9201", nullptr, header, 403, denied2},
            {"its source line", "DELETE", kV1 + "empenho/fonte/9202", nullptr, header, 403,
             denied2},
        });
    // A 403 alone would not prove that nothing was deleted, so both rows are counted in the
    // database.
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM CON_EMPENHO WHERE ID = 9201"), "1");
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM CON_EMPENHO_FONTE WHERE ID = 9202"), "1");
    // The source line goes first, since it refers to the commitment.
    Session->Database()->ExecuteSql("DELETE FROM CON_EMPENHO_FONTE WHERE ID = 9202");
    Session->Database()->ExecuteSql("DELETE FROM CON_EMPENHO WHERE ID = 9201");
}

// The watchdog of the updater: an ordinary user neither stops nor starts it; an administrator
// does, with the answers the installation's tools read.
TEST_F(AccessHardeningTest, TheGuardianIsSwitchedByAdministratorsOnly) {
    // The start is sent without an entity header and still answers 403, not 400: these routes act
    // on no entity, so only the role is judged.
    Check(CarolToken, {
        {"a stop", "GET", "/stopGuardian", nullptr, "1", 403,
         "Acesso negado: somente administradores podem parar o Guardian."},
        {"a start", "GET", "/startGuardian", nullptr, "-", 403,
         "Acesso negado: somente administradores podem iniciar o Guardian."},
    });
    // The three requests build on each other, and the last one leaves the watchdog stopped for the
    // tests that follow. The answers are compared letter by letter, so their spelling has to stay
    // as it is here.
    Check(Session->Token(), {
        {"a stop", "GET", "/stopGuardian", nullptr, "-", 200, "Guardian stoped."},
        {"a start", "GET", "/startGuardian", nullptr, "1", 200, "Guardian started."},
        {"a stop again", "GET", "/stopGuardian", nullptr, "1", 200, "Guardian stoped."},
    });
}

// Entity 2 spelt as the binders still read it as 2 (a decimal, a sign, blanks around it, in a
// list): CAROL (entity 1) writes nothing there, in a body or a query.
TEST_F(AccessHardeningTest, AnEntityIsReadInEverySpellingABinderTakes) {
    const std::string denied2 = "Acesso negado: o usuário não está vinculado à entidade 2.";
    std::vector<TCase> cases;
    // Six spellings that all come to entity 2: two decimals (20e-1 is 2.0), a signed text, two
    // with blanks around the number and a list that begins with CAROL's own entity. Each is sent
    // to two routes, which makes twelve saves.
    for (const TJson& spelling : {TJson(2.0), TJson(20e-1), TJson("+2"), TJson("2\t"),
                                  TJson("\n2 "), TJson("1, +2")}) {
        cases.push_back({"an organ of entity " + spelling.dump(), "POST", kV1 + "orgaounidade/",
                         {{"orgCodigo", 0}, {"exeAno", 2024}, {"entCodigo", spelling},
                          {"orgOrgao", "08"}, {"orgUnidade", "01"}, {"orgDescricao", "Grafada"}},
                         "1", 403, denied2});
        // The same spelling again, now for the generic API and under the column name of the
        // entity.
        cases.push_back({"a programme of entity " + spelling.dump(), "POST",
                         "/api/v2/torvane/contabil/tbo_programa",
                         {{"proCodigo", 0}, {"proPrograma", "0088"}, {"proDescricao", "Grafado"},
                          {"exeAno", 2024}, {"ENT_CODIGO", spelling}},
                         "1", 403, denied2});
    }
    // The plus sign is sent as %2B, because a bare "+" in a query is commonly read as a blank.
    cases.push_back({"organs of entity +2", "GET", kV1 + "orgaounidade/?entCodigo=%2B2", nullptr,
                     "1", 403, denied2});
    Check(CarolToken, cases);
    // Both descriptions occur only in this test, so a single save that slipped through would show
    // in one of the two counts.
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM TBO_ORGAO WHERE ORG_DESCRICAO = 'Grafada'"), "0");
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM TBO_PROGRAMA WHERE PRO_DESCRICAO = 'Grafado'"),
              "0");
}

// A table of the generic API whose rows carry their entity (the programmes): CAROL (entity 1)
// lists, changes and deletes her entity's rows alone, paged or not; a condition that takes a row
// of entity 2 deletes nothing; the administrator still sees every entity's rows.
TEST_F(AccessHardeningTest, AGenericTablesRowsAreTheirEntitys) {
    const std::string programmes = "/api/v2/torvane/contabil/tbo_programa";
    // Builds a programme with code 0 for a new row; the takeover below puts a stored code in its
    // place.
    const auto programme = [](int AEntity, const std::string& ACode, const std::string& AName) {
        return TJson{{"proCodigo", 0}, {"proPrograma", ACode}, {"proDescricao", AName},
                     {"exeAno", 2024}, {"entCodigo", AEntity}};
    };
    const TAnswer theirs =
        Send(Session->Token(), "POST", programmes, programme(2, "0081", "Programa da camara"), "2");
    ASSERT_EQ(theirs.Status, 200) << theirs.Body.dump();
    // CAROL saves this one herself, which shows that the refusals further down do not come from a
    // general ban on writing.
    const TAnswer hers =
        Send(CarolToken, "POST", programmes, programme(1, "0082", "Programa da prefeitura"), "1");
    ASSERT_EQ(hers.Status, 200) << hers.Body.dump();
    const std::string theirCode = std::to_string(theirs.Body["data"].value("proCodigo", 0));
    const std::string herCode = std::to_string(hers.Body["data"].value("proCodigo", 0));
    // The body says entity 1 and only its code belongs to entity 2's row. A check that looked at
    // the request alone would let it pass.
    TJson takeover = programme(1, "0081", "Tomado");
    takeover["proCodigo"] = theirs.Body["data"]["proCodigo"];

    const std::string denied2 = "Acesso negado: o usuário não está vinculado à entidade 2.";
    // In the batch a permitted new row stands before the takeover, and the whole batch has to be
    // refused. The delete by year matches both CAROL's row and entity 2's, and must not remove
    // even her own.
    Check(CarolToken, {
        {"entity 2's programme taken over", "POST", programmes, takeover, "1", 403, denied2},
        {"entity 2's programme in a batch", "POST", programmes,
         {{"modelArray", TJson::array({programme(1, "0083", "Novo"), takeover})}}, "1", 403,
         denied2},
        {"entity 2's programme deleted", "DELETE", programmes + "?proCodigo=" + theirCode,
         nullptr, "1", 403, denied2},
        {"every programme of the year deleted", "DELETE", programmes + "?exeAno=2024", nullptr,
         "1", 403, denied2},
    });
    // A client of its own is used because Send has no way to add the paging headers.
    httplib::Client carol("127.0.0.1", Session->Server().Port);
    carol.set_bearer_token_auth(CarolToken);
    // The first set of headers is empty and gives the plain list; the second asks for pages. Both
    // ways of reading have to apply the same limit.
    for (const httplib::Headers& paging :
         {httplib::Headers{}, httplib::Headers{{"KV-Paginate", "true"}, {"offset", "10"}}}) {
        httplib::Headers headers = paging;
        headers.emplace("entidade", "1");
        headers.emplace("exercicio", "2024");
        const TAnswer listed = Answer(carol.Get(programmes + "?exeAno=2024", headers));
        ASSERT_EQ(listed.Status, 200) << listed.Body.dump();
        const TJson rows = listed.Body["data"].value("modelArray", TJson::array());
        // Fatal, because the next line reads the first row. Exactly one row also shows that the
        // refused delete by year left CAROL's programme in place.
        ASSERT_EQ(rows.size(), 1u) << listed.Body.dump();
        EXPECT_EQ(rows[0]["proDescricao"], "Programa da prefeitura");
        // The total comes as text and must be "1": a total of 2 would reveal entity 2's row even
        // though the page leaves it out.
        if (!paging.empty())
            EXPECT_EQ(listed.Body["data"]["paginacao"]["totalReg"], "1") << listed.Body.dump();
    }
    // The administrator sends header 1 and still gets both rows, so the generic list is limited by
    // the user's links and not by the header.
    const TAnswer all = Send(Session->Token(), "GET", programmes + "?exeAno=2024", nullptr, "1");
    const std::string shown = all.Body.dump();
    EXPECT_NE(shown.find("Programa da camara"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Programa da prefeitura"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Tomado"), std::string::npos) << shown;
    // "Novo" was the permitted row of the refused batch; its absence shows that the batch was not
    // stored in part.
    EXPECT_EQ(shown.find("Novo"), std::string::npos) << shown;
    // CAROL may delete her row when the condition takes no other. Together with the
    // administrator's delete after it, this also clears the programmes of this test.
    Check(CarolToken, {{"her own programme deleted", "DELETE", programmes + "?proCodigo=" + herCode,
                        nullptr, "1", 200, "Registro excluido com sucesso."}});
    Check(Session->Token(),
          {{"entity 2's programme deleted by the administrator", "DELETE",
            programmes + "?proCodigo=" + theirCode, nullptr, "1", 200,
            "Registro excluido com sucesso."}});
}

// Entity 2's fiscal management record, entered by the administrator: CAROL (entity 1) neither
// lists it nor reads its detail by its id, nor saves a record of hers under its id; the
// administrator reads it, and a save of entity 1 under its id is refused in pt-BR.
TEST_F(AccessHardeningTest, AnotherEntitysFiscalManagementIsNeitherReadNorTakenOver) {
    const std::string route = "/api/v2/torvane/contabil/con_gestao_fiscal";
    // The record below refers to these two rows, by "idTipoComunicacao" 1 and "idComponenteLrf"
    // 801, so they have to exist first.
    Session->Database()->ExecuteSql(
        "INSERT INTO TI_TIPO_COMUNICACAO (ID, CODIGO, DESCRICAO) VALUES (1, 5, 'Imprensa')");
    Session->Database()->ExecuteSql(
        "INSERT INTO TI_COMPONENTES_LRF (ID, CODIGO, PODER, OBRIGATORIO, NOME) VALUES"
        " (801, 6040, 'EX', 'S', 'Receita corrente')");
    const TJson record = {
        {"exeAno", 2024}, {"entCodigo", 2}, {"bimestre", 1}, {"datamod", "10/03/2024"},
        {"componentes", TJson::array({{{"idComponenteLrf", 801}, {"valorComponente", 10.5},
                                       {"obrigatorio", "S"}, {"nome", "Receita corrente"}}})},
        {"publicacao",
         TJson::array({{{"tipoRelatorioFiscal", 1}, {"idTipoComunicacao", 1},
                        {"dataPublicacao", "10/03/2024"}, {"descricaoVeiculo", "Diário da camara"},
                        {"url", "https://camara/rreo"}}})}};
    const TAnswer saved = Send(Session->Token(), "POST", route, record, "2");
    // Fatal, since everything after it works with the id of this record.
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string detail =
        route + "/detalhe?id=" + std::to_string(saved.Body["data"].value("id", 0));
    // Neither answer admits that the record exists: the list comes back with empty data, and the
    // detail says it was not found.
    Check(CarolToken, {
        {"entity 2's record in the list", "GET", route, nullptr, "1", 200, "\"data\":{}"},
        {"entity 2's record by its id", "GET", detail, nullptr, "1", 400,
         "Gestão Fiscal não localizada."},
    });
    // Read under header 1 as well, so the only difference from CAROL's request is the user.
    Check(Session->Token(),
          {{"entity 2's record for the administrator", "GET", detail, nullptr, "1", 200,
            "Diário da camara"}});
    // The copy keeps the stored id and changes the entity to 1 and the bimestre to 2. Nothing in
    // it names entity 2 any more, so CAROL's refusal has to come from the stored row.
    TJson takeover = record;
    takeover["id"] = saved.Body["data"]["id"];
    takeover["entCodigo"] = 1;
    takeover["bimestre"] = 2;
    Check(CarolToken, {{"a save under entity 2's id", "POST", route, takeover, "1", 403,
                        "Acesso negado: o usuário não está vinculado à entidade 2."}});
    // The administrator is not stopped by links, so the save goes on and fails on the duplicate
    // key. It must not replace entity 2's record under that id.
    const TAnswer refused = Send(Session->Token(), "POST", route, takeover, "1");
    EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
    EXPECT_NE(refused.Body.dump(-1, ' ', false, TJson::error_handler_t::replace)
                  .find("Esse registro não pode ser salvo/alterado, pois existem duplicidades de "
                        "chave."),
              std::string::npos)
        << refused.Body.dump();
    // Leaving out the first letter finds the word in either case. It would show that the
    // database's own English message had reached the user.
    EXPECT_EQ(refused.Body.dump().find("iolation"), std::string::npos)
        << refused.Body.dump();
    // Neither CAROL's attempt nor the administrator's may have left a record of entity 1.
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM CON_GESTAO_FISCAL WHERE ENT_CODIGO = 1"), "0");
}

// The cheque printer's device: changed by administrators only, and only to a device of the
// installation's list (none here); the stored setting stays.
// A print names its entities in the body too: each member that names one (in any letter case,
// as the report reads it) must name entities of the user's links, for the reports of every
// family; the administrator prints any.
TEST_F(AccessHardeningTest, APrintNamesOnlyTheUsersEntities) {
    // The number in brackets is the entity refused. The text is the same for the list "2, 1", so
    // only the entity BOB lacks is named, not his own.
    const std::string kRefused = "Acesso negado: a impressão pede dados de entidades às quais o "
                                 "usuário não está vinculado (1).";
    // Each entry names entity 1 in a different way: as text, as a number, within a list, in
    // another letter case, or under another member. A member that the check overlooked would let
    // the print start.
    const std::vector<TJson> members = {
        {{"strentidadesselecionadas", "1"}},      {{"strentidadesselecionadas", "2, 1"}},
        {{"StrEntidadesSelecionadas", "1"}},      {{"entidadeSelecionada", 1}},
        {{"entidadeSelecionada", "1"}},           {{"entCodigo2", 1}},
        {{"entidadeReinf", 1}},
    };
    // Commitments, appropriations, a legal statement, the trial balance, revenue, the PCASP
    // statements and the EFD-Reinf events.
    for (const int tag : {43, 46, 97, 213, 230, 255, 405}) {
        // Seven members for each of seven tags make 49 requests. All are sent under header 2,
        // BOB's own entity, so the refusal can only come from the body.
        for (const TJson& member : members) {
            TJson body = member;
            body["tagRelatorio"] = tag;
            SCOPED_TRACE(body.dump());
            const TAnswer answer = Send(BobToken, "POST", kV1 + "print/", body, "2");
            EXPECT_EQ(answer.Status, 403) << answer.Body.dump();
            EXPECT_EQ(answer.Body.value("error", ""), kRefused) << answer.Body.dump();
        }
    }
    // The table has to be empty beforehand, which is why the file test above deletes its
    // protocols. None of the refused prints may have opened one.
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM TBL_PROTOCOLO_REQUISICOES"), "0");
    // Its own entity, and no entity (0 and -1 name none): the print starts.
    for (const TJson& own : {TJson{{"strentidadesselecionadas", "2"}, {"entidadeSelecionada", 2}},
                             TJson{{"strentidadesselecionadas", "0"}, {"entidadeSelecionada", -1}}}) {
        TJson body = own;
        body["tagRelatorio"] = 43;
        EXPECT_EQ(Send(BobToken, "POST", kV1 + "print/", body, "2").Status, 200) << body.dump();
    }
    // The administrator asks for both entities in one list, which BOB could not do, and the print
    // starts.
    const TAnswer administrator = Send(Session->Token(), "POST", kV1 + "print/",
                                       {{"tagRelatorio", 43}, {"strentidadesselecionadas", "1,2"}},
                                       "1");
    EXPECT_EQ(administrator.Status, 200) << administrator.Body.dump();
    // The prints started here are processes of their own; waiting for them keeps them from running
    // on into the next test.
    WaitJobsEnded();
}

// Each job is a process of its own: CAROL's twelve prints, or bank reconciliations, asked at
// once run four at a time (the default MaxJobsPerUser), the rest refused (a print with 429);
// once hers ended she prints again.
TEST_F(AccessHardeningTest, AUsersJobsRunAFewAtATime) {
    // The number 4 in the text is the default limit. A server set to another limit would answer
    // with another number and fail the search.
    const std::string kTooMany = "O usuário já tem 4 processos em andamento (impressões ou outros "
                                 "trabalhos): aguarde o fim de um deles para pedir outro.";
    const TJson print = {{"tagRelatorio", 43}, {"titleRelatorio", "Empenhos"}};
    // Both kinds of work are held by the same limit and give the same message, but the print
    // answers 429 and the reconciliation 400, so the expected status belongs to each entry.
    const struct {
        std::string Path;
        TJson Body;
        int RefusedStatus;
    } kinds[] = {{kV1 + "print/", print, 429},
                 {kV1 + "concclancamentos/conciliacaoBancaria", TJson::object(), 400}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.Path);
        // Sized before the threads start, because each thread writes its answer into its own
        // element. Growing the vector later would move the elements away from under them.
        std::vector<TAnswer> answers(12);
        std::vector<std::thread> senders;
        for (TAnswer& answer : answers)
            senders.emplace_back([&answer, &kind] {
                answer = Send(CarolToken, "POST", kind.Path, kind.Body, "1");
            });
        // All threads are joined before the answers are read. The lambdas also hold a reference to
        // "kind", which must outlive them.
        for (std::thread& sender : senders) sender.join();
        int refused = 0;
        // Accepted requests are skipped and not counted exactly. Any other status has to be the
        // refusal expected for this kind, with the full message.
        for (const TAnswer& answer : answers) {
            if (answer.Status == 200)
                continue;
            ++refused;
            EXPECT_EQ(answer.Status, kind.RefusedStatus) << answer.Body.dump();
            EXPECT_NE(answer.Body.dump(-1, ' ', false, TJson::error_handler_t::replace)
                          .find(kTooMany),
                      std::string::npos)
                << answer.Body.dump();
        }
        // With four slots, twelve requests at once could mean eight refusals, but a job that ends
        // early frees its slot for a later request. Only one refusal is certain enough to ask for.
        EXPECT_GE(refused, 1);
        // The second kind has to start with no job of the first still holding a slot.
        WaitJobsEnded();
    }
    // A slot comes back when its child has ended and the server has seen it end.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    TAnswer again = Send(CarolToken, "POST", kV1 + "print/", print, "1");
    // Only a 429 is tried again, every 50 milliseconds for at most 10 seconds. Any other answer
    // ends the loop at once and is judged below, so a real failure is not hidden by the waiting.
    while (again.Status == 429 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        again = Send(CarolToken, "POST", kV1 + "print/", print, "1");
    }
    EXPECT_EQ(again.Status, 200) << again.Body.dump();
    WaitJobsEnded();
}

// Two rules apply one after the other. BOB is refused any change of the port because of his role.
// The administrator passes that check and is then held to the list of devices.
TEST_F(AccessHardeningTest, TheChequePrinterDeviceIsTheAdministratorsAndOnTheList) {
    // Sets a known port to compare with at the end. UPDATE OR INSERT matches on ID, so it works
    // whether or not the row is already there.
    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, PORTA) VALUES (2, 2, 'cheque.prn')"
        " MATCHING (ID)");
    const std::string denied =
        "Acesso negado: somente administradores podem alterar a porta da impressora de cheques";
    // Begins with a blank because it follows the device's name in the message, as in "O
    // dispositivo /dev/mem" joined with this text.
    const std::string offList = " não está entre os dispositivos permitidos para a impressora de"
                                " cheques (DispositivosImpressoraCheque do Vuvivova.ini).";
    // These refusals answer 400, unlike the 403 of most tests above. The last case sends the
    // stored port unchanged with another setting and is accepted: only a changed port needs an
    // administrator, so ordinary users can still save the rest of the form.
    Check(BobToken, {
        {"memory", "POST", kV1 + "configuracoes/", TJson{{"id", 2}, {"porta", "/dev/mem"}}, "2",
         400, denied},
        {"a terminal", "PUT", kV1 + "configuracoes/", TJson{{"id", 2}, {"porta", "/dev/tty"}}, "2",
         400, denied},
        {"another file", "POST", kV1 + "configuracoes/", TJson{{"id", 2}, {"porta", "outro.prn"}},
         "2", 400, denied},
        {"the same port, other settings", "POST", kV1 + "configuracoes/",
         TJson{{"id", 2}, {"porta", "cheque.prn"}, {"modelo", 2}}, "2", 200, "cheque.prn"},
    });
    // The second path leads to the same device by a detour through "..", and must not pass for a
    // different name. Only the common end of the message is checked for it, so the form in which
    // the path is shown stays open.
    Check(Session->Token(), {
        {"memory by the administrator", "POST", kV1 + "configuracoes/",
         TJson{{"id", 2}, {"porta", "/dev/mem"}}, "2", 400, "O dispositivo /dev/mem" + offList},
        {"a link to memory", "POST", kV1 + "configuracoes/",
         TJson{{"id", 2}, {"porta", "/dev/../dev/mem"}}, "2", 400, offList},
    });
    // None of the refused saves, BOB's or the administrator's, may have changed the port.
    EXPECT_EQ(Column("SELECT PORTA AS V FROM CON_CONFIGURACOES WHERE ENT_CODIGO = 2"),
              "cheque.prn");
}

// A save after the database file was deleted under the server is refused, so that no
// acknowledged save is lost at the next start; once the file is back saves go on.
class DatabaseFileGoneTest : public testing_support::TSessionSuite {};

// Stands in a suite with its own setup, so that the missing file cannot disturb the tests above.
// The steps depend on each other: one save before, two while the file is gone, one after its
// return.
TEST_F(DatabaseFileGoneTest, SavesAreRefusedWhileTheDatabaseFileIsGone) {
    const auto database = Session->Server().Home / "TORVANE_CONTABIL.FDB";
    const auto kept = Session->Server().Home / "TORVANE_CONTABIL.FDB.guardado";
    // Posts a single description; each save uses a different one, so the last query can tell which
    // of them were stored.
    const auto save = [](const std::string& ADescription) {
        return Answer(Session->Client().Post("/api/v1/torvane/contabil/naturezalei/",
                                             TJson{{"descricao", ADescription}}.dump(),
                                             "application/json"));
    };
    // Shows that the save works at all, so that the later refusals can be put down to the missing
    // file.
    ASSERT_EQ(save("antes").Status, 200);
    // The file leaves its name (kept under another one, to be put back).
    ASSERT_EQ(::link(database.c_str(), kept.c_str()), 0);
    // The second name was made before this one is removed, so the data stays on disk. A process
    // that has the file open can still write to it after the unlink, which means the write itself
    // need not fail: the server has to notice that the name is gone.
    ASSERT_EQ(::unlink(database.c_str()), 0);
    const std::string gone = "O arquivo do banco de dados TORVANE_CONTABIL.FDB foi removido ou"
                             " substituído enquanto o servidor o usava: a gravação não foi"
                             " confirmada.";
    // Tried twice, because the refusal has to last as long as the file is away and not only for
    // the first save that notices it.
    for (const char* description : {"durante 1", "durante 2"}) {
        SCOPED_TRACE(description);
        const TAnswer refused = save(description);
        EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
        EXPECT_NE(refused.Body.dump(-1, ' ', false, TJson::error_handler_t::replace).find(gone),
                  std::string::npos)
            << refused.Body.dump();
        // The message may name the database file but not the folder it lies in.
        EXPECT_EQ(refused.Body.dump().find(Session->Server().Home.string()), std::string::npos);
    }
    // The rename brings back the very same file, not a copy, so what the server holds open and
    // what the name points to are one again. No restart comes between this and the next save.
    ASSERT_EQ(::rename(kept.c_str(), database.c_str()), 0);
    ASSERT_EQ(save("depois").Status, 200);
    // The inner query puts the rows in the order of their codes, and LIST joins them with commas.
    const auto rows = Session->Database()->GetValueFromSql(
        "SELECT LIST(DESCRICAO, ',') AS V FROM (SELECT DESCRICAO FROM TI_NATUREZA_LEI"
        " WHERE DESCRICAO IN ('antes', 'durante 1', 'durante 2', 'depois') ORDER BY CODIGO)");
    // Neither "durante" row may appear: a save that was answered with a refusal must also not turn
    // up in the file later.
    EXPECT_EQ(rows.at("V").AsString(), "antes,depois");
}

}  // namespace access_hardening_tests
