#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>
#include <string>
#include <vector>

#include "Session.hpp"

namespace client_state_tests {

using TJson = nlohmann::ordered_json;

// The client's state is read again while it is unknown (state code 0), off the request path:
// a state written after the start is seen within the refresh, and once known it is kept until
// the next start.
class ClientStateTest : public testing_support::TSessionSuite {
protected:
    // The states of the bidding modalities 82 that the installation's state lets a list show.
    static std::vector<std::string> ListedStates() {
        const auto res = Session->Client().Get(
            "/api/v2/torvane/contabil/ti_modalidade_licitacao?mlicCodigo=82");
        const TAnswer answer = Answer(res);
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        std::vector<std::string> states;
        if (answer.Body["data"].contains("modelArray"))
            for (const auto& row : answer.Body["data"]["modelArray"])
                states.push_back(row["versaoEstado"].get<std::string>());
        return states;
    }
    static void SetState(const std::string& AState) {
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO INFO_CLIENTE (ID, VERSAO_ESTADO) VALUES (1, ?) MATCHING (ID)",
            {AState});
    }
};

TEST_F(ClientStateTest, AStateSetAfterTheStartIsSeenAndThenKept) {
    for (const std::string state : {"MS", "MT"}) {
        const TJson row = {{"mlicCodigo", 82}, {"mlicDescricao", "Pregão " + state},
                           {"versaoEstado", state}};
        ASSERT_EQ(Answer(Session->Client().Post("/api/v2/torvane/contabil/ti_modalidade_licitacao",
                                                row.dump(), "application/json"))
                      .Status,
                  200);
    }
    // The refresher reads the information again every second here.
    Session->Server().Signal(SIGTERM);
    ASSERT_EQ(Session->Server().WaitExit(), 0);
    std::ofstream(Session->Server().Home / "Vuvivova.ini", std::ios::app)
        << "ClientInformationRefreshSeconds=1\n";
    ASSERT_TRUE(Session->Server().StartListening()) << Session->Server().Console();
    struct TStep {
        std::string Stored;
        std::vector<std::string> Listed;
    };
    const TStep steps[] = {
        {"", {}},         // no state yet: neither state's rows
        {"XX", {}},       // a state of neither MS nor MT is still no state
        {"MT", {"MT"}},   // seen without a restart, within the refresh
        {"MS", {"MT"}},   // once known, kept until the next start
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.Stored);
        SetState(step.Stored);
        // Past two refreshes, what is listed no longer changes.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
        while (ListedStates() != step.Listed && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::this_thread::sleep_for(std::chrono::milliseconds(step.Listed.empty() ? 0 : 2500));
        EXPECT_EQ(ListedStates(), step.Listed);
    }
    Session->Server().Signal(SIGTERM);
    ASSERT_EQ(Session->Server().WaitExit(), 0);
    ASSERT_TRUE(Session->Server().StartListening()) << Session->Server().Console();
    EXPECT_EQ(ListedStates(), std::vector<std::string>{"MS"});
}

}  // namespace client_state_tests
