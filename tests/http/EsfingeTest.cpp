// The e-Sfinge client over HTTP: the configuration routes, the login of a management unit, the
// transport and the remittance record, the error log, the execution exports as jobs and the
// dispatch of the pending events. The audit court's service is a stand-in on a local port
// that checks what it gets and answers what each test scripts.
#include <gtest/gtest.h>
#include <algorithm>
#include <httplib.h>

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "../support/LogDatabase.hpp"
#include "EsfingeStandIn.hpp"
#include "Session.hpp"
#include "framework/Json.hpp"

namespace esfinge_tests {

using testing_support::TServerProcess;
using Json = nlohmann::ordered_json;

using esfinge_testing::kAccessCode;
using esfinge_testing::kPassword;
const char* const kRoot = "/api/v2/torvane/esfinge";
const char* const kExport = "/api/v2/torvane/contabil/esfinge/execucaoorcamentaria";
const char* const kEvents = "/api/v2/torvane/contabil/esfinge_list_eventos";

using esfinge_testing::IniLines;
using esfinge_testing::TEsfingeStandIn;

std::string Header(const httplib::Headers& AHeaders, const std::string& AName) {
    const auto it = AHeaders.find(AName);
    return it == AHeaders.end() ? std::string("<none>") : it->second;
}

class EsfingeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        StandIn = new TEsfingeStandIn();
        Server = new TServerProcess(IniLines(*StandIn));
        ASSERT_TRUE(Server->StartListening(
            {{"TORVANE_ADMIN_LOGIN", testing_support::kAdminLogin},
             {"TORVANE_ADMIN_PASSWORD", testing_support::kAdminPassword}}))
            << Server->Console();
        Token = LoginOf(*Server);
        ASSERT_FALSE(Token.empty()) << Server->Console();
        auto db = Database();
        db->ExecuteSql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
                       " VALUES (1, 1, 1) MATCHING (ID)");
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                 " DES_UNIDADE, DES_C1, DES_C2, DES_C3, DES_C4) VALUES (9501, 1, 2024, 9501,"
                 " '02', '001', '3', '3', '90', '30')",
                 "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
                 " ID_DESPESA, EMP_VALOR, EMP_TIPO_EMPENHO) VALUES (9502, 15, 1, 2024,"
                 " '2024-03-15', 9501, 800, 1)",
                 "INSERT INTO ESFINGE_CONFIG (COD_UG, NOME, TOKEN_HOMOLOGACAO, TOKEN_PRODUCAO,"
                 " AMBIENTE) VALUES (1111, 'UG homologação', 'TH-1111', 'TP-1111', 1)",
                 "INSERT INTO ESFINGE_CONFIG (COD_UG, NOME, TOKEN_HOMOLOGACAO, TOKEN_PRODUCAO,"
                 " AMBIENTE) VALUES (2222, 'UG produção', 'TH-2222', 'TP-2222', 2)",
                 "INSERT INTO ESFINGE_CONFIG (COD_UG, NOME, TOKEN_HOMOLOGACAO, TOKEN_PRODUCAO)"
                 " VALUES (3333, 'UG sem ambiente', 'TH-3333', 'TP-3333')",
                 // The entity's own UG, for requests that name none.
                 "UPDATE OR INSERT INTO TI_ORGAO_SICOM (CODIGO, DESCRICAO, IDENTIFICADOR_LRF)"
                 " VALUES (9595, 'Órgão do teste', 2222) MATCHING (CODIGO)",
                 "UPDATE CON_ENTIDADE SET ENT_ORGAO_SICOM = 9595 WHERE ENT_CODIGO = 1"})
            db->ExecuteSql(sql);
    }
    static void TearDownTestSuite() {
        delete Server;
        delete StandIn;
        Server = nullptr;
        StandIn = nullptr;
    }
    void SetUp() override { StandIn->Reset(); }

    static std::string LoginOf(TServerProcess& AServer) {
        httplib::Client client("127.0.0.1", AServer.Port);
        auto res = client.Get("/api/v1/torvane/auth",
                              {{"Authorization", testing_support::BasicHeader(
                                                     testing_support::kAdminLogin,
                                                     testing_support::kAdminPassword)}});
        return res && res->status == 201 ? Json::parse(res->body)["data"]["token"].get<std::string>()
                                         : std::string();
    }
    static httplib::Client Client(TServerProcess* AServer = nullptr) {
        httplib::Client client("127.0.0.1", (AServer ? AServer : Server)->Port);
        client.set_read_timeout(30, 0);
        client.set_bearer_token_auth(Token);
        client.set_default_headers({{"entidade", "1"},
                                    {"idusuario", "1"},
                                    {"exercicio", "2024"},
                                    {"competencia", "3"},
                                    {"sistema", "1"}});
        return client;
    }
    static std::shared_ptr<IConnection> Database() {
        return testing_support::ServerDatabase(Server->Home);
    }
    static std::string Text(const std::string& ASql) {
        const auto row = Database()->GetValueFromSql(ASql);
        return row.empty() ? "" : row.begin()->second.AsString();
    }

    struct TAnswer {
        int Status = 0;
        Json Body;
    };
    static TAnswer Answer(const httplib::Result& ARes) {
        EXPECT_TRUE(ARes);
        if (!ARes)
            return {};
        return {ARes->status, Json::parse(ARes->body, nullptr, false)};
    }

    // The protocol row once its job ended: 2 with "Finalizado" or 4, or, with AFinal, the
    // "mensagem" AFinal (a batch writes 2 and 4 of its records on the way).
    static Json WaitProtocol(const std::string& AId, const std::string& AFinal = "") {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        Json row;
        while (std::chrono::steady_clock::now() < until) {
            const TAnswer answer = Answer(Client().Get("/api/v1/torvane/statusprotocol/" + AId));
            const auto& list = answer.Body["data"]["protocoloRequisicoes"];
            row = list.is_array() && !list.empty() ? list[0] : Json();
            const int status = row.value("status", -1);
            const Json content = Json::parse(row.value("responseContent", ""), nullptr, false);
            const std::string message =
                content.is_object() && content["mensagem"].is_string() ? content["mensagem"] : "";
            const bool ended = AFinal.empty()
                                   ? (status == 2 && message == "Finalizado") || status == 4
                                   : (status == 2 || status == 4) && message == AFinal;
            if (ended)
                return row;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ADD_FAILURE() << "o protocolo " << AId << " não terminou: " << row.dump() << "\n"
                      << Server->Console();
        return row;
    }
    // Starts a job through GET APath and gives its ended protocol row.
    static Json RunJob(const std::string& APath, const std::string& AFinal = "") {
        const TAnswer started = Answer(Client().Get(APath));
        EXPECT_EQ(started.Status, 200) << started.Body.dump();
        return WaitProtocol(started.Body["data"].value("id", ""), AFinal);
    }
    static Json Content(const Json& AProtocol) {
        return Json::parse(AProtocol.value("responseContent", ""), nullptr, false);
    }

    // A commitment annulment of commitment 15/2024, not yet sent.
    static int Annulment(int AId, const std::string& AHistory = "Anulação parcial") {
        Database()->ExecuteSql(
            "INSERT INTO CON_EMPENHO_ANULACAO (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
            " ANU_CODIGO, ANU_DATA, ANU_HISTORICO, ANU_VALOR) VALUES (?, 9502, 15, 1, 2024, ?,"
            " '2024-03-20', ?, 125.5)",
            {TFieldValue(static_cast<int64_t>(AId)), TFieldValue(static_cast<int64_t>(AId % 100)),
             TFieldValue(AHistory)});
        return AId;
    }
    static std::string ExportOf(int AId, const std::string& AUg = "2222") {
        return std::string(kExport) + "/estornoempenho/" + AUg + "?id=" + std::to_string(AId) +
               "&empano=2024";
    }

    inline static TEsfingeStandIn* StandIn = nullptr;
    inline static TServerProcess* Server = nullptr;
    inline static std::string Token;
};

TEST_F(EsfingeTest, TheConfigurationIsAGenericTableThatNeedsBothTokens) {
    auto client = Client();
    TAnswer answer = Answer(client.Post(std::string(kRoot) + "/config",
                                        Json{{"codUg", 4444}, {"nome", "Sem tokens"}}.dump(),
                                        "application/json"));
    EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
    const std::string errors = answer.Body.dump();
    EXPECT_NE(errors.find("O campo tokenHomologacao está em branco."), std::string::npos) << errors;
    EXPECT_NE(errors.find("O campo tokenProducao está em branco."), std::string::npos) << errors;
    EXPECT_EQ(Text("SELECT COUNT(*) FROM ESFINGE_CONFIG WHERE COD_UG = 4444"), "0");

    const Json row = {{"codUg", 4444},          {"nome", "Quatro"},
                      {"dataInicio", "01/02/2024"}, {"tokenHomologacao", "H4"},
                      {"tokenProducao", "P4"}};
    answer = Answer(client.Post(std::string(kRoot) + "/config", row.dump(), "application/json"));
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    Json changed = row;
    changed["nome"] = "Quatro de novo";
    answer =
        Answer(client.Post(std::string(kRoot) + "/config", changed.dump(), "application/json"));
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    answer = Answer(client.Get(std::string(kRoot) + "/config?codUg=4444"));
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    const Json& listed = answer.Body["data"]["modelArray"];
    ASSERT_EQ(listed.size(), 1u) << answer.Body.dump();
    EXPECT_EQ(listed[0]["nome"], "Quatro de novo");
    EXPECT_TRUE(listed[0]["ambiente"].is_null());

    // A delete names its rows.
    answer = Answer(client.Delete(std::string(kRoot) + "/config"));
    EXPECT_EQ(answer.Status, 400);
    answer = Answer(client.Delete(std::string(kRoot) + "/config?codUg=4444"));
    EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM ESFINGE_CONFIG WHERE COD_UG = 4444"), "0");
}

// With the server in production, the UG's AMBIENTE picks the token presented at login.
TEST_F(EsfingeTest, TheLoginPresentsTheServersCredentialsAndTheUgsToken) {
    struct TCase {
        std::string Ug;
        std::string Token;
    };
    for (const TCase& c : std::vector<TCase>{{"1111", "TH-1111"}, {"2222", "TP-2222"},
                                             {"3333", "TP-3333"}}) {
        SCOPED_TRACE(c.Ug);
        StandIn->Reset();
        const TAnswer answer = Answer(Client().Get(std::string(kRoot) + "/auth/" + c.Ug));
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"]["nomeUsuario"], "Tribunal");
        // The service's key stays on the server.
        EXPECT_FALSE(answer.Body["data"].contains("chave")) << answer.Body.dump();
        EXPECT_EQ(answer.Body.dump().find("CHAVE-"), std::string::npos) << answer.Body.dump();
        const auto logins = StandIn->Logins();
        ASSERT_EQ(logins.size(), 1u);
        EXPECT_EQ(logins[0].Base, "prod");
        EXPECT_EQ(Header(logins[0].Headers, "codigoAcesso"), kAccessCode);
        EXPECT_EQ(Header(logins[0].Headers, "senha"), kPassword);
        EXPECT_EQ(logins[0].Query.at("codigoUg"), c.Ug);
        EXPECT_EQ(logins[0].Query.at("tokenAmbiente"), c.Token);
    }
}

// A UG is its entity's: CAROL, a user of entity 1 only, logs in and sends as the UGs of entity 1
// (its own row's, or the row without an entity whose code is entity 1's audit-court
// identifier), never as entity 2's nor as a UG no entity claims; the administrator acts as
// any. No answer carries the service's key.
TEST_F(EsfingeTest, AUserActsOnlyAsTheUgsOfItsEntity) {
    auto db = Database();
    db->ExecuteSql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, ENT_TIPO_ENTIDADE,"
                   " IMPORTACAO, FILTRO_ENTIDADES_MARCADO, USUARIO, DATAMOD) VALUES (2, 'CAMARA',"
                   " 2, 'N', 'S', 0, CURRENT_DATE) MATCHING (ENT_CODIGO)");
    for (const Json& row : {Json{{"codUg", 5555}, {"nome", "UG da câmara"}, {"entCodigo", 2},
                                 {"tokenHomologacao", "TH-5555"}, {"tokenProducao", "TP-5555"}},
                            Json{{"codUg", 6666}, {"nome", "UG do fundo"}, {"entCodigo", 1},
                                 {"tokenHomologacao", "TH-6666"}, {"tokenProducao", "TP-6666"}}}) {
        const TAnswer saved =
            Answer(Client().Post(std::string(kRoot) + "/config", row.dump(), "application/json"));
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    }
    ASSERT_EQ(Answer(Client().Put("/api/v1/torvane/contabil/grupo/usuario/",
                                  Json{{"gruCodigo", 2}, {"gruNome", "USUÁRIOS"}}.dump(),
                                  "application/json"))
                  .Status,
              200);
    const TAnswer user = Answer(Client().Post(
        "/api/v1/torvane/contabil/user/",
        Json{{"userName", "CAROL"}, {"userNome", "CAROL"},
             {"userPwshash", testing_support::PasswordHash("senha da carol")}, {"gruCodigo", 2},
             {"userGrupo", 2}, {"userDesabilitado", 0},
             {"entidades", Json::array({{{"entCodigo", 1}}})}}
            .dump(),
        "application/json"));
    ASSERT_EQ(user.Status, 200) << user.Body.dump();
    httplib::Client login("127.0.0.1", Server->Port);
    auto res = login.Get("/api/v1/torvane/auth",
                         {{"Authorization", testing_support::BasicHeader("CAROL", "senha da carol")}});
    ASSERT_TRUE(res && res->status == 201) << (res ? res->body : "");
    const std::string carol = Json::parse(res->body)["data"]["token"].get<std::string>();
    const std::string admin = Token;

    const std::string refused = "Acesso negado: a unidade gestora ";
    struct TCase {
        std::string Name;
        std::string Token;
        std::string Path;
        int Status;
        std::string Text;
    };
    Annulment(9690);
    const std::vector<TCase> cases = {
        {"entity 2's UG", carol, "/auth/5555", 403,
         refused + "5555 do e-Sfinge não pertence à entidade 1."},
        {"a UG no entity claims", carol, "/auth/1111", 403,
         refused + "1111 do e-Sfinge não pertence à entidade 1."},
        {"a send as entity 2's UG", carol, "send:5555", 403,
         refused + "5555 do e-Sfinge não pertence à entidade 1."},
        // Routes that start the job at once: the check before the launch refuses it.
        {"a cancellation as entity 2's UG", carol,
         "/api/v2/torvane/contabil/esfinge/servicosgerais/cancelarregistroinformacao/5555?id=1",
         400, refused + "5555 do e-Sfinge não pertence à entidade 1."},
        {"a payment as entity 2's UG", carol,
         std::string(kExport) + "/pagamentoempenho/5555?id=1&empano=2024", 400,
         refused + "5555 do e-Sfinge não pertence à entidade 1."},
        {"the entity's own row", carol, "/auth/6666", 200, "Tribunal"},
        {"the entity's identifier", carol, "/auth/2222", 200, "Tribunal"},
        {"the administrator as entity 2's UG", admin, "/auth/5555", 200, "Tribunal"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        StandIn->Reset();
        Token = c.Token;
        const bool send = c.Path.rfind("send:", 0) == 0;
        const bool whole = c.Path.rfind("/api/", 0) == 0;
        const TAnswer answer = Answer(Client().Get(
            send ? ExportOf(9690, c.Path.substr(5)) : whole ? c.Path : std::string(kRoot) + c.Path));
        Token = admin;
        EXPECT_EQ(answer.Status, c.Status) << answer.Body.dump();
        EXPECT_NE(answer.Body.dump(-1, ' ', false, Json::error_handler_t::replace).find(c.Text),
                  std::string::npos)
            << answer.Body.dump();
        EXPECT_EQ(answer.Body.dump().find("CHAVE-"), std::string::npos) << answer.Body.dump();
        EXPECT_EQ(StandIn->Logins().size(), c.Status == 200 ? 1u : 0u);
        EXPECT_TRUE(StandIn->Sends().empty());
    }
    // No job was started for the refused send; CAROL's send as her entity's UG goes out.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM TBL_PROTOCOLO_REQUISICOES WHERE USER_ID ="
                   " (SELECT USER_ID FROM CON_SYS_USERS WHERE USER_NAME = 'CAROL')"),
              "0");
    StandIn->Reset();
    Token = carol;
    const Json protocol = RunJob(ExportOf(9690, "2222"));
    Token = admin;
    EXPECT_EQ(protocol.value("status", -1), 2) << protocol.dump() << Server->Console();
    EXPECT_EQ(StandIn->Sends().size(), 1u);
}

// Only one whole number names a UG: a filter expression or an empty code must not pick another
// UG's tokens.
TEST_F(EsfingeTest, AUgCodeIsOneNumberAndAFailedLoginSaysWhy) {
    for (const char* ug : {"1-9999", "1111;2222", "*5", "abc", "%20", "9999"}) {
        SCOPED_TRACE(ug);
        const TAnswer answer = Answer(Client().Get(std::string(kRoot) + "/auth/" + ug));
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"], "Configurações do e-Sfinge para a Unidade Gestora não encontrada");
        EXPECT_EQ(answer.Body["error"], "Não foi possível autenticar no sistema Esfinge");
    }
    EXPECT_TRUE(StandIn->Logins().empty());

    StandIn->Login(403, R"({"mensagem":"Token de ambiente inválido"})");
    const TAnswer answer = Answer(Client().Get(std::string(kRoot) + "/auth/2222"));
    EXPECT_EQ(answer.Status, 400);
    EXPECT_EQ(answer.Body["data"], R"(403 - {"mensagem":"Token de ambiente inválido"})");
}

// The transport's statuses, through the export of a commitment annulment: 200 and 201 accept,
// a refused token logs in once more and sends again, where only 201 accepts; anything else
// fails with the answer.
TEST_F(EsfingeTest, TheTransportAcceptsRetriesOnceAndRecordsTheRemittance) {
    struct TCase {
        std::vector<std::pair<int, std::string>> Replies;
        int Status;
        size_t Sends;
        size_t Logins;  // after the job's own first login
        std::string Code;   // of an accepted send
        Json Errors;        // of a failed one: what the answer's body lists
    };
    const std::string accepted201 = R"({"codigoRegistroInformacao":"C201","idRemessaOnline":51})";
    const std::string accepted200 = R"({"CodigoRegistroInformacao":"C200","IdRemessaOnline":52})";
    const std::vector<TCase> cases = {
        {{{201, accepted201}}, 2, 1, 0, "C201", {}},
        {{{200, accepted200}}, 2, 1, 0, "C200", {}},
        {{{401, "{}"}, {201, R"({"codigoRegistroInformacao":"R201","idRemessaOnline":53})"}},
         2, 2, 1, "R201", {}},
        {{{401, "{}"}, {200, R"({"codigoRegistroInformacao":"R200","idRemessaOnline":54})"}},
         4, 2, 1, "", Json::array()},
        {{{500, R"({"mensagem":"Falha interna"})"}}, 4, 1, 0, "",
         Json::array({{{"path", "ESTORNO"}, {"message", "Falha interna"}}})},
    };
    int id = 9600;
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(id));
        StandIn->Reset();
        for (const auto& [status, body] : c.Replies) StandIn->Send(status, body);
        Annulment(++id);
        const Json protocol = RunJob(ExportOf(id));
        EXPECT_EQ(protocol.value("status", -1), c.Status) << protocol.dump();
        const auto sends = StandIn->Sends();
        ASSERT_EQ(sends.size(), c.Sends);
        EXPECT_EQ(StandIn->Logins().size(), 1 + c.Logins);
        EXPECT_EQ(sends[0].Path, "/execucaoorcamentaria/estornoempenho/enviar/");
        EXPECT_EQ(sends[0].Base, "prod");
        EXPECT_EQ(Header(sends.back().Headers, "AUTH_TOKEN").rfind("CHAVE-", 0), 0u);
        const std::string stamped =
            Text("SELECT ID_REMESSA FROM CON_EMPENHO_ANULACAO WHERE ID = " + std::to_string(id));
        if (c.Status == 2) {
            EXPECT_EQ(Content(protocol)["mensagem"], "Finalizado");
            EXPECT_EQ(stamped, Text("SELECT ID FROM ESFINGE_REMESSA WHERE WS_PROTOCOLO = '" +
                                    c.Code + "'"));
            EXPECT_EQ(Text("SELECT AMBIENTE || '/' || WS_USUARIO FROM ESFINGE_REMESSA WHERE"
                           " WS_PROTOCOLO = '" + c.Code + "'"),
                      "2/1");
        } else {
            EXPECT_EQ(stamped, "");
            const Json content = Content(protocol);
            EXPECT_EQ(content["mensagem"],
                      "Não foi possível enviar o estorno do empenho 15/2024 para o sistema e-Sfinge");
            EXPECT_EQ(content["erros"], c.Errors);
        }
    }
}

// An annulment saved through its screen's route goes out to the service as its document, and
// the annulment is stamped with the remittance.
TEST_F(EsfingeTest, ASavedCommitmentAnnulmentIsSentToTheService) {
    auto db = Database();
    db->ExecuteSql(
        "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA, ID_DESPESA,"
        " EMP_VALOR, EMP_DISPONIVEL, EMP_DISP_LIQUIDADO, EMP_PAGO, EMP_TIPO_EMPENHO) VALUES"
        " (9530, 17, 1, 2024, '2024-03-05', 9501, 300, 300, 300, 0, 1)");
    StandIn->Send(201, R"({"codigoRegistroInformacao":"ANUL17","idRemessaOnline":71})");
    const Json body = {{"idEmpenho", 9530},
                       {"anuData", "20/03/2024"},
                       {"anuHistorico", "Anulação parcial"},
                       {"anuValor", 45.5},
                       {"anuTipo", 1},
                       {"anulCodigomotivo", 5},
                       {"conEmpenhoAnulacaoFonteArray",
                        {{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                          {"valorAnulacao", 45.5}}}}};
    const TAnswer saved = Answer(Client().Post("/api/v1/torvane/contabil/empenho/anulacao/",
                                               body.dump(), "application/json"));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string id = std::to_string(saved.Body["data"].value("id", 0));
    // The protocol of the send the save started.
    const std::string sql =
        "SELECT FIRST 1 ID FROM TBL_PROTOCOLO_REQUISICOES WHERE REQUEST_CONTENT CONTAINING"
        " '\"pathInfo\":\"/api/v1/torvane/contabil/empenho/anulacao/\"' AND REQUEST_CONTENT"
        " CONTAINING '\"id\":\"" + id + "\"'";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string protocolId;
    while (std::chrono::steady_clock::now() < until && (protocolId = Text(sql)).empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_FALSE(protocolId.empty()) << Server->Console();
    const Json protocol = WaitProtocol(protocolId);
    EXPECT_EQ(protocol.value("status", -1), 2) << protocol.dump();
    const auto sends = StandIn->Sends();
    ASSERT_EQ(sends.size(), 1u) << protocol.dump();
    EXPECT_EQ(sends[0].Path, "/execucaoorcamentaria/estornoempenho/enviar/");
    const Json document = Json::parse(sends[0].Body, nullptr, false);
    EXPECT_EQ(document.value("numeroEmpenho", 0), 17) << sends[0].Body;
    EXPECT_EQ(document.value("valorEstornoEmpenho", ""), "45.50") << sends[0].Body;
    EXPECT_EQ(document.value("dataEstorno", ""), "2024-03-20T00:00:00.000Z") << sends[0].Body;
    EXPECT_EQ(Text("SELECT ID_REMESSA FROM CON_EMPENHO_ANULACAO WHERE ID = " + id),
              Text("SELECT ID FROM ESFINGE_REMESSA WHERE WS_PROTOCOLO = 'ANUL17'"));
    EXPECT_NE(Text("SELECT ID FROM ESFINGE_REMESSA WHERE WS_PROTOCOLO = 'ANUL17'"), "");
}

// The document of a commitment annulment, as the service receives it, and the stamps: a sent
// annulment is not found again; a second acceptance of the same record code keeps one row.
TEST_F(EsfingeTest, AnAnnulmentGoesOutAsItsDocumentAndIsSentOnce) {
    const std::string history(300, 'h');
    Annulment(9701, history);
    StandIn->Send(200, R"({"codigoRegistroInformacao":"MESMO","idRemessaOnline":61})");
    Json protocol = RunJob(ExportOf(9701, "1111"));
    ASSERT_EQ(protocol.value("status", -1), 2) << protocol.dump();
    const auto sends = StandIn->Sends();
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(Json::parse(sends[0].Body),
              (Json{{"dataEstorno", "2024-03-20T00:00:00.000Z"},
                    {"descricaoMotivoEstorno", std::string(255, 'h')},
                    {"numeroEmpenho", 15},
                    {"numeroEstorno", 1},
                    {"unidadeOrcamentaria", "02001"},
                    {"valorEstornoEmpenho", "125.50"}}));
    // UG 1111 reports to the court's homologation environment.
    EXPECT_EQ(Text("SELECT AMBIENTE FROM ESFINGE_REMESSA WHERE WS_PROTOCOLO = 'MESMO'"), "1");
    const std::string first = Text("SELECT ID FROM ESFINGE_REMESSA WHERE WS_PROTOCOLO = 'MESMO'");

    protocol = RunJob(ExportOf(9701, "1111"));
    EXPECT_EQ(protocol.value("status", -1), 4);
    EXPECT_EQ(Content(protocol)["erros"][0]["message"], "Anulação de empenho não encontrada. ID:9701");
    EXPECT_EQ(Content(protocol)["mensagem"],
              "Não foi possível enviar o estorno do empenho  para o sistema e-Sfinge");

    Annulment(9702);
    StandIn->Send(201, R"({"codigoRegistroInformacao":"MESMO","idRemessaOnline":62})");
    protocol = RunJob(ExportOf(9702, "1111"));
    ASSERT_EQ(protocol.value("status", -1), 2) << protocol.dump();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM ESFINGE_REMESSA WHERE WS_PROTOCOLO = 'MESMO'"), "1");
    EXPECT_EQ(Text("SELECT ID_REMESSA FROM CON_EMPENHO_ANULACAO WHERE ID = 9702"), first);
    EXPECT_EQ(Text("SELECT ID_REMESSA_ONLINE FROM ESFINGE_REMESSA WHERE ID = " + first), "62");

    // Remittances without a record code are rows of their own.
    Annulment(9703);
    Annulment(9704);
    StandIn->Send(200, R"({"idRemessaOnline":63})");
    StandIn->Send(200, R"({"idRemessaOnline":64})");
    EXPECT_EQ(RunJob(ExportOf(9703)).value("status", -1), 2);
    EXPECT_EQ(RunJob(ExportOf(9704)).value("status", -1), 2);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM ESFINGE_REMESSA WHERE ID_REMESSA_ONLINE IN (63, 64)"), "2");
    EXPECT_NE(Text("SELECT ID_REMESSA FROM CON_EMPENHO_ANULACAO WHERE ID = 9703"),
              Text("SELECT ID_REMESSA FROM CON_EMPENHO_ANULACAO WHERE ID = 9704"));

    // An accepted answer without a remittance number records nothing and stamps nothing.
    Annulment(9705);
    StandIn->Send(200, R"({"codigoRegistroInformacao":"SEMNUMERO","idRemessaOnline":0})");
    EXPECT_EQ(RunJob(ExportOf(9705)).value("status", -1), 2);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM ESFINGE_REMESSA WHERE WS_PROTOCOLO = 'SEMNUMERO'"), "0");
    EXPECT_EQ(Text("SELECT ID_REMESSA FROM CON_EMPENHO_ANULACAO WHERE ID = 9705"), "");
}

// The error log turns the service's answer into entries and keeps one row per failed send.
TEST_F(EsfingeTest, TheErrorLogReadsTheServicesAnswer) {
    std::string sixty = R"({"mensagem":"Restrições","objetoErro":[)";
    for (int i = 0; i < 60; ++i)
        sixty += std::string(i ? "," : "") + R"({"descricaoRestricao":"R)" + std::to_string(i) +
                 R"("})";
    sixty += "]}";
    struct TCase {
        std::string Answer;
        size_t Entries;
        std::string FirstMessage;
        std::string Mensagem;
        std::string Online;
    };
    const std::vector<TCase> cases = {
        {R"({"mensagem":"X"})", 1, "X", "X\r", "0"},
        {R"({"mensagem":"X","error":"Y"})", 2, "X", "X\rY\r", "0"},
        {R"({"idRemessaOnline":77,"erros":[{"mensagem":"E1","objetoErro":{"codigoContaContabil":"1.1"}}]})",
         2, "E1", "E1\r1.1\r", "0"},
        {R"({"mensagenValidacaoCampos":[{"mensagem":"V1","idRemessaOnline":"88"}]})", 1, "V1",
         "V1\r", "88"},
        {sixty, 53, "Restrições", "", "0"},
        {"<html>indisponível</html>", 1, "<html>indisponível</html>", "", "0"},
    };
    int id = 9800;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Answer.substr(0, 60));
        StandIn->Reset();
        StandIn->Send(422, c.Answer);
        Annulment(++id);
        const Json protocol = RunJob(ExportOf(id));
        ASSERT_EQ(protocol.value("status", -1), 4);
        const Json errors = Content(protocol)["erros"];
        ASSERT_EQ(errors.size(), c.Entries) << errors.dump();
        EXPECT_EQ(errors[0]["path"], "ESTORNO");
        EXPECT_EQ(errors[0]["message"], c.FirstMessage);
        const std::string where = " FROM ESFINGE_REMESSA_LOG WHERE ID_REGISTRO = " + std::to_string(id);
        EXPECT_EQ(Text("SELECT EVENTO || '|' || IDENTIFICADOR || '|' || USUARIO" + where),
                  "ESTORNO|15/2024|1");
        EXPECT_EQ(Text("SELECT ID_REMESSA_ONLINE" + where), c.Online);
        EXPECT_EQ(Text("SELECT RESPONSE_CONTENT" + where), c.Answer);
        if (c.Entries == 53) {
            EXPECT_EQ(errors[1]["message"], "Existem 60 \"Restrições\"");
            EXPECT_EQ(errors[52]["message"], "R50\r");
            const std::string message = Text("SELECT MENSAGEM" + where);
            EXPECT_EQ(message.find("Existem"), std::string::npos);
            EXPECT_NE(message.find("R50\r"), std::string::npos);
            EXPECT_EQ(message.find("R51\r"), std::string::npos);
        } else {
            EXPECT_EQ(Text("SELECT MENSAGEM" + where), c.Mensagem);
        }
    }
    // A row posted through the table's route is stored without the two texts.
    const TAnswer posted =
        Answer(Client().Post("/api/v2/torvane/contabil/esfinge_remessa_log",
                             Json{{"evento", "MANUAL"}, {"mensagem", "não vai"}, {"idRegistro", 5}}.dump(),
                             "application/json"));
    ASSERT_EQ(posted.Status, 200) << posted.Body.dump();
    EXPECT_EQ(Text("SELECT COALESCE(MENSAGEM, 'vazio') FROM ESFINGE_REMESSA_LOG WHERE EVENTO = 'MANUAL'"),
              "vazio");
}

// The pending events: the grouped list, the batch and single jobs of "/enviar/:codigoUG" and
// their endings.
TEST_F(EsfingeTest, ThePendingEventsAreListedAndSentAsBatches) {
    auto db = Database();
    db->ExecuteSql("DELETE FROM ESFINGE_EVENTOS_PENDENTES");
    for (int id : {9901, 9902, 9903}) Annulment(id);
    const auto pending = [&](int ATipo, int AOrdem, const std::string& AName,
                             const std::string& AAbrev, int AId, const std::string& ADay) {
        db->ExecuteSql(
            "INSERT INTO ESFINGE_EVENTOS_PENDENTES (ENT_CODIGO, EXE_ANO, MES, TIPO, ORDEM,"
            " EVENTOS, EVENTO_ABREV, ID_EVENTO, EMP_ANO, DATA_LANCAMENTO) VALUES (1, 2024, 3, ?,"
            " ?, ?, ?, ?, 2024, ?)",
            {TFieldValue(static_cast<int64_t>(ATipo)), TFieldValue(static_cast<int64_t>(AOrdem)),
             TFieldValue(AName), TFieldValue(AAbrev), TFieldValue(static_cast<int64_t>(AId)),
             TFieldValue(ADay)});
    };
    pending(1, 3, "Anulações de empenho", "ANE", 9901, "2024-03-21");
    pending(1, 3, "Anulações de empenho", "ANE", 9902, "2024-03-20");

    TAnswer answer = Answer(Client().Get(std::string(kEvents) + "?tipo=1"));
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    ASSERT_EQ(answer.Body["data"]["modelArray"].size(), 1u) << answer.Body.dump();
    EXPECT_EQ(answer.Body["data"]["modelArray"][0]["idEvento"], 2);
    EXPECT_EQ(answer.Body["data"]["modelArray"][0]["eventoAbrev"], "ANE");
    answer = Answer(Client().Get(std::string(kEvents) + "?tipo=1&mes=4"));
    EXPECT_TRUE(answer.Body["data"].empty() || answer.Body["data"]["modelArray"].empty())
        << answer.Body.dump();
    // Only the procedure's arguments choose the rows: a field of the rows filters nothing.
    answer = Answer(Client().Get(std::string(kEvents) + "?tipo=1&eventoAbrev=LIQ&idEvento=x"));
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    ASSERT_EQ(answer.Body["data"]["modelArray"].size(), 1u) << answer.Body.dump();
    EXPECT_EQ(answer.Body["data"]["modelArray"][0]["eventoAbrev"], "ANE");
    // A save on the list's table is an insert (the table has no key to match), and the list
    // still reads the procedure.
    const TAnswer posted = Answer(Client().Post(
        kEvents,
        Json{{"ordem", 9}, {"eventos", "Lançamento avulso"}, {"eventoAbrev", "LIQ"},
             {"idEvento", 77}}.dump(),
        "application/json"));
    EXPECT_EQ(posted.Status, 200) << posted.Body.dump();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM ESFINGE_LIST_EVENTOS WHERE EVENTO_ABREV = 'LIQ'"
                   " AND ID_EVENTO = 77"),
              "1");
    answer = Answer(Client().Get(std::string(kEvents) + "?tipo=1"));
    EXPECT_EQ(answer.Body["data"]["modelArray"].size(), 1u) << answer.Body.dump();

    // Both records go, in posting-date order; the batch ends done.
    Json protocol = RunJob(std::string(kEvents) + "/enviar/2222?tipo=1");
    EXPECT_EQ(protocol.value("status", -1), 2) << protocol.dump();
    EXPECT_EQ(Content(protocol)["mensagem"], "Finalizado");
    auto sends = StandIn->Sends();
    ASSERT_EQ(sends.size(), 2u);
    EXPECT_EQ(Json::parse(sends[0].Body)["numeroEstorno"], 2);
    EXPECT_EQ(Json::parse(sends[1].Body)["numeroEstorno"], 1);

    // A batch with a failed record ends failed with that record's errors, whichever is last.
    StandIn->Reset();
    // A code in lower case reaches the same sender.
    pending(2, 3, "Anulações de empenho", "ane", 9903, "2024-03-01");
    pending(2, 3, "Anulações de empenho", "ANE", 9901, "2024-03-02");
    protocol = RunJob(std::string(kEvents) + "/enviar/2222?tipo=2", "Processo finalizado");
    EXPECT_EQ(protocol.value("status", -1), 4) << protocol.dump();
    EXPECT_EQ(Content(protocol)["mensagem"], "Processo finalizado");
    EXPECT_EQ(Content(protocol)["erros"],
              Json::parse(R"([{"path":"ESTORNO","message":"Anulação de empenho não encontrada. ID:9901"}])"));
    EXPECT_NE(Text("SELECT ID_REMESSA FROM CON_EMPENHO_ANULACAO WHERE ID = 9903"), "");

    // An empty batch is done; an unknown code and a sender of another version say so.
    protocol = RunJob(std::string(kEvents) + "/enviar/2222?tipo=4", "Processo finalizado");
    EXPECT_EQ(protocol.value("status", -1), 2) << protocol.dump();
    EXPECT_EQ(Content(protocol)["mensagem"], "Processo finalizado");
    // Without the header "sistema" the child gets "-s 0", and the log line shows that line.
    httplib::Client bare("127.0.0.1", Server->Port);
    bare.set_bearer_token_auth(Token);
    bare.set_default_headers(
        {{"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2024"}, {"competencia", "3"}});
    const TAnswer started = Answer(bare.Get(std::string(kEvents) + "/enviar/2222?tipo=7"));
    ASSERT_EQ(started.Status, 200) << started.Body.dump();
    const std::string id = started.Body["data"].value("id", "");
    protocol = WaitProtocol(id);
    EXPECT_EQ(protocol.value("status", -1), 4) << protocol.dump();
    EXPECT_EQ(Content(protocol)["mensagem"], "Tipo de envio não reconhecido: 7");
    const std::string line = "-esfinge " + id + " -s 0 -e 1 -c 3 -y 2024 -u 1 -t 7";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Server->Console().find(line) == std::string::npos &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_NE(Server->Console().find("[TCheckParams.esfinge]"), std::string::npos);
    EXPECT_NE(Server->Console().find(line), std::string::npos) << Server->Console();
    // Type 3 runs the month's accounting records: the stand-in's answers carry no package key.
    protocol = RunJob(std::string(kEvents) + "/enviar/2222?tipo=3");
    EXPECT_EQ(protocol.value("status", -1), 4) << protocol.dump();
    EXPECT_EQ(Content(protocol)["mensagem"],
              "Não foi possível enviar os registros contabeis da competência 202403 para o"
              " sistema e-Sfinge");
    EXPECT_EQ(StandIn->CallsTo("/registroscontabeis/iniciarEnvio").size(), 2u);
}

// Neither the server's credentials nor a token reach a log line.
TEST_F(EsfingeTest, NoSecretReachesTheLog) {
    Annulment(9951);
    ASSERT_EQ(RunJob(ExportOf(9951)).value("status", -1), 2);
    ASSERT_EQ(Answer(Client().Get(std::string(kRoot) + "/auth/2222")).Status, 200);
    // The server writes its log lines off the requests' wait: read until the last request's
    // line is in.
    std::vector<std::string> lines;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (bool last = false; !last && std::chrono::steady_clock::now() < until;) {
        lines.clear();
        for (const auto& entry : std::filesystem::directory_iterator(Server->Home / "log"))
            if (entry.path().extension() == ".log")
                for (const std::string& line : log_database::ReadLines(entry.path())) {
                    lines.push_back(line);
                    last = last || line.find("/auth/2222") != std::string::npos;
                }
        if (!last)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("/auth/2222") != std::string::npos;
    }));
    lines.push_back(Server->Console());
    ASSERT_GT(lines.size(), 1u);
    for (const std::string& line : lines)
        for (const std::string& secret : {std::string(kAccessCode), std::string(kPassword),
                                         std::string("TP-2222"), std::string("TH-1111"),
                                         std::string("CHAVE-"), Token})
            EXPECT_EQ(line.find(secret), std::string::npos) << secret << " in " << line;
}

// The general services ask the service for the UG the query names: their values go encoded, the
// end date first, and a cancellation by record code carries only the code and the reason.
TEST_F(EsfingeTest, TheGeneralServicesAskForTheUgOfTheQuery) {
    const std::string services = "/api/v2/torvane/esfinge/servicos-gerais";
    StandIn->Send(200, R"({"campoFormatado":"CF","key":"K","values":{"a":1}})");
    TAnswer answer = Answer(Client().Get(services + "/assunto/%C3%81REA%20X/campos?codigoUG=2222"));
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(answer.Body["data"]["modelArray"],
              Json::parse(R"([{"campoFormatado":"CF","key":"K","values":{"a":1}}])"));
    auto calls = StandIn->CallsTo("/servicosGerais/assunto/");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Base, "prod");
    EXPECT_EQ(calls[0].Target.rfind("/prod/servicosGerais/assunto/%C3%81REA%20X/campos", 0), 0u)
        << calls[0].Target;
    EXPECT_EQ(Header(calls[0].Headers, "AUTH_TOKEN").rfind("CHAVE-", 0), 0u);

    StandIn->Reset();
    StandIn->Send(200, R"({"codigoRegistroInformacao":"R-1","situacao":"OK","restricoesCONs":[{"c":2}]})");
    answer = Answer(Client().Get(services + "/consultarPorData/2024-03-31/2024-03-01?codigoUG=2222"));
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(answer.Body["data"]["modelArray"][0]["codigoRegistroInformacao"], "R-1");
    EXPECT_EQ(answer.Body["data"]["modelArray"][0]["situacao"], "OK");
    EXPECT_EQ(answer.Body["data"]["modelArray"][0]["restricoesCONs"], Json::parse(R"([{"c":2}])"));
    calls = StandIn->CallsTo("/servicosGerais/consultarPorData");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Target,
              "/prod/servicosGerais/consultarPorData?dataFim=2024-03-31&dataInicio=2024-03-01");

    StandIn->Reset();
    StandIn->Send(500, R"({"mensagem":"Fora do ar"})");
    answer = Answer(Client().Get(services + "/consultarPorCodigoRegistroInformacao/R%202?codigoUG=2222"));
    EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
    EXPECT_EQ(answer.Body["error"], "Não foi possível consultar o registro no sistema Esfinge");
    calls = StandIn->CallsTo("/servicosGerais/consultarPorCodigoRegistroInformacao");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Target,
              "/prod/servicosGerais/consultarPorCodigoRegistroInformacao?codigoRegistroInformacao=R%202");

    StandIn->Reset();
    const std::string cancel = services + "/cancelarPorCodigoRegistroInformacao/2222";
    for (const char* body : {R"({})", R"({"codigoRegistro":"R-1"})", R"({"justificativa":"J"})"}) {
        SCOPED_TRACE(body);
        answer = Answer(Client().Post(cancel, body, "application/json"));
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"], "o Código do Registro e a justificativa são obrigatórios");
    }
    EXPECT_TRUE(StandIn->CallsTo("/servicosGerais/").empty());
    answer = Answer(Client().Post(cancel, R"({"id":5,"codigoRegistro":"R-1","justificativa":"Duplicado"})",
                                  "application/json"));
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    calls = StandIn->CallsTo("/servicosGerais/cancelarPorCodigoRegistroInformacao");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Target.rfind("/prod/servicosGerais/cancelarPorCodigoRegistroInformacao"
                                    "?identificadorUnidadeGestora=2222", 0), 0u)
        << calls[0].Target;
    EXPECT_EQ(Json::parse(calls[0].Body),
              Json::parse(R"({"codigoRegistro":"R-1","justificativa":"Duplicado"})"));
}

// A cancellation item goes out with its request's reason and the record code it cancels; the
// item keeps its own id as the remittance; a refusal is logged under CANCELAMENTO.
TEST_F(EsfingeTest, ACancellationItemGoesOutWithItsRequestsReason) {
    auto db = Database();
    db->ExecuteSql("INSERT INTO ESFINGE_REMESSA_CANCELAMENTO (ID, TIPO, JUSTIFICATIVA, ENT_CODIGO,"
                   " EXE_ANO) VALUES (9971, 1, 'Enviado em duplicidade', 1, 2024)");
    for (int item : {9972, 9973})
        db->ExecuteSql("INSERT INTO ESFINGE_REMESSA_CANCEL_ITENS (ID, ID_CANCELAMENTO, WS_PROTOCOLO,"
                       " ENT_CODIGO, EXE_ANO) VALUES (?, 9971, ?, 1, 2024)",
                       {TFieldValue(static_cast<int64_t>(item)),
                        TFieldValue("CRI-" + std::to_string(item))});
    const std::string route =
        "/api/v2/torvane/contabil/esfinge/servicosgerais/cancelarregistroinformacao/2222?id=";

    Json protocol = RunJob(route + "9972");
    ASSERT_EQ(protocol.value("status", -1), 2) << protocol.dump();
    EXPECT_EQ(Content(protocol)["mensagem"], "Finalizado");
    auto calls = StandIn->CallsTo("/servicosGerais/cancelarPorCodigoRegistroInformacao");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(Json::parse(calls[0].Body),
              Json::parse(R"({"codigoRegistro":"CRI-9972","justificativa":"Enviado em duplicidade"})"));
    EXPECT_EQ(Text("SELECT ID_REMESSA FROM ESFINGE_REMESSA_CANCEL_ITENS WHERE ID = 9972"), "9972");

    StandIn->Reset();
    StandIn->Send(422, R"({"mensagem":"Registro já cancelado"})");
    protocol = RunJob(route + "9973");
    ASSERT_EQ(protocol.value("status", -1), 4) << protocol.dump();
    EXPECT_EQ(Content(protocol)["mensagem"],
              "Não foi possível enviar o cancelamento da remessa 9973 para o sistema e-Sfinge");
    EXPECT_EQ(Content(protocol)["erros"][0]["message"], "Registro já cancelado");
    EXPECT_EQ(Text("SELECT EVENTO || '|' || IDENTIFICADOR FROM ESFINGE_REMESSA_LOG"
                   " WHERE ID_REGISTRO = 9973"),
              "CANCELAMENTO|CRI-9973");
    EXPECT_EQ(Text("SELECT COALESCE(ID_REMESSA, 0) FROM ESFINGE_REMESSA_CANCEL_ITENS WHERE ID = 9973"),
              "0");

    protocol = RunJob(route + "9979");
    ASSERT_EQ(protocol.value("status", -1), 4) << protocol.dump();
    EXPECT_EQ(Content(protocol)["erros"][0]["message"], "Cancelamento da Remessa não encontrada");

    // A request posted without an id takes one from the generator.
    const TAnswer posted = Answer(Client().Post(
        "/api/v2/torvane/contabil/esfinge_remessa_cancelamento",
        Json{{"tipo", 2}, {"justificativa", "Sem id"}}.dump(), "application/json"));
    ASSERT_EQ(posted.Status, 200) << posted.Body.dump();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM ESFINGE_REMESSA_CANCELAMENTO WHERE JUSTIFICATIVA = 'Sem id'"
                   " AND ID > 0"),
              "1");
}

// A correction writes its licitation onto the commitment (long texts cut to 245 characters)
// and, once committed, sends only what is still pending.
TEST_F(EsfingeTest, ACorrectionRewritesTheCommitmentAndSendsWhatIsPending) {
    const Json correction = {{"idEmpenho", 9502},
                             {"empNEmpenho", 15},
                             {"entCodigo", 1},
                             {"exeAno", 2024},
                             {"idLicitacao", 5},
                             {"nrLicitacao", 3},
                             {"anoLicitacao", 2024},
                             {"licitNrEsfinge", "ED-1"},
                             {"empCausaLicitacao", std::string(300, 'c')},
                             {"empTipoContrato", "T"}};
    const TAnswer posted = Answer(Client().Post("/api/v2/torvane/contabil/esfinge_empenho_correcao",
                                                correction.dump(), "application/json"));
    ASSERT_EQ(posted.Status, 200) << posted.Body.dump();
    EXPECT_EQ(Text("SELECT CHAR_LENGTH(EMP_CAUSA_LICITACAO) || '|' || EMP_CDLICITACAO || '|' ||"
                   " EMP_NUM_LICITACAO || '|' || EMP_ANO_LICITACAO || '|' || EMP_TIPO_CONTRATO"
                   " FROM CON_EMPENHO WHERE ID = 9502"),
              "245|5|3|2024|T");

    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(45);
    std::string stamped;
    while (std::chrono::steady_clock::now() < until &&
           (stamped = Text("SELECT ID_REMESSA_LICIT FROM ESFINGE_EMPENHO_CORRECAO"
                           " WHERE ID_EMPENHO = 9502")).empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_FALSE(stamped.empty())
        << Text("SELECT FIRST 1 STATUS || ' ' || RESPONSE_CONTENT FROM TBL_PROTOCOLO_REQUISICOES"
                " ORDER BY DATA_INICIO DESC")
        << "\n"
        << Server->Console();
    const auto sends = StandIn->Sends();
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].Path.rfind("/execucaoorcamentaria/empenhosemlicitacao/enviar", 0), 0u)
        << sends[0].Path;
    EXPECT_EQ(Json::parse(sends[0].Body),
              (Json{{"anoEmpenho", 2024}, {"numeroEmpenho", 15}, {"unidadeOrcamentaria", 2001},
                    {"numeroEdital", "ED-1"}}));
    EXPECT_EQ(Text("SELECT COUNT(*) FROM ESFINGE_REMESSA WHERE ID = " + stamped), "1");
}

// A commitment as the service receives it: the members in the service's order, codes as
// numbers, money with two decimals, the missing contract, agreement and licitation named, the
// superior numbers null; the stamp keeps it from going twice.
TEST_F(EsfingeTest, ACommitmentGoesOutAsItsDocument) {
    auto db = Database();
    for (const std::string& sql : std::vector<std::string>{
             "INSERT INTO PPA_ACOES (ID, EXE_ANO, ENT_CODIGO, AC_CODIGO) VALUES (9520, 2024, 1, 2001)",
             "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
             " DES_UNIDADE, DES_C1, DES_C2, DES_C3, DES_C4, ID_ACAO) VALUES (9521, 1, 2024, 9521,"
             " '03', '002', '4', '4', '90', '52', 9520)",
             "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ) VALUES (9522,"
             " 'Fornecedora Ltda', 'J', '12345678000199')",
             "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA, ID_DESPESA,"
             " EMP_VALOR, EMP_TIPO_EMPENHO, CRE_CODIGO, EMP_HISTORICO, DES_SUBELEMENTO, EMP_REF)"
             " VALUES (9523, 16, 1, 2024, '2024-03-16', 9521, 1234.5, 2, 9522, 'Compra', '07', 1)",
             "INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
             " IDUSO, FONTE, DESDOBRAMENTO, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO) VALUES"
             " (9524, 9523, 16, 1, 2024, 1, '500', 0, 1, 500, '1001')"})
        db->ExecuteSql(sql);
    const std::string route = std::string(kExport) + "/empenho/2222?id=9523&empano=2024";
    Json protocol = RunJob(route);
    ASSERT_EQ(protocol.value("status", -1), 2) << protocol.dump();
    const auto sends = StandIn->Sends();
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].Path.rfind("/execucaoorcamentaria/empenho/enviar", 0), 0u) << sends[0].Path;
    const Json expected = Json::parse(R"({
        "categoriaEconomica": 4, "codigoAcao": 2001,
        "codigoAcompanhamentoExecucaoOrcamentaria": 1001, "codigoCicCredor": "12345678000199",
        "dataEmpenho": "2024-03-16T00:00:00.000Z", "descricaoHistorico": "Compra",
        "detalhamentoElemento": 7, "elemento": 52, "especificacaoDestinacaoRecurso": 500,
        "grupoDestinacaoRecurso": 1, "grupoNatureza": 4, "indicativoPrestacaoContas": "S",
        "modalidadeAplicacao": 90, "nomeCredor": "Fornecedora Ltda",
        "numeroContratoOuAditivo": "Sem Contrato", "numeroContratoSuperior": null,
        "numeroConvenioOuAditivo": "Sem Convênio", "numeroConvenioSuperior": null,
        "numeroEdital": "Sem licitação", "numeroEmpenho": 16, "tipoEmpenho": 3,
        "tipoPessoaCredor": 2, "unidadeOrcamentaria": 3002, "valorEmpenho": "1234.50"})");
    EXPECT_EQ(Json::parse(sends[0].Body), expected) << sends[0].Body;
    EXPECT_NE(Text("SELECT ID_REMESSA FROM CON_EMPENHO WHERE ID = 9523"), "");

    protocol = RunJob(route);
    EXPECT_EQ(protocol.value("status", -1), 4);
    EXPECT_EQ(Content(protocol)["erros"][0]["message"], "Execução de empenho não encontrada");
    EXPECT_EQ(Text("SELECT EVENTO FROM ESFINGE_REMESSA_LOG WHERE ID_REGISTRO = 9523"), "");
}

// A batch of corrections is one transaction: a bad date leaves no correction and no rewritten
// commitment, and starts nothing. A kind already sent is neither rewritten nor sent again.
TEST_F(EsfingeTest, ACorrectionBatchFailsWholeAndASentKindStays) {
    auto db = Database();
    for (int id : {9530, 9531})
        db->ExecuteSql("INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
                       " ID_DESPESA, EMP_VALOR, EMP_TIPO_EMPENHO) VALUES (?, ?, 1, 2024,"
                       " '2024-03-15', 9501, 10, 1)",
                       {TFieldValue(static_cast<int64_t>(id)),
                        TFieldValue(static_cast<int64_t>(id - 9500))});
    const std::string route = "/api/v2/torvane/contabil/esfinge_empenho_correcao";
    const Json batch = {
        {"modelArray",
         Json::array({Json{{"idEmpenho", 9530}, {"empNEmpenho", 30}, {"idLicitacao", 7},
                           {"nrLicitacao", 1}, {"anoLicitacao", 2024}},
                      Json{{"idEmpenho", 9531}, {"empNEmpenho", 31}, {"idConvenio", 8},
                           {"convNumero", "C-1"}, {"convAno", 2024}, {"convData", "31/02/2024"}}})}};
    TAnswer answer = Answer(Client().Post(route, batch.dump(), "application/json"));
    EXPECT_NE(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM ESFINGE_EMPENHO_CORRECAO WHERE ID_EMPENHO IN (9530, 9531)"),
              "0");
    EXPECT_EQ(Text("SELECT COALESCE(EMP_CDLICITACAO, 0) || '|' || COALESCE(EMP_PROC_NUM, '-')"
                   " FROM CON_EMPENHO WHERE ID = 9530"),
              "0|-");

    answer = Answer(Client().Post(
        route,
        Json{{"idEmpenho", 9531}, {"empNEmpenho", 31}, {"idContrato", 9}, {"contNumero", "12"},
             {"contAno", 2024}, {"idRemessaCont", 55}}
            .dump(),
        "application/json"));
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(Text("SELECT COALESCE(COD_CONTRATO, '-') FROM CON_EMPENHO WHERE ID = 9531"), "-");
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_TRUE(StandIn->Sends().empty());
}

}  // namespace
