// Jobs end to end: the test server launches a real child of itself for each job; the client
// follows the protocol through "statusprotocol" while two processes share the database.
#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <algorithm>
#include <map>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../support/LogDatabase.hpp"
#include "Session.hpp"
#include "framework/Connection.hpp"

namespace job_tests {

using TJson = nlohmann::ordered_json;
using namespace std::chrono_literals;

const std::string kStatusRoute = "/api/v1/torvane/statusprotocol/";
const std::string kLaunchRoute = "/api/v1/torvane/testes/job/";

std::string& JobTest_Home() {
    static std::string home;
    return home;
}

class JobTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        // The heartbeat beats every 300 ms in these children.
        setenv("TORVANE_TEST_HEARTBEAT_MS", "300", 1);
        // Servers these tests kill can leave a mutex of Firebird's shared memory taken: the
        // server, its children and the test use a lock folder of their own, so that a kill
        // never stalls another program's databases.
        LockFolder() = std::filesystem::temp_directory_path() /
                       ("torvane-jobs-fblock-" + std::to_string(getpid()));
        std::filesystem::create_directories(LockFolder());
        setenv("FIREBIRD_LOCK", LockFolder().c_str(), 1);
        TSessionSuite::SetUpTestSuite();
    }
    static void TearDownTestSuite() {
        TSessionSuite::TearDownTestSuite();
        std::error_code ec;
        std::filesystem::remove_all(LockFolder(), ec);
    }
    static std::filesystem::path& LockFolder() {
        static std::filesystem::path folder;
        return folder;
    }

    // Launches a job; its protocol as answered (status 0).
    static TJson Launch(const std::string& AJob, const TJson& ABody,
                        const std::string& AQuery = "") {
        const TAnswer answer = Answer(Session->Client().Post(
            kLaunchRoute + AJob + AQuery, ABody.dump(), "application/json"));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"];
    }

    static TJson Protocol(const std::string& AId) {
        const TAnswer answer = Answer(Session->Client().Get(kStatusRoute + AId));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        const TJson& list = answer.Body["data"]["protocoloRequisicoes"];
        return list.is_array() && !list.empty() ? list[0] : TJson();
    }

    // Polls until the protocol ends (2 or 4) and, when given, its response holds AContains
    // (a failed generation is stored first, its report request after it); every status seen
    // on the way, in order.
    static TJson WaitEnd(const std::string& AId, std::vector<int>* ASeen = nullptr,
                         const std::string& AContains = "", std::chrono::seconds ALimit = 90s) {
        const auto until = std::chrono::steady_clock::now() + ALimit;
        TJson row;
        while (std::chrono::steady_clock::now() < until) {
            row = Protocol(AId);
            const int status = row.value("status", -1);
            if (ASeen && (ASeen->empty() || ASeen->back() != status))
                ASeen->push_back(status);
            if ((status == 2 || status == 4) &&
                row.value("responseContent", "").find(AContains) != std::string::npos)
                return row;
            std::this_thread::sleep_for(50ms);
        }
        ADD_FAILURE() << "o protocolo " << AId << " não terminou: " << row.dump() << "\n"
                      << Session->Server().Console();
        return row;
    }

    // The batch job's call of the book-generation route: its last step after the stand-in ran.
    static std::string GenerationCall() {
        std::vector<std::string> runs;
        const auto until = std::chrono::steady_clock::now() + 60s;
        while (runs.size() < 2 && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(20ms);
            runs = Runs();
        }
        return runs.size() == 2 ? runs[1] : testing::PrintToString(runs);
    }

    // A final response: a report request with these members, or, without members, the text.
    static void ExpectResponse(const std::string& AResponse,
                               const std::map<std::string, TJson>& AReport,
                               const std::string& AText) {
        if (AReport.empty()) {
            EXPECT_EQ(AResponse, AText);
            return;
        }
        const TJson report = TJson::parse(AResponse, nullptr, false);
        for (const auto& [name, value] : AReport) EXPECT_EQ(report[name], value) << name;
    }

    static std::vector<std::string> Runs() {
        std::ifstream in(Session->Server().Home / "execucoes.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // The rows the jobs leave in the queue. A child ends its protocol first and removes its
    // queue row after that, so the count is read until it is 0 or 30 s have passed.
    static int QueueRowsLeft() {
        const auto until = std::chrono::steady_clock::now() + 30s;
        int rows = QueueRows();
        while (rows != 0 && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(50ms);
            rows = QueueRows();
        }
        return rows;
    }

    // The rows of the job queue database that the children share.
    static int QueueRows() {
        if (!std::filesystem::exists(Session->Server().Home / "sdb" / "sfb3.qdb"))
            return 0;  // no job has queued anything yet
        TConnectionParams params;
        params.Protocol = TProtocolConnection::pcLocal;
        params.Database = (Session->Server().Home / "sdb" / "sfb3.qdb").string();
        params.UserName = "SYSDBA";
        params.charSet = "ISO8859_1";
        auto rows = TDatabase::Create(params)->GetValueFromSql(
            "SELECT COUNT(*) AS N FROM ACOES WHERE TITLE = 'contabilizacao'");
        return static_cast<int>(rows["N"].AsInteger());
    }
};

// Runs the program by hand in the server's folder, as a launcher would; its exit code.
int RunChild(const std::vector<std::string>& AArguments,
             const std::map<std::string, std::string>& AEnvironment = {}) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("TORVANE_HOME", JobTest_Home().c_str(), 1);
        for (const auto& [name, value] : AEnvironment) setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(test_build::Executable())};
        for (const auto& arg : AArguments) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(test_build::Executable(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST_F(JobTest, AGenerationGoesThroughEveryStatusAndTheClientFollowsIt) {
    const TJson launched =
        Launch("contabilizar", {{"duble", true}, {"passos", 3}, {"esperaMs", 400}});
    ASSERT_EQ(launched.value("status", -1), 0) << launched.dump();
    EXPECT_FALSE(launched.contains("token"));

    std::vector<int> seen{0};
    const TJson row = WaitEnd(launched["id"], &seen);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2})) << Session->Server().Console();
    EXPECT_EQ(row["responseContent"], "O processo de Contabilização foi realizado com Sucesso.");
    EXPECT_EQ(QueueRowsLeft(), 0);
}

// How each kind of end of a generation leaves its protocol.
TEST_F(JobTest, EveryEndOfAGenerationLeavesTheProtocolFinishedOrFailed) {
    struct TCase {
        const char* Name;
        TJson Body;
        std::string Query;
        std::string Contains;  // in the final response
    };
    const std::vector<TCase> cases = {
        {"inconsistent, print flag absent: the report request",
         {{"duble", true}, {"resultado", "falha"}}, "", "\"tagRelatorio\":283"},
        {"inconsistent, print flag n: as the generation left it",
         {{"duble", true}, {"resultado", "falha"}}, "?flag=-p&valor=n", "inconsistências"},
        {"the generation raises", {{"duble", true}, {"resultado", "excecao"}}, "",
         "Falha de teste em Contabilização."},
        {"the child crashes", {{"duble", true}, {"resultado", "aborta"}}, "",
         "terminou de forma inesperada"},
        {"the generation leaves it open", {{"duble", true}, {"resultado", "aberto"}}, "",
         "terminou sem informar o resultado"},
        {"the stored request is no generation request", TJson::array({1}), "",
         "A requisição da contabilização não é um objeto JSON."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TJson row = WaitEnd(Launch("contabilizar", c.Body, c.Query)["id"], nullptr, c.Contains);
        EXPECT_EQ(row.value("status", -1), 4);
        EXPECT_NE(row.value("responseContent", "").find(c.Contains), std::string::npos)
            << row.dump();
    }
    EXPECT_EQ(QueueRowsLeft(), 0);
}

// A run whose child dies leaves no generation lock behind: the next generation runs at once
// instead of answering the dead run's protocol until the lock goes stale. So does the
// generation an e-Sfinge send of payment orders runs first, which took its lock itself.
TEST_F(JobTest, AChildThatDiesFreesItsGenerationLock) {
    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 1) "
        "MATCHING (ID)");
    for (const auto& [job, query] : std::vector<std::pair<std::string, std::string>>{
             {"contabilizar", ""}, {"esfinge", "?flag=-t&valor=OPS"}}) {
        SCOPED_TRACE(job);
        const std::string dead =
            Launch(job, {{"duble", true}, {"resultado", "aborta"}}, query)["id"];
        EXPECT_EQ(WaitEnd(dead, nullptr, "terminou de forma inesperada").value("status", -1), 4);
        EXPECT_EQ(Session->Database()
                      ->GetValueFromSql("SELECT COUNT(*) AS N FROM REGISTRO_GERACAO"
                                        " WHERE ID_PROTOCOLO = '" + dead + "'")["N"]
                      .AsInteger(),
                  0);
        const TJson next = WaitEnd(Launch("contabilizar", {{"duble", true}})["id"]);
        EXPECT_EQ(next.value("status", -1), 2) << next.dump();
        EXPECT_EQ(next["responseContent"],
                  "O processo de Contabilização foi realizado com Sucesso.");
    }
    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0) "
        "MATCHING (ID)");
}

TEST_F(JobTest, TheInconsistencyReportCoversTheWholeMonth) {
    auto client = Session->Client();
    client.set_default_headers({{"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2024"},
                                {"competencia", "2"}});
    const TAnswer answer = Answer(client.Post(
        kLaunchRoute + "contabilizar", TJson{{"duble", true}, {"resultado", "falha"}}.dump(),
        "application/json"));
    ASSERT_EQ(answer.Status, 200);
    const TJson row = WaitEnd(answer.Body["data"]["id"], nullptr, "tagRelatorio");
    const TJson report = TJson::parse(row.value("responseContent", ""), nullptr, false);
    ASSERT_TRUE(report.is_object()) << row.dump();
    EXPECT_EQ(report["mesSelecionado"], 2);
    EXPECT_EQ(report["dataInicial"], "01/02/2024");
    EXPECT_EQ(report["dataFinal"], "29/02/2024");
    EXPECT_EQ(report["dataAssinatura"], "29/02/2024");
    EXPECT_EQ(report["titleRelatorio"], "Relatório de Inconsistencia PCASP");
}

TEST_F(JobTest, ASecondGenerationWaitsInTheQueueAndRunsAfterTheFirst) {
    const auto home = Session->Server().Home;
    std::filesystem::remove(home / "execucoes.txt");
    std::filesystem::remove(home / "libera_primeira.txt");
    // The first run ends only when the test lets it, however slowly the second child starts.
    const TJson first = Launch("contabilizar", {{"duble", true},
                                                {"passos", 1},
                                                {"aguardaArquivo", "libera_primeira.txt"}});
    // The first child has taken the queue when its protocol shows progress.
    auto until = std::chrono::steady_clock::now() + 60s;
    while (Protocol(first["id"]).value("status", 0) == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(20ms);
    const TJson second = Launch("contabilizar", {{"duble", true}, {"passos", 1}});

    bool sawQueued = false;
    until = std::chrono::steady_clock::now() + 60s;
    while (!sawQueued && std::chrono::steady_clock::now() < until) {
        const TJson row = Protocol(second["id"]);
        sawQueued = row.value("status", -1) == 0 &&
                    row.value("responseContent", "") ==
                        "Processo adicionado para a fila de execução, aguarde.";
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(sawQueued);
    std::ofstream(home / "libera_primeira.txt") << "ok\n";
    EXPECT_EQ(WaitEnd(first["id"], nullptr, "", 60s).value("status", -1), 2);
    EXPECT_EQ(WaitEnd(second["id"], nullptr, "", 60s).value("status", -1), 2);
    const std::string a = first["id"], b = second["id"];
    EXPECT_EQ(Runs(), (std::vector<std::string>{"inicio " + a, "fim " + a, "inicio " + b,
                                                "fim " + b}));
    EXPECT_EQ(QueueRowsLeft(), 0);
}

// The generation an e-Sfinge send of payment orders runs first holds the generation lock under
// the send's protocol: the program's route answers a generation asked meanwhile with the send,
// and one a job asks for waits in the queue and runs after the send's.
TEST_F(JobTest, ASendsGenerationHoldsTheLockAndOneAskedMeanwhileRunsAfterIt) {
    const auto home = Session->Server().Home;
    std::filesystem::remove(home / "execucoes.txt");
    std::filesystem::remove(home / "libera_envio.txt");
    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 1) "
        "MATCHING (ID)");
    const TJson send = Launch("esfinge",
                              {{"duble", true}, {"passos", 1}, {"aguardaArquivo", "libera_envio.txt"}},
                              "?flag=-t&valor=OPS");
    auto until = std::chrono::steady_clock::now() + 60s;
    while (Protocol(send["id"]).value("status", 0) == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(Session->Database()
                  ->GetValueFromSql("SELECT LIST(ID_PROTOCOLO) AS P FROM REGISTRO_GERACAO WHERE "
                                    "EXE_ANO = 2024 AND ENT_CODIGO = 1")["P"]
                  .AsString(),
              send.value("id", ""));
    const TAnswer route = Answer(Session->Client().Post(
        "/api/v1/torvane/contabil/contabilizar/?entidade=1&exercicio=2024&idusuario=1",
        TJson{{"duble", true}, {"entidade", 1}, {"exercicio", 2024}}.dump(), "application/json"));
    EXPECT_EQ(route.Status, 200) << route.Body.dump();
    EXPECT_EQ(route.Body["data"].value("id", ""), send.value("id", "")) << route.Body.dump();
    const TJson asked = Launch("contabilizar", {{"duble", true}, {"passos", 1}});
    EXPECT_NE(asked.value("id", ""), send.value("id", ""));
    std::ofstream(home / "libera_envio.txt") << "ok\n";
    EXPECT_EQ(WaitEnd(send["id"], nullptr, "", 60s).value("status", -1), 2);
    EXPECT_EQ(WaitEnd(asked["id"], nullptr, "", 60s).value("status", -1), 2);
    const std::string a = send["id"], b = asked["id"];
    const auto runs = Runs();
    const auto at = [&](const std::string& ALine) {
        return std::find(runs.begin(), runs.end(), ALine) - runs.begin();
    };
    EXPECT_LT(at("fim " + a), at("inicio " + b)) << testing::PrintToString(runs);
    EXPECT_LT(at("inicio " + b), static_cast<long>(runs.size())) << testing::PrintToString(runs);
    EXPECT_EQ(QueueRowsLeft(), 0);
    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0) "
        "MATCHING (ID)");
}

TEST_F(JobTest, TheHeartbeatKeepsTheLockRowFresh) {
    // The run lasts about six seconds from its first progress and beats every 300 ms. The
    // lock row is read every 100 ms while the run shows progress: a row the beats refresh
    // shows one time after another, a row written once shows one. The times are compared,
    // not their age, so a loaded machine that delays a look or a beat changes nothing.
    const TJson launched =
        Launch("atualizarsaldos", {{"duble", true}, {"passos", 15}, {"esperaMs", 400}});
    const std::string id = launched["id"];
    auto lockRow = [&] {
        auto row = Session->Database()->GetValueFromSql(
            "SELECT CAST(DATA AS VARCHAR(30)) AS STAMP, ID_PROTOCOLO "
            "FROM REGISTRO_GERACAO WHERE EXE_ANO = 2024 AND ENT_CODIGO = 1 AND USUARIO = 1");
        return std::make_pair(row["STAMP"].IsNull() ? "" : row["STAMP"].AsString(),
                              row["ID_PROTOCOLO"].IsNull() ? "" : row["ID_PROTOCOLO"].AsString());
    };
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (Protocol(id).value("status", 0) == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(20ms);
    std::set<std::string> stamps;
    std::set<std::string> protocols;
    while (Protocol(id).value("status", -1) == 1 && std::chrono::steady_clock::now() < until) {
        const auto [stamp, protocol] = lockRow();
        if (!stamp.empty()) {
            stamps.insert(stamp);
            protocols.insert(protocol);
        }
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_GE(stamps.size(), 3u) << "the lock row was not refreshed";
    EXPECT_EQ(protocols, std::set<std::string>{id});
    EXPECT_EQ(WaitEnd(id).value("status", -1), 2);
}

// The lot routines: the protocol ends with what the subsystem answered.
TEST_F(JobTest, LotRoutinesStoreTheSubsystemsOutcome) {
    struct TCase {
        const char* Job;
        TJson Body;
        int Status;
        std::string Response;  // exact, or a JSON object's expected members below
        bool EndDate;
    };
    const std::vector<TCase> cases = {
        {"decretolotes", {{"duble", true}, {"resultado", "falha"}}, 4,
         R"([{"path":"id","message":"O campo id está em branco."}])", true},
        {"decretolotes", {{"duble", true}}, 2,
         "Processo de alteração de decretos em lote Finalizado.", true},
        {"conciliacaobancaria", {{"duble", true}}, 2, "", false},
        {"conciliacaobancaria", {{"duble", true}, {"resultado", "excecao"}}, 4,
         R"({"Error":"Falha de teste no lote."})", false},
        {"apurar4000", TJson::array(), 4, R"({"Error":"Protocolo não localizado"})", false},
        {"apurar4000", {{"mes", 3}}, 2, R"("tagRelatorio":411)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Job) + " " + c.Body.dump());
        const TJson row = WaitEnd(Launch(c.Job, c.Body)["id"]);
        EXPECT_EQ(row.value("status", -1), c.Status);
        const std::string response = row.value("responseContent", "");
        if (c.Response.find("tagRelatorio") != std::string::npos)
            EXPECT_NE(response.find(c.Response), std::string::npos) << response;
        else
            EXPECT_EQ(response, c.Response);
        EXPECT_EQ(row.value("dataFim", "").empty(), !c.EndDate) << row.dump();
    }
}

TEST_F(JobTest, TheR4000ReportTakesItsMonthFromTheAssessment) {
    auto client = Session->Client();
    client.set_default_headers({{"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2024"},
                                {"competencia", "5"}});
    const TAnswer answer = Answer(
        client.Post(kLaunchRoute + "apurar4000",
                    TJson{{"duble", true}, {"mes", 3}, {"entCodigo", 7}}.dump(), "application/json"));
    ASSERT_EQ(answer.Status, 200);
    const TJson row = WaitEnd(answer.Body["data"]["id"]);
    ASSERT_EQ(row.value("status", -1), 2);
    const TJson report = TJson::parse(row.value("responseContent", ""), nullptr, false);
    EXPECT_EQ(report["tagRelatorio"], 411);
    EXPECT_EQ(report["mesSelecionado"], 5);
    EXPECT_EQ(report["mes1"], 3);
    EXPECT_EQ(report["dataInicial"], "01/03/2024");
    EXPECT_EQ(report["dataFinal"], "31/03/2024");
    EXPECT_EQ(report["entidadeReinf"], 7);
    EXPECT_EQ(report["LoteEmpenho2"], 999999);
}

// The payment lots: whatever the outcome, the run ends with the closing text; a saved lot asks
// the book-generation route of the server that serves its entity (here the test server).
TEST_F(JobTest, PaymentLotsEndWithTheClosingTextAndAskForTheBooks) {
    Session->Database()->ExecuteSql(
        "INSERT INTO ENTIDADE_TORVANE (ENT_CODIGO, ID_SISTEMA, IP, PORTA) VALUES (1, 1, "
        "'127.0.0.1', ?)",
        {TFieldValue(static_cast<int64_t>(Session->Server().Port))});
    struct TCase {
        const char* Job;
        TJson Body;
        int Status;
        bool EndDate;
        bool AsksForBooks;
    };
    const std::vector<TCase> cases = {
        {"pagamentolote", {{"duble", true}}, 2, true, true},
        {"pagamentorestoslote", {{"duble", true}, {"resultado", "falha"}}, 4, false, false},
        {"pagamentolote", {{"duble", true}, {"resultado", "excecao"}}, 4, false, false},
        {"pagamentorestoslote", TJson::array(), 4, true, false},
        {"pagamentolote", TJson::object(), 4, false, false},  // the subsystem is not here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Job) + " " + c.Body.dump());
        std::filesystem::remove(Session->Server().Home / "execucoes.txt");
        const TJson row = WaitEnd(Launch(c.Job, c.Body)["id"], nullptr, "pagamentoLote");
        EXPECT_EQ(row.value("status", -1), c.Status);
        EXPECT_EQ(row.value("responseContent", ""), "{ \"pagamentoLote\": \"2\" }");
        EXPECT_EQ(row.value("dataFim", "").empty(), !c.EndDate) << row.dump();
        const auto runs = Runs();
        const bool asked =
            std::find(runs.begin(), runs.end(),
                      "geracao 1 1 {\"processoContabilizacao\": {\"lote\":\"pagamentos\"}}") !=
            runs.end();
        EXPECT_EQ(asked, c.AsksForBooks) << testing::PrintToString(runs);
    }
}

// The sibling-system lots: the report request follows the system of the last lot; every run
// asks for the books with valid JSON, also a reversal that gives no generation request.
TEST_F(JobTest, SiblingLotsStoreTheReportOfTheirLastLot) {
    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO ENTIDADE_TORVANE (ID, ENT_CODIGO, ID_SISTEMA, IP, PORTA) "
        "VALUES (900, 1, 1, '127.0.0.1', ?) MATCHING (ID)",
        {TFieldValue(static_cast<int64_t>(Session->Server().Port))});
    const TJson payroll = {{"id", 12}, {"cdlote", 0}, {"idsistema", 3}};
    const TJson payroll2 = {{"id", 13}, {"cdlote", 41}, {"idsistema", 3}};
    const TJson tax = {{"id", 14}, {"cdlote", 77}, {"idsistema", 4}};
    struct TCase {
        const char* Job;
        TJson Lots;
        std::map<std::string, TJson> Report;  // members of the final report; empty: Text
        std::string Text;
        std::string Generation;
    };
    const std::vector<TCase> cases = {
        {"ipclotes", {payroll, payroll2},
         {{"tagRelatorio", 276}, {"listLoteEmpenhos", "-1,12,13"}, {"LoteEmpenho2", 999999}},
         "", R"({"lote":"ipc"})"},
        {"ipclotes", {payroll, payroll2, tax},
         {{"tagRelatorio", 264}, {"cdlote1", 41}, {"cdlote2", 77}, {"dataInicial", "01/01/1990"}},
         "", R"({"lote":"ipc"})"},
        {"ipclotes", {payroll, nullptr}, {}, "", R"({"lote":"ipc"})"},
        {"estornarlote", {payroll, payroll2},
         {{"tagRelatorio", 407}, {"strIntervaloFiltro", "-1;12;13"}}, "", "{}"},
        {"estornarlote", {tax}, {}, "O processo de estorno de lote foi concluído com sucesso.",
         "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Job) + " " + c.Lots.dump());
        std::filesystem::remove(Session->Server().Home / "execucoes.txt");
        const std::string id =
            Launch(c.Job, {{"duble", true}, {"ipcLoteDetalheArray", c.Lots}})["id"];
        // The generation call is the last thing a lot job does.
        EXPECT_EQ(GenerationCall(), "geracao 1 1 {\"processoContabilizacao\": " + c.Generation + "}");
        const TJson row = WaitEnd(id);
        EXPECT_EQ(row.value("status", -1), 2);
        ExpectResponse(row.value("responseContent", "?"), c.Report, c.Text);
    }
}

// The year-opening imports ask for the opening books with competência 0.
TEST_F(JobTest, YearOpeningImportsAskForTheOpeningBooks) {
    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO ENTIDADE_TORVANE (ID, ENT_CODIGO, ID_SISTEMA, IP, PORTA) "
        "VALUES (900, 1, 1, '127.0.0.1', ?) MATCHING (ID)",
        {TFieldValue(static_cast<int64_t>(Session->Server().Port))});
    struct TCase {
        const char* Job;
        std::string Flag;
        std::map<std::string, TJson> Report;  // members of the final report; empty: Text
        std::string Text;
        std::string Generation;
    };
    const std::vector<TCase> cases = {
        {"importacaorestos", "S",
         {{"tagRelatorio", 402}, {"consolidadorestos", "S"}, {"anoSelecionado", 2024},
          {"dataFinal", "31/01/2024"}},
         "", R"({"lote":"restos"})"},
        {"importacaosaldosiniciais", "N", {},
         R"({"processoContabilizacao": {"entidade":1,"dataEncerramento":"31/12/2024"}})",
         R"({"entidade":1,"dataEncerramento":"31/12/2024"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Job);
        std::filesystem::remove(Session->Server().Home / "execucoes.txt");
        const std::string id =
            Launch(c.Job, {{"duble", true}}, "?flag=-t&valor=" + c.Flag)["id"];
        EXPECT_EQ(GenerationCall(), "geracao 0 1 {\"processoContabilizacao\": " + c.Generation + "}");
        const TJson row = WaitEnd(id);
        EXPECT_EQ(row.value("status", -1), 2);
        ExpectResponse(row.value("responseContent", "?"), c.Report, c.Text);
    }
}

// The e-Sfinge send, the print and the publication end their protocols truthfully.
TEST_F(JobTest, SendPrintAndPublicationEndTheirProtocols) {
    struct TCase {
        const char* Job;
        std::string Query;
        TJson Body;
        int Esfinge;  // the entity's e-Sfinge setting
        int Status;
        std::string Contains;
    };
    const std::vector<TCase> cases = {
        {"esfinge", "?flag=-t&valor=EMP", {{"duble", true}}, 0, 4, "desativado"},
        {"esfinge", "?flag=-t&valor=EMP", {{"duble", true}}, 1, 2, R"({"mensagem":"Finalizado"})"},
        {"esfinge", "?flag=-t&valor=EMP", {{"duble", true}, {"resultado", "falha"}}, 1, 4,
         "O campo id está em branco."},
        // the real send of a commitment, whose stored request names none
        {"esfinge", "?flag=-t&valor=EMP", TJson::object(), 1, 4, "O query params id é obrigatório"},
        // payment orders (any letter case) pass the book-generation queue, then send
        {"esfinge", "?flag=-t&valor=ops", {{"duble", true}}, 1, 2, R"({"mensagem":"Finalizado"})"},
        {"printreport", "", {{"duble", true}}, 1, 2, "Impressão foi realizado"},
        {"printreport", "", TJson::object(), 1, 4, "Relatório não implementado"},
        {"publicarelatorios", "", {{"duble", true}}, 1, 2, "Publicação de relatórios concluída"},
        {"publicarelatorios", "", {{"duble", true}, {"resultado", "excecao"}}, 1, 4,
         "Falha de teste no lote."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Job) + " " + c.Body.dump() + " esfinge=" +
                     std::to_string(c.Esfinge));
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, ?) "
            "MATCHING (ID)",
            {TFieldValue(static_cast<int64_t>(c.Esfinge))});
        const TJson row = WaitEnd(Launch(c.Job, c.Body, c.Query)["id"], nullptr, c.Contains);
        EXPECT_EQ(row.value("status", -1), c.Status);
    }
}

// The e-signature run takes the day after the last one it ran, one day per run.
TEST_F(JobTest, TheESignatureRunTakesOneDayPerRun) {
    JobTest_Home() = Session->Server().Home.string();
    // The run works only for an installation with settings.
    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0) "
        "MATCHING (ID)");
    const auto state = Session->Server().Home / "ViDozi.ini";
    auto day = [](int offset) {
        const std::time_t when = std::time(nullptr) + offset * 24 * 3600;
        std::tm local{};
        localtime_r(&when, &local);
        char text[16];
        std::strftime(text, sizeof text, "%d/%m/%Y", &local);
        return std::string(text);
    };
    auto lastUpdate = [&] {
        std::ifstream in(state);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("LAST_UPDATE=", 0) == 0)
                return line.substr(12);
        return std::string();
    };
    struct TCase {
        std::string Last;  // empty: no LAST_UPDATE
        std::string Runs;  // the day run, empty: none
        std::string LastAfter;
    };
    const std::vector<TCase> cases = {
        {"", day(-1), day(0)},
        {day(0), "", day(0)},
        {day(-3), day(-3), day(-2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Last);
        std::filesystem::remove(Session->Server().Home / "execucoes.txt");
        std::ofstream(state) << "[VIDOZI]\nSEND_FILES=1\nIN_PROCESS=0\n"
                             << (c.Last.empty() ? "" : "LAST_UPDATE=" + c.Last + "\n");
        EXPECT_EQ(RunChild({"-vidozi"}), 0);
        const auto runs = Runs();
        if (c.Runs.empty())
            EXPECT_TRUE(runs.empty()) << testing::PrintToString(runs);
        else
            EXPECT_EQ(runs, (std::vector<std::string>{
                                "vidozi " + c.Runs + " " +
                                std::to_string(std::stoi(c.Runs.substr(3, 2)))}));
        EXPECT_EQ(lastUpdate(), c.LastAfter);
        EXPECT_EQ(testing_support::ReadFile(state).find("IN_PROCESS=1"), std::string::npos)
            << testing_support::ReadFile(state);
    }
}

// A child started with a protocol that does not exist ends at once with exit code 0, storing
// nothing and queueing nothing.
TEST_F(JobTest, AJobWithoutItsProtocolEndsQuietly) {
    JobTest_Home() = Session->Server().Home.string();
    for (const char* job : {"-contabilizar", "-decretoLotes", "-pagamentoLote", "-printReport"}) {
        SCOPED_TRACE(job);
        EXPECT_EQ(RunChild({job, "NAOEXISTE", "-s", "1", "-e", "1", "-c", "1", "-y", "2024", "-u",
                            "1"}),
                  0);
    }
    EXPECT_EQ(QueueRowsLeft(), 0);
    EXPECT_EQ(Session->Database()
                  ->GetValueFromSql("SELECT COUNT(*) AS N FROM TBL_PROTOCOLO_REQUISICOES "
                                    "WHERE ID = 'NAOEXISTE'")["N"]
                  .AsInteger(),
              0);
}

// A build with a call into a later library that nothing binds: the server does not listen
// and a job child runs no job, each naming the call; the program's own calls are all bound
// (every other test starts it). The refused start ends as every start does: its line is in
// the day's log store once it has ended (its writer thread wrote it and was joined before the
// engine was shut down).
TEST_F(JobTest, AnUnboundCallStopsTheStartAndEndsTheJob) {
    const std::string what = "A chamada de teste sem ligação";
    const std::map<std::string, std::string> unbound = {{"TORVANE_TEST_UNBOUND_CALL", what}};
    {
        testing_support::TServerProcess server;
        server.Start({"-RunService"}, unbound);
        EXPECT_EQ(server.WaitExit(std::chrono::seconds(60)), 1) << server.Console();
        const std::string refusal = "A inicialização foi interrompida: estas chamadas não "
                                    "foram ligadas na inicialização: " + what + ".";
        EXPECT_NE(server.Console().find(refusal), std::string::npos) << server.Console();
        EXPECT_FALSE(server.ListensHere());
        std::string stored;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(server.Home / "log", error))
            if (entry.path().extension() == ".log")
                stored += log_database::ReadText(entry.path());
        EXPECT_NE(stored.find("[Tserver.runApplication:] " + refusal), std::string::npos)
            << stored;
    }

    JobTest_Home() = Session->Server().Home.string();
    Session->Database()->ExecuteSql(
        "INSERT INTO TBL_PROTOCOLO_REQUISICOES (ID, STATUS, USER_ID) VALUES ('SEMLIGACAO', 0, 1)");
    EXPECT_EQ(RunChild({"-printReport", "SEMLIGACAO", "-s", "1", "-e", "1", "-c", "1", "-y",
                        "2024", "-u", "1"},
                       unbound),
              0);
    auto row = Session->Database()->GetValueFromSql(
        "SELECT STATUS, RESPONSE_CONTENT FROM TBL_PROTOCOLO_REQUISICOES WHERE ID = 'SEMLIGACAO'");
    EXPECT_EQ(row["STATUS"].AsInteger(), 4);
    EXPECT_NE(row["RESPONSE_CONTENT"].AsString().find(what), std::string::npos)
        << row["RESPONSE_CONTENT"].AsString();
}

// The sockets a process holds, by inode ("socket:[N]" links of /proc/<pid>/fd).
std::set<std::string> SocketsOf(pid_t APid) {
    std::set<std::string> sockets;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(
             "/proc/" + std::to_string(APid) + "/fd", error)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (target.rfind("socket:", 0) == 0)
            sockets.insert(target);
    }
    return sockets;
}

// The processes whose parent is APid.
std::vector<pid_t> ChildrenOf(pid_t APid) {
    std::vector<pid_t> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        std::string state;
        pid_t parent = 0;
        if (rest >> state >> parent && parent == APid)
            children.push_back(std::stoi(entry.path().filename().string()));
    }
    return children;
}

// A job child holds none of its server's sockets (the listening port, the clients'
// connections): a client whose server ends sees its connection close.
TEST_F(JobTest, AChildHoldsNoneOfItsServersSockets) {
    const auto home = Session->Server().Home;
    std::filesystem::remove(home / "libera_socket.txt");
    // A client connection the server holds while the child starts.
    httplib::Client waiting("127.0.0.1", Session->Server().Port);
    waiting.set_keep_alive(true);
    ASSERT_TRUE(waiting.Get("/checkStatus"));
    const TJson launched = Launch("contabilizar", {{"duble", true},
                                                   {"passos", 1},
                                                   {"aguardaArquivo", "libera_socket.txt"}});
    // The child once it runs the job: between its start and its exec it is still a copy of
    // the server, descriptors and all.
    const auto runsTheJob = [](pid_t APid) {
        std::ifstream in("/proc/" + std::to_string(APid) + "/cmdline");
        const std::string words((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        return words.find("-contabilizar") != std::string::npos;
    };
    std::vector<pid_t> children;
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (children.empty() && std::chrono::steady_clock::now() < until) {
        for (const pid_t child : ChildrenOf(Session->Server().Pid))
            if (runsTheJob(child))
                children.push_back(child);
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_FALSE(children.empty());
    const std::set<std::string> server = SocketsOf(Session->Server().Pid);
    EXPECT_FALSE(server.empty());
    for (const pid_t child : children)
        for (const std::string& socket : SocketsOf(child))
            EXPECT_EQ(server.count(socket), 0u) << "o filho " << child << " herdou " << socket;
    std::ofstream(home / "libera_socket.txt") << "ok\n";
    EXPECT_EQ(WaitEnd(launched["id"]).value("status", -1), 2);
}

// The processes of this machine that carry the job-child marks of AHome, with the server
// their marks name ("pid.start"); zombies hold nothing and are left out.
std::map<pid_t, std::string> JobChildrenOf(const std::filesystem::path& AHome) {
    std::map<pid_t, std::string> children;
    const std::string home = std::filesystem::weakly_canonical(AHome).string();
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line) || line.find(" Z ", line.rfind(')')) == line.rfind(')') + 1)
            continue;
        std::ifstream in(entry.path() / "environ", std::ios::binary);
        std::string homeMark, serverMark;
        for (std::string variable; std::getline(in, variable, '\0');) {
            if (variable.rfind("TORVANE_JOB_HOME=", 0) == 0)
                homeMark = variable.substr(17);
            if (variable.rfind("TORVANE_JOB_SERVER=", 0) == 0)
                serverMark = variable.substr(19);
        }
        if (homeMark == home)
            children[std::stoi(entry.path().filename().string())] = serverMark;
    }
    return children;
}

// A server killed while two children run: a client connected at the kill sees its connection
// close; the child that runs ends its protocol and itself; the child that cannot (stopped
// here) is ended by the next start, which listens within 30 s and ends its protocol.
TEST_F(JobTest, AKilledServersChildrenEndAndTheRestartEndsWhatIsLeft) {
    auto& server = Session->Server();
    std::filesystem::remove(server.Home / "nunca.txt");
    const TJson running = Launch("contabilizar", {{"duble", true},
                                                  {"passos", 1},
                                                  {"aguardaArquivo", "nunca.txt"}});
    const TJson stopped = Launch("conciliacaobancaria", {{"duble", true}, {"esperaMs", 120000}});
    auto until = std::chrono::steady_clock::now() + 60s;
    std::map<pid_t, std::string> children;
    while (children.size() < 2 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(50ms);
        children = JobChildrenOf(server.Home);
    }
    ASSERT_EQ(children.size(), 2u);
    while (Protocol(running["id"]).value("status", 0) == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(20ms);
    pid_t lot = 0;
    for (const auto& [pid, mark] : children) {
        std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline");
        const std::string words((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (words.find("-conciliacaobancaria") != std::string::npos)
            lot = pid;
    }
    ASSERT_GT(lot, 0);
    kill(lot, SIGSTOP);

    // A client connection the server holds at the kill.
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(server.Port));
    ASSERT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    timeval wait{10, 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);

    server.Signal(SIGKILL);
    server.WaitExit(std::chrono::seconds(15));
    char byte = 0;
    const ssize_t read = recv(client, &byte, 1, 0);
    const int why = errno;
    close(client);
    EXPECT_TRUE(read == 0 || (read < 0 && why != EAGAIN && why != EWOULDBLOCK))
        << "a conexão do cliente não foi fechada";

    // The running child sees its server gone and ends.
    until = std::chrono::steady_clock::now() + 30s;
    while (JobChildrenOf(server.Home).size() > 1 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(JobChildrenOf(server.Home).size(), 1u);

    const auto restart = std::chrono::steady_clock::now();
    ASSERT_TRUE(server.StartListening({}, std::chrono::seconds(60))) << server.Console();
    EXPECT_LT(std::chrono::steady_clock::now() - restart, 30s);
    EXPECT_TRUE(JobChildrenOf(server.Home).empty());
    EXPECT_NE(server.Console().find("Processo deixado por um servidor anterior encerrado: " +
                                    std::to_string(lot)),
              std::string::npos)
        << server.Console();
    // The running child ended its protocol, or the restart did when the dead server's engine
    // left the child no way to; the stopped one, killed by the restart, never could.
    for (const TJson* job : {&running, &stopped}) {
        const TJson ended = Protocol((*job)["id"]);
        EXPECT_EQ(ended.value("status", -1), 4) << ended.dump();
        EXPECT_NE(
            ended.value("responseContent", "").find("O servidor que iniciou este processo terminou"),
            std::string::npos)
            << ended.dump();
    }
}

// A child asked to stop ends its protocol, saying so, and ends.
TEST_F(JobTest, AChildAskedToStopEndsItsProtocolAndItself) {
    auto& server = Session->Server();
    std::filesystem::remove(server.Home / "nunca.txt");
    const TJson running = Launch("contabilizar", {{"duble", true},
                                                  {"passos", 1},
                                                  {"aguardaArquivo", "nunca.txt"}});
    auto until = std::chrono::steady_clock::now() + 60s;
    while (Protocol(running["id"]).value("status", 0) == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(20ms);
    const auto children = JobChildrenOf(server.Home);
    ASSERT_EQ(children.size(), 1u);
    kill(children.begin()->first, SIGTERM);
    const TJson ended = WaitEnd(running["id"], nullptr, "", 30s);
    EXPECT_EQ(ended.value("status", -1), 4) << ended.dump();
    EXPECT_NE(ended.value("responseContent", "").find("pedido de parada"), std::string::npos)
        << ended.dump();
    until = std::chrono::steady_clock::now() + 30s;
    while (!JobChildrenOf(server.Home).empty() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(JobChildrenOf(server.Home).empty());
}

// Every job child has a time bound of its kind (Vuvivova.ini): one still running past it is
// killed with its process group, and its protocol fails saying so; a job that ends within its
// bound is untouched, and the server goes on serving.
TEST_F(JobTest, AChildPastItsTimeBoundIsEndedAndItsProtocolFails) {
    auto& server = Session->Server();
    const std::filesystem::path ini = server.Home / "Vuvivova.ini";
    const std::string kept = testing_support::ReadFile(ini);
    const auto restart = [&](const std::string& AIni) {
        std::ofstream(ini, std::ios::trunc) << AIni;
        server.Signal(SIGTERM);
        ASSERT_EQ(server.WaitExit(std::chrono::seconds(60)), 0) << server.Console();
        ASSERT_TRUE(server.StartListening()) << server.Console();
    };
    restart(kept + "PrintTimeLimitSeconds=2\nBookGenerationTimeLimitSeconds=3\n"
                   "EsfingeSendTimeLimitSeconds=4\nJobTimeLimitSeconds=120\n");
    if (HasFatalFailure())
        return;
    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 1) "
        "MATCHING (ID)");
    std::filesystem::remove(server.Home / "nunca.txt");
    const TJson never = {{"duble", true}, {"passos", 1}, {"aguardaArquivo", "nunca.txt"}};
    const struct {
        const char* Job;
        std::string Query;
        TJson Body;
        int Status;
        std::string Contains;
    } cases[] = {
        {"printreport", "", never, 4, "passou do tempo limite de 2 segundos"},
        {"contabilizar", "", never, 4, "passou do tempo limite de 3 segundos"},
        {"esfinge", "?flag=-t&valor=EMP", {{"duble", true}, {"esperaMs", 120000}}, 4,
         "passou do tempo limite de 4 segundos"},
        {"publicarelatorios", "", {{"duble", true}}, 2, "Publicação de relatórios concluída"},
    };
    std::vector<std::string> ids;
    const auto started = std::chrono::steady_clock::now();
    for (const auto& c : cases) ids.push_back(Launch(c.Job, c.Body, c.Query)["id"]);
    for (size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(cases[i].Job);
        const TJson row = WaitEnd(ids[i], nullptr, cases[i].Contains, 60s);
        EXPECT_EQ(row.value("status", -1), cases[i].Status) << row.dump();
        EXPECT_NE(row.value("responseContent", "").find(cases[i].Contains), std::string::npos)
            << row.dump();
    }
    EXPECT_GE(std::chrono::steady_clock::now() - started, 4s);
    auto until = std::chrono::steady_clock::now() + 30s;
    while (!JobChildrenOf(server.Home).empty() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(JobChildrenOf(server.Home).empty());
    // The ended generation's lock went with it: a new one starts a run of its own.
    const TJson next = Launch("contabilizar", {{"duble", true}});
    EXPECT_NE(next.value("id", ""), ids[1]);
    EXPECT_EQ(WaitEnd(next["id"]).value("status", -1), 2);
    restart(kept);
}

// A server asked to stop takes its job children with it: a running one ends its protocol
// itself, one that cannot (stopped here) is killed with the stop, and no child outlives the
// server; the next start ends the protocol the killed one left open.
TEST_F(JobTest, AStoppedServerLeavesNoChildBehind) {
    auto& server = Session->Server();
    std::filesystem::remove(server.Home / "nunca.txt");
    const TJson running = Launch("contabilizar", {{"duble", true},
                                                  {"passos", 1},
                                                  {"aguardaArquivo", "nunca.txt"}});
    const TJson stopped = Launch("conciliacaobancaria", {{"duble", true}, {"esperaMs", 120000}});
    auto until = std::chrono::steady_clock::now() + 60s;
    std::map<pid_t, std::string> children;
    while (children.size() < 2 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(50ms);
        children = JobChildrenOf(server.Home);
    }
    ASSERT_EQ(children.size(), 2u);
    while (Protocol(running["id"]).value("status", 0) == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(20ms);
    for (const auto& [pid, mark] : children) {
        std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline");
        const std::string words((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (words.find("-conciliacaobancaria") != std::string::npos)
            kill(pid, SIGSTOP);
    }
    server.Signal(SIGTERM);
    EXPECT_EQ(server.WaitExit(std::chrono::seconds(30)), 0) << server.Console();
    EXPECT_TRUE(JobChildrenOf(server.Home).empty());
    for (const auto& [pid, mark] : children) EXPECT_NE(kill(pid, 0), 0) << pid;

    ASSERT_TRUE(server.StartListening()) << server.Console();
    EXPECT_EQ(server.Console().find("Processo deixado por um servidor anterior encerrado"),
              std::string::npos)
        << server.Console();
    for (const TJson* job : {&running, &stopped}) {
        const TJson ended = WaitEnd((*job)["id"], nullptr, "", 30s);
        EXPECT_EQ(ended.value("status", -1), 4) << ended.dump();
    }
}

// A generation whose server is killed ends its protocol and gives its lock back itself: the
// next generation asked for after the restart is a run of its own, not the dead run's answer.
TEST_F(JobTest, AKilledServersGenerationGivesItsLockBack) {
    auto& server = Session->Server();
    std::filesystem::remove(server.Home / "nunca.txt");
    const std::string dead = Launch("contabilizar", {{"duble", true},
                                                     {"passos", 1},
                                                     {"aguardaArquivo", "nunca.txt"}})["id"];
    const auto locks = [&] {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) AS N FROM REGISTRO_GERACAO WHERE ID_PROTOCOLO = '" +
                              dead + "'")["N"]
            .AsInteger();
    };
    auto until = std::chrono::steady_clock::now() + 60s;
    while ((Protocol(dead).value("status", 0) != 1 || locks() == 0) &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(20ms);
    ASSERT_EQ(locks(), 1);
    server.Signal(SIGKILL);
    server.WaitExit(std::chrono::seconds(15));
    until = std::chrono::steady_clock::now() + 40s;
    while (!JobChildrenOf(server.Home).empty() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(JobChildrenOf(server.Home).empty());
    // The child ended its protocol (it could: the server died outside the engine); the lock
    // went with it, before any start could clear it.
    EXPECT_EQ(locks(), 0) << server.Console();

    ASSERT_TRUE(server.StartListening()) << server.Console();
    const TJson ended = Protocol(dead);
    EXPECT_EQ(ended.value("status", -1), 4) << ended.dump();
    const TJson next = Launch("contabilizar", {{"duble", true}});
    EXPECT_NE(next.value("id", ""), dead);
    EXPECT_EQ(WaitEnd(next["id"]).value("status", -1), 2);
}

}  // namespace job_tests
