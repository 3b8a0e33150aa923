// A book generation that finds an earlier job's row waiting in the queue runs that row first;
// a row whose protocol is gone fails alone, and the generation's own row runs after it.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"
#include "framework/Connection.hpp"

namespace queued_generation_tests {

using TJson = nlohmann::ordered_json;
using namespace std::chrono_literals;

const std::string kLaunchRoute = "/api/v1/torvane/testes/job/";
const std::string kStatusRoute = "/api/v1/torvane/statusprotocol/";

class QueuedGenerationTest : public testing_support::TSessionSuite {
protected:
    // The queue database the job children share.
    static std::shared_ptr<IConnection> Queue() {
        TConnectionParams params;
        params.Protocol = TProtocolConnection::pcLocal;
        params.Database = (Session->Server().Home / "sdb" / "sfb3.qdb").string();
        params.UserName = "SYSDBA";
        params.charSet = "ISO8859_1";
        return TDatabase::Create(params);
    }
    static int QueueRows() {
        return static_cast<int>(
            Queue()
                ->GetValueFromSql("SELECT COUNT(*) AS N FROM ACOES WHERE TITLE = 'contabilizacao'")
                    ["N"]
                .AsInteger());
    }
    static std::string Launch() {
        const TJson body = {{"duble", true}, {"passos", 1}};
        const TAnswer answer = Answer(Session->Client().Post(kLaunchRoute + "contabilizar",
                                                             body.dump(), "application/json"));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"].value("id", "");
    }
    // The protocol once it has ended (2 or 4), or as it was after a minute.
    static TJson WaitEnd(const std::string& AId) {
        const auto until = std::chrono::steady_clock::now() + 60s;
        TJson row;
        while (std::chrono::steady_clock::now() < until) {
            const TAnswer answer = Answer(Session->Client().Get(kStatusRoute + AId));
            const TJson& list = answer.Body["data"]["protocoloRequisicoes"];
            row = list.is_array() && !list.empty() ? list[0] : TJson();
            const int status = row.value("status", -1);
            if (status == 2 || status == 4)
                return row;
            std::this_thread::sleep_for(50ms);
        }
        ADD_FAILURE() << "o protocolo " << AId << " não terminou: " << row.dump() << "\n"
                      << Session->Server().Console();
        return row;
    }
    static std::vector<std::string> Runs() {
        std::ifstream in(Session->Server().Home / "execucoes.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(QueuedGenerationTest, AWaitingRowWhoseProtocolIsGoneLeavesTheOwnRowToRun) {
    // A first generation makes the queue database and leaves it empty.
    const std::string first = Launch();
    ASSERT_EQ(WaitEnd(first).value("status", -1), 2);
    std::filesystem::remove(Session->Server().Home / "execucoes.txt");
    const auto until = std::chrono::steady_clock::now() + 30s;
    while (QueueRows() != 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(50ms);
    ASSERT_EQ(QueueRows(), 0);

    // An earlier job's row waits, and its protocol is gone.
    const std::string words = std::string(test_build::Executable()) +
                              "|-contabilizar|SEMPROTOCOLO|-s|1|-e|1|-c|1|-y|2024|-u|1|-p|s";
    Queue()->ExecuteSql(
        "INSERT INTO ACOES (INTERNAL_ID, TITLE, CONTENT, DATA_CRIACAO, STATUS) VALUES"
        " ('ORFA', 'contabilizacao', ?, DATEADD(-1 MINUTE TO CURRENT_TIMESTAMP), 0)",
        {words});

    // The next generation takes that row, which fails, then runs its own.
    const std::string own = Launch();
    const TJson ended = WaitEnd(own);
    EXPECT_EQ(ended.value("status", -1), 2) << ended.dump();
    EXPECT_EQ(Runs(), (std::vector<std::string>{"inicio " + own, "fim " + own}));
    const auto emptied = std::chrono::steady_clock::now() + 30s;
    while (QueueRows() != 0 && std::chrono::steady_clock::now() < emptied)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(QueueRows(), 0);
}

}  // namespace queued_generation_tests
