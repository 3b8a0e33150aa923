// Two servers, each with its own program folder, on one database of a Firebird server: they
// share the database and the token keys and nothing else. A login on one is valid on the other,
// spenders of one appropriation split over both never take more than it has, payment orders
// saved on both at once are numbered without gap or repeat, a book generation started on both
// at once runs once, and a job child of one server runs while the other answers requests.
// The embedded engine keeps its database in one program folder: the configuration needs a
// Firebird server, so these tests run in the server-engine run only.
#include <gtest/gtest.h>
#include <httplib.h>

#include <signal.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"

namespace two_servers_tests {

using TJson = nlohmann::ordered_json;
using testing_support::TServerEngine;
using testing_support::TServerProcess;
using namespace std::chrono_literals;

const std::string kRoot = "/api/v1/torvane/contabil/";

class TwoServersParallelTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        if (!TServerEngine::Wanted())
            return;
        StartSession();
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql :
             {"INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
              " VALUES (1, 2024, '2001', 'Manutenção')",
              "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
              " ORG_DESCRICAO) VALUES (10, 1, 2024, 1, '02', '01', 'Secretaria')",
              "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
              " VALUES (10, 'Papelaria', 'J', '11222333000181')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
              " VALUES (3, 1, 'Movimento', '11111190000')",
              "INSERT INTO CON_TIPO_DESPESA (TDES_CODIGO, TDES_DESCRICAO) VALUES (1, 'Ordinário')",
              "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
              " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
              " DESTREC_CODIGO, SALDO_INICIAL) VALUES (1, 2024, 1, 3, 1, '500', 0, 1, 500,"
              " '0000', 100000)"})
            db->ExecuteSql(sql);
        // The second server: a program folder of its own, the first one's token keys (every
        // test server has the same) and database key base, and its database.
        Other = new TServerProcess(std::string("ShowLogs=1\n") + TServerEngine::IniLines());
        Other->DatabaseFromTemplate = false;
        TServerEngine::Instance().UseFor(Other->Home,
                                         Session->Server().Home / "TORVANE_CONTABIL.FDB");
        ASSERT_TRUE(Other->StartListening()) << Other->Console();
        ASSERT_EQ(Appropriation(201, 1000000.0).Status, 200);
    }
    static void TearDownTestSuite() {
        delete Other;
        Other = nullptr;
        TSessionSuite::TearDownTestSuite();
    }
    void SetUp() override {
        if (!TServerEngine::Wanted())
            GTEST_SKIP() << "dois servidores num banco só existem num servidor Firebird: o motor"
                            " embutido guarda o banco na pasta de programa de um servidor"
                            " (TORVANE_TEST_HTTP_ENGINE=server)";
    }

    // A client of the first (0) or the second (1) server with the administrator's token (a
    // login on the first) and the request context of entity 1, 2024, March.
    static httplib::Client ClientOf(int AServer) {
        httplib::Client client("127.0.0.1", AServer == 0 ? Session->Server().Port : Other->Port);
        client.set_read_timeout(60, 0);
        client.set_bearer_token_auth(Session->Token());
        client.set_default_headers(
            {{"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2024"}, {"competencia", "3"}});
        return client;
    }
    static TAnswer Post(int AServer, const std::string& APath, const TJson& ABody) {
        return Answer(ClientOf(AServer).Post(kRoot + APath, ABody.dump(), "application/json"));
    }

    // Appropriation ACode of 2024 with AValue fixed, saved through its route.
    static TAnswer Appropriation(int ACode, double AValue) {
        const TJson appropriation = {
            {"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", ACode}, {"desOrgao", "02"},
            {"desUnidade", "01"}, {"desFuncao", "04"}, {"desSubfuncao", "122"},
            {"desPrograma", "0001"}, {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"},
            {"desC3", "90"}, {"desC4", "30"}, {"desC5", "00"}, {"desC6", "00"},
            {"desCaracterizacao", "Material"}, {"fonteIduso", 1}, {"fonteRecursos", "500"},
            {"desdobramentoFonte", 0}, {"drgrpCodigo", 1}, {"drespCodigo", 500},
            {"destrecCodigo", "0000"}, {"desValorFixa", AValue}, {"reoEstmesTotal", AValue},
            {"reoEstmes1", AValue}, {"idOrgao", 10}};
        const TAnswer saved = Answer(ClientOf(0).Put(kRoot + "despesa/", appropriation.dump(),
                                                     "application/json"));
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
        return saved;
    }

    static TJson Source(double AValue) {
        return TJson{{"fonte", 500},      {"iduso", 1},           {"desdobramento", 0},
                     {"destrecCodigo", "0000"}, {"drespCodigo", 500}, {"drgrpCodigo", 1},
                     {"valor", AValue}};
    }
    static TJson Commitment(int AAppropriation, double AValue) {
        return {{"empData", "15/03/2024"}, {"desCodreduzido", AAppropriation},
                {"desSubelemento", "01"},  {"creCodigo", 10},
                {"tdespCodigo", 1},        {"empHistorico", "Material"},
                {"empValor", AValue},      {"empRef", 8},
                {"empenhoFonte", TJson::array({Source(AValue)})}};
    }
    static TJson Liquidation(const TJson& ACommitment, double AValue, const std::string& AInvoice) {
        const TJson invoice = {{"notNumero", AInvoice},  {"notSerie", "A"},
                               {"notObjeto", "Papel"},   {"notData", "16/03/2024"},
                               {"notValorNota", AValue}, {"notValorLiquido", AValue},
                               {"notValorDesconto", 0},  {"creCodigo", 10}};
        return {{"liqNumero", 0},
                {"notaFiscal", TJson::array({invoice})},
                {"empNEmpenho", ACommitment.value("empNEmpenho", 0)},
                {"idEmpenho", ACommitment.value("id", 0)},
                {"liqData", "16/03/2024"},
                {"liqDataatesto", "16/03/2024"},
                {"liqMes", 3},
                {"liqDia", 16},
                {"liqValor", AValue},
                {"liqHistorico", "Entrega de março"},
                {"empTipoEmpenho", 1},
                {"liquidacaoFonte", TJson::array({Source(AValue)})}};
    }
    static TJson Payment(const TJson& ACommitment, const TJson& ALiquidation, double AValue) {
        const int number = ACommitment.value("empNEmpenho", 0);
        const int liquidation = ALiquidation.value("liqNumero", 0);
        TJson source = Source(AValue);
        source["tipo"] = "F";
        source["cocCodigo"] = 3;
        return {{"id", 0},
                {"empNEmpenho", number},
                {"idEmpenho", ACommitment.value("id", 0)},
                {"liqNumero", liquidation},
                {"idLiquidacao", ALiquidation.value("id", 0)},
                {"pagData", "17/03/2024"},
                {"pagMes", 3},
                {"pagDia", 17},
                {"pagValor", AValue},
                {"pagHistorico", "Pagamento de março"},
                {"op", TJson::array({{{"empNNumero", number}, {"exeAno", 2024}, {"opTipo", 0},
                                      {"liqNumero", liquidation}}})},
                {"fontePagamento", TJson::array({source})},
                {"financeiro",
                 TJson::array({{{"cocCodigo", 3}, {"cclValor", AValue}, {"fonteIduso", 1},
                                {"fonteRecursos", 500}, {"desdobramentoFonte", 0},
                                {"mesMes", 3}, {"docCodigo", 1}}})}};
    }

    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? "null"
                                                           : row.begin()->second.AsString();
    }

    // The protocol AId as the server AServer reads it.
    static TJson ProtocolOn(int AServer, const std::string& AId) {
        const TAnswer answer =
            Answer(ClientOf(AServer).Get("/api/v1/torvane/statusprotocol/" + AId));
        const TJson& list = answer.Body["data"]["protocoloRequisicoes"];
        return list.is_array() && !list.empty() ? list[0] : TJson();
    }
    static bool Ended(const TJson& AProtocol) {
        if (!AProtocol.is_object())
            return false;
        const int status = AProtocol.value("status", -1);
        return status == 2 || status == 4;
    }

    inline static TServerProcess* Other = nullptr;
};

// The servers sign with the same keys: a token one of them gave opens the other's routes.
TEST_F(TwoServersParallelTest, ParallelLoginOnOneServerIsValidOnTheOther) {
    for (int server : {0, 1}) {
        SCOPED_TRACE("login no servidor " + std::to_string(server));
        httplib::Client login("127.0.0.1", server == 0 ? Session->Server().Port : Other->Port);
        const auto res = login.Get(
            "/api/v1/torvane/auth",
            {{"Authorization", testing_support::BasicHeader(testing_support::kAdminLogin,
                                                            testing_support::kAdminPassword)}});
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 201) << res->body;
        const std::string token = TJson::parse(res->body)["data"]["token"];
        httplib::Client other("127.0.0.1", server == 0 ? Other->Port : Session->Server().Port);
        other.set_bearer_token_auth(token);
        other.set_default_headers({{"entidade", "1"}, {"exercicio", "2024"}});
        const TAnswer list = Answer(other.Get(kRoot + "empenho/?page=1&limit=5"));
        EXPECT_EQ(list.Status, 200) << list.Body.dump();
    }
}

// The tokens' state is the database's: a refresh token one server gave is refreshed by the
// other, and a logoff on one ends the access token and the refresh token on both.
TEST_F(TwoServersParallelTest, ParallelRefreshAndLogoffOnOneServerHoldOnTheOther) {
    const auto portOf = [](int AServer) {
        return AServer == 0 ? Session->Server().Port : Other->Port;
    };
    for (int server : {0, 1}) {
        SCOPED_TRACE("login no servidor " + std::to_string(server));
        const int other = 1 - server;
        // Two logins of a user in the same second get the same token: the one logged off here
        // must not be the suite's.
        TJson data;
        for (int attempt = 0; attempt < 3; ++attempt) {
            httplib::Client login("127.0.0.1", portOf(server));
            const auto res = login.Get(
                "/api/v1/torvane/auth",
                {{"Authorization", testing_support::BasicHeader(testing_support::kAdminLogin,
                                                                testing_support::kAdminPassword)},
                 {"keepconnection", "true"}});
            ASSERT_TRUE(res);
            ASSERT_EQ(res->status, 201) << res->body;
            data = TJson::parse(res->body)["data"];
            if (data["token"] != Session->Token())
                break;
            std::this_thread::sleep_for(1100ms);
        }
        const std::string access = data["token"], refresh = data["tokenRefresh"];
        ASSERT_NE(access, Session->Token());
        const auto with = [&](int AServer, const std::string& APath, const std::string& AToken) {
            httplib::Client client("127.0.0.1", portOf(AServer));
            client.set_bearer_token_auth(AToken);
            client.set_default_headers({{"entidade", "1"}, {"exercicio", "2024"}});
            const auto answer = client.Get(APath);
            return answer ? answer->status : -1;
        };
        const std::string list = kRoot + "empenho/?page=1&limit=5";
        EXPECT_EQ(with(other, "/api/v1/torvane/authrefresh", refresh), 201);
        EXPECT_EQ(with(other, list, access), 200);
        EXPECT_EQ(with(server, "/api/v1/torvane/logoff", access), 202);
        EXPECT_EQ(with(server, "/api/v1/torvane/logoff", refresh), 202);
        // A server reads a token's state again at most a second after it last read it.
        std::this_thread::sleep_for(1100ms);
        EXPECT_EQ(with(other, list, access), 401);
        EXPECT_EQ(with(other, "/api/v1/torvane/authrefresh", refresh), 401);
    }
}

// Fifty spenders of 100,00 on an appropriation of 1.000,00, every other one on the second
// server: the appropriation's row lock orders them across the processes, so exactly ten pass.
TEST_F(TwoServersParallelTest, ParallelSpendersSplitOverBothServersNeverTakeMoreThanIsFree) {
    ASSERT_EQ(Appropriation(202, 1000.0).Status, 200);
    const auto answers = AllAtOnce(50, [](int AIndex) {
        return Post(AIndex % 2, "empenho/", Commitment(202, 100.0));
    });
    EXPECT_EQ(
        Passed(answers, "O valor da nota de empenho não pode ser maior que o valor disponível."),
        10);
    int passedOnSecond = 0;
    for (size_t i = 1; i < answers.size(); i += 2) passedOnSecond += answers[i].Status == 200;
    EXPECT_GT(passedOnSecond, 0) << "nenhum empenho do segundo servidor passou";
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || SUM(E.EMP_VALOR) FROM CON_EMPENHO E JOIN TBO_DESPESA"
                   " D ON D.ID = E.ID_DESPESA WHERE D.DES_CODREDUZIDO = 202 AND D.EXE_ANO = 2024"),
              "10|1000.00");
}

// Forty chains (commitment, liquidation, payment) at once, half on each server: every one is
// saved, and the commitments, the payment orders and the payments of each commitment are
// numbered from one on without gap or repeat.
TEST_F(TwoServersParallelTest, ParallelChainsOnBothServersNumberTheOrdersWithoutGapOrRepeat) {
    const int before = std::stoi(Text("SELECT COUNT(*) FROM CON_OP WHERE EXE_ANO = 2024"));
    const auto answers = AllAtOnce(40, [](int AIndex) {
        const int server = AIndex % 2;
        const double value = 10.0 + AIndex;
        const TAnswer commitment = Post(server, "empenho/", Commitment(201, value));
        if (commitment.Status != 200)
            return commitment;
        const TAnswer liquidation =
            Post(server, "liquidacao",
                 Liquidation(commitment.Body["data"], value, "OP-" + std::to_string(AIndex)));
        if (liquidation.Status != 200)
            return liquidation;
        return Post(server, "pagamento",
                    Payment(commitment.Body["data"], liquidation.Body["data"], value));
    });
    for (const TAnswer& answer : answers) EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
    struct TCase {
        const char* Label;
        std::string Sql;
    };
    const std::vector<TCase> cases = {
        {"ordens de pagamento",
         "SELECT COUNT(*) || '|' || COUNT(DISTINCT OP_NUMERO) || '|' || MIN(OP_NUMERO) || '|' ||"
         " MAX(OP_NUMERO) FROM CON_OP WHERE EXE_ANO = 2024"},
        {"empenhos",
         "SELECT COUNT(*) || '|' || COUNT(DISTINCT EMP_N_EMPENHO) || '|' || MIN(EMP_N_EMPENHO)"
         " || '|' || MAX(EMP_N_EMPENHO) FROM CON_EMPENHO WHERE EXE_ANO = 2024 AND ENT_CODIGO = 1"},
    };
    for (const TCase& c : cases) {
        const std::string row = Text(c.Sql);
        const std::string count = row.substr(0, row.find('|'));
        EXPECT_EQ(row, count + "|" + count + "|1|" + count) << c.Label;
    }
    EXPECT_EQ(std::stoi(Text("SELECT COUNT(*) FROM CON_OP WHERE EXE_ANO = 2024")), before + 40);
    // Each commitment's one payment is its number 1.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_PAGAMENTO WHERE EXE_ANO = 2024 AND PAG_NUMERO <> 1"),
              "0");
}

// A generation of March started on both servers at once is admitted once: both answer its
// protocol, one child runs it, and it ends.
TEST_F(TwoServersParallelTest, ParallelBookGenerationsStartedOnBothServersRunOnce) {
    auto db = Session->Database();
    db->ExecuteSql("DELETE FROM REGISTRO_GERACAO");
    const int protocols = std::stoi(Text("SELECT COUNT(*) FROM TBL_PROTOCOLO_REQUISICOES"));
    const TJson body = {{"entidade", 1},  {"exercicio", 2024}, {"mesSelecionado", 3},
                        {"ultimoMes", 3}, {"Geracao", 0},      {"usuario", "ana"},
                        {"meses", TJson::array({{{"mes", 3}}})}};
    const auto answers = AllAtOnce(2, [&](int AIndex) {
        return Post(AIndex, "contabilizar/?entidade=1&exercicio=2024&idusuario=1", body);
    });
    ASSERT_EQ(answers[0].Status, 200) << answers[0].Body.dump();
    ASSERT_EQ(answers[1].Status, 200) << answers[1].Body.dump();
    // Both answer the one run: the start that lost the admission answers the run that holds
    // the lock, or nothing when that run had no protocol yet.
    std::vector<std::string> ids;
    for (const TAnswer& answer : answers) {
        const TJson& data = answer.Body["data"];
        const std::string answered = data.is_object() ? data.value("id", "") : "";
        if (!answered.empty() && (ids.empty() || ids.front() != answered))
            ids.push_back(answered);
    }
    ASSERT_EQ(ids.size(), 1u) << answers[0].Body.dump() << answers[1].Body.dump();
    const std::string id = ids.front();
    EXPECT_EQ(std::stoi(Text("SELECT COUNT(*) FROM TBL_PROTOCOLO_REQUISICOES")), protocols + 1);
    TJson row;
    for (const auto until = std::chrono::steady_clock::now() + 60s;
         std::chrono::steady_clock::now() < until && !Ended(row);
         std::this_thread::sleep_for(100ms))
        row = ProtocolOn(1, id);
    EXPECT_EQ(row.value("status", -1), 2) << row.dump();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM REGISTRO_GERACAO"), "0");
}

// A generation started on the first server runs in a child of that server while the second
// answers saves and lists, and reads the run's protocol as the first does.
TEST_F(TwoServersParallelTest, ParallelJobOfOneServerRunsWhileTheOtherServesRequests) {
    Session->Database()->ExecuteSql("DELETE FROM REGISTRO_GERACAO");
    const TJson body = {{"entidade", 1},  {"exercicio", 2024}, {"mesSelecionado", 3},
                        {"ultimoMes", 3}, {"Geracao", 0},      {"usuario", "ana"},
                        {"meses", TJson::array({{{"mes", 3}}})}};
    const TAnswer started =
        Post(0, "contabilizar/?entidade=1&exercicio=2024&idusuario=1", body);
    ASSERT_EQ(started.Status, 200) << started.Body.dump();
    const std::string id = started.Body["data"].value("id", "");
    ASSERT_FALSE(id.empty()) << started.Body.dump();
    int answeredDuringTheRun = 0;
    TJson row;
    // Each list is asked once the run was seen going on.
    for (const auto until = std::chrono::steady_clock::now() + 60s;
         std::chrono::steady_clock::now() < until;) {
        row = ProtocolOn(1, id);
        if (Ended(row))
            break;
        const TAnswer list = Answer(ClientOf(1).Get(kRoot + "empenho/?page=1&limit=5"));
        EXPECT_EQ(list.Status, 200) << list.Body.dump();
        answeredDuringTheRun += list.Status == 200;
    }
    EXPECT_EQ(row.value("status", -1), 2) << row.dump();
    EXPECT_GT(answeredDuringTheRun, 0);
    EXPECT_EQ(ProtocolOn(0, id).value("status", -1), 2);
    // The first server launched the child; the second only read its protocol.
    EXPECT_NE(Session->Server().Console().find("-contabilizar " + id), std::string::npos);
    EXPECT_EQ(Other->Console().find("-contabilizar " + id), std::string::npos);
    const TAnswer saved = Post(1, "empenho/", Commitment(201, 5.0));
    EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
}

}  // namespace two_servers_tests
