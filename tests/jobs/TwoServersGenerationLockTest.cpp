// Two job-test servers, each with its own program folder (and so its own job queue), on one
// database of a Firebird server. The generation an e-Sfinge send of payment orders runs first
// and a book generation of the same entity and year, started one on each server, never run at
// the same time: a generation asked while the send's runs is answered with the send's
// protocol, as on one server, and a send whose generation finds the other server's running
// waits for it. The embedded engine keeps its database in one program folder: these tests run
// in the server-engine run only.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"

namespace two_servers_generation_lock_tests {

using TJson = nlohmann::ordered_json;
using testing_support::TServerEngine;
using testing_support::TServerProcess;
using namespace std::chrono_literals;

const std::string kQueued = "Processo adicionado para a fila de execução, aguarde.";

class TwoServersGenerationLockParallelTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        if (!TServerEngine::Wanted())
            return;
        // The heartbeat, and so a waiting run's next look at the lock, every 300 ms.
        setenv("TORVANE_TEST_HEARTBEAT_MS", "300", 1);
        StartSession();
        if (HasFatalFailure())
            return;
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 1) "
            "MATCHING (ID)");
        Other = new TServerProcess(std::string("ShowLogs=1\n") + TServerEngine::IniLines());
        Other->DatabaseFromTemplate = false;
        TServerEngine::Instance().UseFor(Other->Home,
                                         Session->Server().Home / "TORVANE_CONTABIL.FDB");
        ASSERT_TRUE(Other->StartListening()) << Other->Console();
    }
    static void TearDownTestSuite() {
        delete Other;
        Other = nullptr;
        TSessionSuite::TearDownTestSuite();
    }
    void SetUp() override {
        if (!TServerEngine::Wanted())
            GTEST_SKIP() << "dois servidores num banco só existem num servidor Firebird"
                            " (TORVANE_TEST_HTTP_ENGINE=server)";
        Session->Database()->ExecuteSql("DELETE FROM REGISTRO_GERACAO");
        for (const auto& home : {Home(0), Home(1)}) {
            std::filesystem::remove(home / "execucoes.txt");
            std::filesystem::remove(home / "libera.txt");
        }
    }

    static std::filesystem::path Home(int AServer) {
        return AServer == 0 ? Session->Server().Home : Other->Home;
    }
    static httplib::Client ClientOf(int AServer) {
        httplib::Client client("127.0.0.1", AServer == 0 ? Session->Server().Port : Other->Port);
        client.set_read_timeout(60, 0);
        client.set_bearer_token_auth(Session->Token());
        client.set_default_headers(
            {{"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2024"}, {"competencia", "3"}});
        return client;
    }

    // The e-Sfinge send of payment orders on server AServer, its stand-in generation waiting
    // for "libera.txt" in that server's folder when AGated.
    static std::string Send(int AServer, bool AGated) {
        TJson body = {{"duble", true}, {"passos", 1}};
        if (AGated)
            body["aguardaArquivo"] = "libera.txt";
        const TAnswer answer = Answer(ClientOf(AServer).Post(
            "/api/v1/torvane/testes/job/esfinge?flag=-t&valor=OPS", body.dump(),
            "application/json"));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"].value("id", "");
    }
    // A book generation of March asked through the program's route of server AServer; the
    // protocol it answers (its own, or the run's that holds the lock).
    static std::string Generation(int AServer, bool AGated) {
        TJson body = {{"duble", true},     {"passos", 1},      {"entidade", 1},
                      {"exercicio", 2024}, {"mesSelecionado", 3}, {"ultimoMes", 3},
                      {"Geracao", 0},      {"meses", TJson::array({{{"mes", 3}}})}};
        if (AGated)
            body["aguardaArquivo"] = "libera.txt";
        const TAnswer answer = Answer(ClientOf(AServer).Post(
            "/api/v1/torvane/contabil/contabilizar/?entidade=1&exercicio=2024&idusuario=1",
            body.dump(), "application/json"));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        const TJson& data = answer.Body["data"];
        return data.is_object() ? data.value("id", "") : "";
    }

    static TJson Protocol(const std::string& AId) {
        const TAnswer answer = Answer(ClientOf(0).Get("/api/v1/torvane/statusprotocol/" + AId));
        const TJson& list = answer.Body["data"]["protocoloRequisicoes"];
        return list.is_array() && !list.empty() ? list[0] : TJson();
    }
    // The protocol once APredicate holds for it, or as it was after a minute.
    template <typename TPredicate>
    static TJson WaitFor(const std::string& AId, TPredicate APredicate) {
        TJson row;
        for (const auto until = std::chrono::steady_clock::now() + 60s;
             std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(50ms)) {
            row = Protocol(AId);
            if (row.is_object() && APredicate(row))
                return row;
        }
        ADD_FAILURE() << AId << ": " << row.dump() << "\n"
                      << Session->Server().Console() << "\n"
                      << Other->Console();
        return row;
    }
    static TJson WaitEnd(const std::string& AId) {
        return WaitFor(AId, [](const TJson& ARow) {
            const int status = ARow.value("status", -1);
            return status == 2 || status == 4;
        });
    }
    static TJson WaitRunning(const std::string& AId) {
        return WaitFor(AId, [](const TJson& ARow) { return ARow.value("status", 0) == 1; });
    }
    // The stand-in runs server AServer's children recorded ("inicio <id>", "fim <id>", ...).
    static std::vector<std::string> Runs(int AServer) {
        std::ifstream in(Home(AServer) / "execucoes.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static bool Has(const std::vector<std::string>& ALines, const std::string& ALine) {
        return std::find(ALines.begin(), ALines.end(), ALine) != ALines.end();
    }
    static std::string LockRows() {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT COUNT(*) AS N FROM REGISTRO_GERACAO WHERE EXE_ANO = 2024 AND ENT_CODIGO = 1");
        return row.at("N").AsString();
    }
    static void Release(int AServer) { std::ofstream(Home(AServer) / "libera.txt") << "ok\n"; }

    inline static TServerProcess* Other = nullptr;
};

// The send's generation holds the lock under the send's protocol: the other server answers a
// generation asked meanwhile with that protocol and starts none.
TEST_F(TwoServersGenerationLockParallelTest, AGenerationAskedWhileTheSendsRunsAnswersTheSend) {
    const std::string send = Send(0, true);
    ASSERT_FALSE(send.empty());
    WaitRunning(send);
    EXPECT_EQ(Generation(1, false), send);
    Release(0);
    EXPECT_EQ(WaitEnd(send).value("status", -1), 2);
    EXPECT_EQ(Runs(1), std::vector<std::string>{});
    EXPECT_EQ(LockRows(), "0");
}

// A send whose generation finds the other server's generation running waits, saying so in its
// protocol, and runs its generation and its send once that one ended.
TEST_F(TwoServersGenerationLockParallelTest, ASendsGenerationWaitsForTheOtherServersGeneration) {
    const std::string generation = Generation(1, true);
    ASSERT_FALSE(generation.empty());
    WaitRunning(generation);
    const std::string send = Send(0, false);
    ASSERT_FALSE(send.empty());
    WaitFor(send, [](const TJson& ARow) { return ARow.value("responseContent", "") == kQueued; });
    EXPECT_FALSE(Has(Runs(0), "inicio " + send)) << testing::PrintToString(Runs(0));
    EXPECT_EQ(Protocol(generation).value("status", -1), 1);
    Release(1);
    EXPECT_EQ(WaitEnd(generation).value("status", -1), 2);
    EXPECT_EQ(WaitEnd(send).value("status", -1), 2);
    const auto runs = Runs(0);
    EXPECT_TRUE(Has(runs, "inicio " + send) && Has(runs, "fim " + send))
        << testing::PrintToString(runs);
    EXPECT_EQ(LockRows(), "0");
}

}  // namespace two_servers_generation_lock_tests
