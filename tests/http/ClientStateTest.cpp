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
    // The server starts with no state: the installation's own, seeded at the first start, is
    // taken away.
    SetState("");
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

// A new database takes the installation's state from "EstadoInstalacao" (MS when the setting
// is absent); a database that has its client information keeps it, and a value that is no
// state's abbreviation leaves the new one without a state.
TEST_F(ClientStateTest, ANewDatabaseTakesTheConfiguredStateAndAnExistingOneKeepsItsOwn) {
    const auto stored = [] {
        auto rows = Session->Database()->GetDataSet(
            "SELECT COALESCE(VERSAO_ESTADO, '-') FROM INFO_CLIENTE WHERE ID = 1", true);
        return rows->DataSet().IsEmpty() ? std::string("no row")
                                         : rows->DataSet().Value(0).AsString();
    };
    // The tests' installations name no state ("EstadoInstalacao=" empty): that line goes, and
    // each case adds its own.
    const auto ini = Session->Server().Home / "Vuvivova.ini";
    std::string original;
    {
        std::ifstream in(ini);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("EstadoInstalacao", 0) != 0)
                original += line + "\n";
    }
    struct TCase {
        std::string Setting;  // the line added to Vuvivova.ini
        bool RowKept;         // the client information is there before the start
        std::string Stored;
    };
    const TCase cases[] = {
        {"", false, "MS"},
        {"EstadoInstalacao=", false, "-"},
        {"EstadoInstalacao= mt", false, "MT"},
        {"EstadoInstalacao=XX", false, "-"},
        {"EstadoInstalacao=MT", true, "SP"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Setting);
        Session->Server().Signal(SIGTERM);
        ASSERT_EQ(Session->Server().WaitExit(), 0);
        std::ofstream(ini, std::ios::trunc) << original << c.Setting << "\n";
        if (c.RowKept)
            SetState("SP");
        else
            Session->Database()->ExecuteSql("DELETE FROM INFO_CLIENTE");
        ASSERT_TRUE(Session->Server().StartListening()) << Session->Server().Console();
        EXPECT_EQ(stored(), c.Stored);
    }
    Session->Server().Signal(SIGTERM);
    ASSERT_EQ(Session->Server().WaitExit(), 0);
    std::ofstream(ini, std::ios::trunc) << original;
    SetState("MS");
    ASSERT_TRUE(Session->Server().StartListening()) << Session->Server().Console();
}

}  // namespace client_state_tests
