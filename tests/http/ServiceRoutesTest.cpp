#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"
#include "framework/SystemConfig.hpp"

namespace service_routes_http_tests {

using TJson = nlohmann::ordered_json;

class ServiceRoutesTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        // The server inherits it: the protocol exercise steps every 100 ms instead of 5 s.
        setenv("TORVANE_TEST_PROTOCOL_TEST_MS", "100", 1);
        TSessionSuite::SetUpTestSuite();
        unsetenv("TORVANE_TEST_PROTOCOL_TEST_MS");
    }

    static httplib::Client Open() {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(10, 0);
        return client;
    }
    static TAnswer CheckVersion(const std::string& ABody,
                                const std::string& AType = "application/json") {
        return Answer(Session->Client().Post("/api/v1/torvane/checkVersion", ABody, AType));
    }
    // A client installer as the agent ships it: our version block somewhere inside.
    static void PlaceInstaller(const std::string& AName, const std::string& AVersion) {
        const auto folder = Session->Server().Home / "Files" / "S1";
        std::filesystem::create_directories(folder);
        std::ofstream out(folder / ("Install" + AName + ".exe"), std::ios::binary);
        const std::string block = std::string(VersionBlockMarker()) + AVersion;
        out << "MZ\x90 binary bytes " << block << '\0' << " more bytes";
    }
    static std::string ResponseContent(const std::string& AId) {
        TClientDataSet rows = Session->Database()
                                  ->GetDataSet(
                                      "SELECT RESPONSE_CONTENT FROM "
                                      "TBL_PROTOCOLO_REQUISICOES WHERE ID = :ID",
                                      false)
                                  ->addParameter("ID", AId)
                                  .open()
                                  .DataSet();
        if (rows.IsEmpty())
            return "";
        rows.First();
        return rows.Value(0).IsNull() ? "" : rows.Value(0).AsString();
    }
};

TEST_F(ServiceRoutesTest, CheckStatusIsOpenAndDescribesTheServer) {
    const TAnswer answer = Answer(Open().Get("/checkStatus"));
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(answer.Body["status"], true);
    const TJson& data = answer.Body["data"];
    EXPECT_EQ(data["msg"], "Server is alive!");
    EXPECT_FALSE(data["osVersion"].get<std::string>().empty());
    EXPECT_EQ(data["serverVersion"], "TORVANE_CONTABIL: " + ServerVersion());
    EXPECT_EQ(data["versionDetail"]["number"], ServerVersion());
    EXPECT_EQ(data["versionDetail"]["plataforma"], "x86");
    EXPECT_EQ(data["versionDetail"]["name"], "TORVANE_CONTABIL");
    EXPECT_EQ(data["ambiente"], TJson({{"id", 0}, {"descricao", "Producao"}}));
    EXPECT_TRUE(data["baseVersion"].is_string());
    EXPECT_EQ(data["logAtivo"], true);  // the embedded log database always answers
    EXPECT_EQ(data["idSac"], 0);        // no agent
}

TEST_F(ServiceRoutesTest, AnUpdateNoticeIsCarriedByLaterAnswersAndANonTimeLeavesIt) {
    const TAnswer notice =
        Answer(Open().Post("/notifyUpdate", R"({"updateTime":"10:15:00"})", "application/json"));
    ASSERT_EQ(notice.Status, 200) << notice.Body.dump();
    EXPECT_EQ(notice.Body["status"], true);
    EXPECT_EQ(notice.Body["data"], "10:15:00");
    EXPECT_EQ(Answer(Open().Get("/checkStatus")).Body["updateVersion"], "10:15:00");

    const TAnswer bad =
        Answer(Open().Post("/notifyUpdate", R"({"updateTime":"amanhã"})", "application/json"));
    EXPECT_EQ(bad.Status, 200);
    EXPECT_EQ(bad.Body["status"], true);
    EXPECT_EQ(bad.Body["data"], "amanhã");
    EXPECT_EQ(Answer(Open().Get("/checkStatus")).Body["updateVersion"], "10:15:00");
}

TEST_F(ServiceRoutesTest, CheckVersionComparesTheVersionsPartByPartWithTheLocalInstaller) {
    PlaceInstaller("Orcamento", "1.3.0.0");
    PlaceInstaller("Folha", "1.9.9.0");
    struct TCase {
        std::string Body;
        std::string Expected;
    };
    const std::vector<TCase> cases = {
        // Part by part: 1.2.10.0 comes before 1.3.0.0, 1.10.0 after 1.9.9.0, whatever the
        // digits read as one number.
        {R"({"name":"Orcamento","version":"1.2.10.0","idSistema":"1"})",
         R"({"status":true,"data":{"hasUpdate":true}})"},
        {R"({"name":"Folha","version":"1.10.0","idSistema":"1"})",
         R"({"status":false,"data":{"hasUpdate":false}})"},
        // A missing part counts 0; a version that is no dotted number counts as 0.
        {R"({"name":"Orcamento","version":"1.3","idSistema":"1"})",
         R"({"status":false,"data":{"hasUpdate":false}})"},
        {R"({"name":"Orcamento","version":"1.3.0.0.1","idSistema":"1"})",
         R"({"status":false,"data":{"hasUpdate":false}})"},
        {R"({"name":"Orcamento","version":"versão 2","idSistema":"1"})",
         R"({"status":true,"data":{"hasUpdate":true}})"},
        {R"({"name":"Orcamento","version":"1.2.9","idSistema":1})",
         R"({"status":true,"data":{"hasUpdate":true}})"},
        {R"({"name":"Folha","version":"2.0.0","idSistema":"1"})",
         R"({"status":false,"data":{"hasUpdate":false}})"},
        {R"({"name":"Folha","version":"1.9.8.12","idSistema":"1"})",
         R"({"status":true,"data":{"hasUpdate":true}})"},
        {R"({"name":"Folha","version":"1.9.9.0","idSistema":"1"})",
         R"({"status":false,"data":{"hasUpdate":false}})"},
        {R"({"name":"SemInstalador","version":"0.0.1","idSistema":"1"})",
         R"({"status":false,"data":{"hasUpdate":false}})"},
    };
    for (const TCase& item : cases) {
        auto res =
            Session->Client().Post("/api/v1/torvane/checkVersion", item.Body, "application/json");
        ASSERT_TRUE(res) << item.Body;
        EXPECT_EQ(res->status, 200) << item.Body;
        EXPECT_EQ(res->body, item.Expected) << item.Body;
    }
}

TEST_F(ServiceRoutesTest, CheckVersionRefusesNamesAndIdsThatAreNoPlainFileNames) {
    PlaceInstaller("Orcamento", "9.0.0.0");
    const std::vector<std::string> bodies = {
        R"({"name":"../S1/InstallOrcamento","version":"1","idSistema":"1"})",
        R"({"name":"..","version":"1","idSistema":"1"})",
        R"({"name":"a/b","version":"1","idSistema":"1"})",
        R"({"name":"a\\b","version":"1","idSistema":"1"})",
        R"({"name":"","version":"1","idSistema":"1"})",
        R"({"name":"Orcamento","version":"1","idSistema":"1/../1"})",
        R"({"name":"Orcamento","version":"1","idSistema":"-1"})",
        R"({"name":"Orcamento","version":"1","idSistema":"1a"})",
        R"({"name":"Orcamento","version":"1"})",
        R"({"version":"1","idSistema":"1"})",
        R"({"name":"Orcamento","idSistema":"1"})",
        R"(["Orcamento","1","1"])",
    };
    for (const std::string& body : bodies) {
        const TAnswer answer = CheckVersion(body);
        EXPECT_EQ(answer.Status, 400) << body;
        EXPECT_EQ(answer.Body["status"], false) << body;
        EXPECT_FALSE(answer.Body["error"].get<std::string>().empty()) << answer.Body.dump();
    }
    const TAnswer notJson =
        CheckVersion("name=Orcamento&version=1&idSistema=1", "application/x-www-form-urlencoded");
    EXPECT_EQ(notJson.Status, 400);
    EXPECT_EQ(notJson.Body["status"], false);
}

TEST_F(ServiceRoutesTest, TheProtocolExerciseAdvancesUntilItIsStopped) {
    const TAnswer started = Answer(Session->Client().Get("/testProtocol"));
    ASSERT_EQ(started.Status, 200) << started.Body.dump();
    EXPECT_EQ(started.Body["status"], true);
    const std::string id = started.Body["data"]["id"];
    EXPECT_EQ(started.Body["data"]["status"], 0);

    // The count of a response content "total testeN" (0 for anything else).
    const auto countOf = [](const std::string& content) {
        const std::string prefix = "total teste";
        return content.rfind(prefix, 0) == 0 ? std::atoi(content.c_str() + prefix.size()) : 0;
    };
    // A loaded machine may poll less often than the task steps: the counts seen only grow.
    std::vector<int> seen;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < until) {
        const int count = countOf(ResponseContent(id));
        if (count > 0 && (seen.empty() || seen.back() != count))
            seen.push_back(count);
        if (count >= 3)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_FALSE(seen.empty());
    ASSERT_GE(seen.back(), 3) << ::testing::PrintToString(seen);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << ::testing::PrintToString(seen);

    const TAnswer stopped = Answer(Session->Client().Get("/endTestProtocol"));
    EXPECT_EQ(stopped.Status, 200);
    EXPECT_EQ(stopped.Body["status"], true);
    EXPECT_EQ(stopped.Body["data"], "Teste Interrompido");
    const int atStop = countOf(ResponseContent(id));
    // The task ends after its current pause: at most one step more, then nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const std::string last = ResponseContent(id);
    EXPECT_LE(countOf(last), atStop + 1) << last;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(ResponseContent(id), last);
}

TEST_F(ServiceRoutesTest, StoppingWithoutARunningExerciseAnswersTheSame) {
    const TAnswer stopped = Answer(Session->Client().Get("/endTestProtocol"));
    EXPECT_EQ(stopped.Status, 200);
    EXPECT_EQ(stopped.Body["data"], "Teste Interrompido");
}

}  // namespace service_routes_http_tests
