#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <sstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"

namespace audit_tests {

using TJson = nlohmann::ordered_json;
using namespace std::chrono_literals;

const std::string kUser = "/api/v1/torvane/contabil/user/";

// The maker's audit gateway: records every record it is sent and answers with the status set.
class TStandInGateway {
public:
    struct TSeen {
        std::string Authorization;
        TJson Record;
    };

    TStandInGateway() {
        FServer.Post("/api/v2/logs/audit", [this](const httplib::Request& req,
                                                  httplib::Response& res) {
            std::lock_guard lock(FLock);
            FSeen.push_back({req.get_header_value("Authorization"),
                             TJson::parse(req.body, nullptr, false)});
            FChanged.notify_all();
            res.status = FStatus;
            res.set_content(res.status < 300 ? "{}" : "indisponível", "application/json");
        });
        Port = FServer.bind_to_any_port("127.0.0.1");
        FThread = std::thread([this] { FServer.listen_after_bind(); });
        while (!FServer.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~TStandInGateway() {
        FServer.stop();
        FThread.join();
    }

    void Answer(int AStatus) { FStatus = AStatus; }
    size_t Count() {
        std::lock_guard lock(FLock);
        return FSeen.size();
    }
    // Waits until ACount records arrived (a loaded machine may take some seconds); what arrived.
    std::vector<TSeen> Seen(size_t ACount) {
        std::unique_lock lock(FLock);
        FChanged.wait_for(lock, 20s, [&] { return FSeen.size() >= ACount; });
        return FSeen;
    }

    int Port = 0;

private:
    httplib::Server FServer;
    std::thread FThread;
    std::mutex FLock;
    std::condition_variable FChanged;
    std::vector<TSeen> FSeen;
    std::atomic<int> FStatus{200};
};

std::vector<std::string> Keys(const TJson& AObject) {
    std::vector<std::string> keys;
    for (auto it = AObject.begin(); it != AObject.end(); ++it) keys.push_back(it.key());
    return keys;
}

// A server whose audit gateway is the stand-in, with a logged-in administrator.
class AuditTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Gateway = new TStandInGateway();
        Server = new testing_support::TServerProcess(
            "ShowLogs=1\nAuditGatewayUrl=http://127.0.0.1:" + std::to_string(Gateway->Port) +
            "\nHubUrl=http://127.0.0.1:1\n");
        ASSERT_TRUE(Server->StartListening({{"TORVANE_ADMIN_LOGIN", testing_support::kAdminLogin},
                                            {"TORVANE_ADMIN_PASSWORD",
                                             testing_support::kAdminPassword}}))
            << Server->Console();
        httplib::Client client("127.0.0.1", Server->Port);
        auto res = client.Get("/api/v1/torvane/auth",
                              {{"Authorization", testing_support::BasicHeader(
                                                     testing_support::kAdminLogin,
                                                     testing_support::kAdminPassword)}});
        ASSERT_TRUE(res && res->status == 201) << Server->Console();
        Token = TJson::parse(res->body)["data"]["token"];
    }
    static void TearDownTestSuite() {
        delete Server;
        delete Gateway;
        Server = nullptr;
        Gateway = nullptr;
    }

    static httplib::Client Client() {
        httplib::Client client("127.0.0.1", Server->Port);
        client.set_read_timeout(10, 0);
        client.set_bearer_token_auth(Token);
        client.set_default_headers({{"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2024"},
                                    {"competencia", "1"}});
        return client;
    }
    static int Post(const std::string& APath, const std::string& ABody,
                    const httplib::Headers& AHeaders = {}) {
        auto res = Client().Post(APath, AHeaders, ABody, "application/json");
        return res ? res->status : 0;
    }
    static std::vector<std::string> StoreEntries() {
        std::vector<std::string> entries;
        std::istringstream text(testing_support::ReadFile(Server->Home / "Audit" / "log.log"));
        for (std::string line; std::getline(text, line);)
            if (!line.empty())
                entries.push_back(line);
        return entries;
    }
    // Polls the store for a few seconds until it holds ACount entries.
    static std::vector<std::string> WaitStore(size_t ACount) {
        const auto until = std::chrono::steady_clock::now() + 5s;
        std::vector<std::string> entries = StoreEntries();
        while (entries.size() != ACount && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(20ms);
            entries = StoreEntries();
        }
        return entries;
    }

    inline static TStandInGateway* Gateway = nullptr;
    inline static testing_support::TServerProcess* Server = nullptr;
    inline static std::string Token;
};

TEST_F(AuditTest, ASuccessfulWriteReachesTheGatewayInOrderWithoutItsSecrets) {
    const size_t before = Gateway->Count();
    const TJson body = {{"userName", "AUDITADO"},
                        {"userPwshash", "0cc175b9c0f1b6a831c399e269772661"},
                        {"password", "segredo-1"},
                        {"USER_PWSHASH", "segredo-2"},
                        {"extra", {{"token", "segredo-3"}, {"mantido", 1}}}};
    ASSERT_EQ(Post(kUser + "?origem=teste&senha=segredo-4", body.dump(),
                   {{"X-Api-Key", "segredo-5"}}),
              200)
        << Server->Console();
    const auto seen = Gateway->Seen(before + 1);
    ASSERT_EQ(seen.size(), before + 1);
    const TJson& record = seen[before].Record;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int64_t localAsUtc = timegm(&local);

    EXPECT_EQ(Keys(record), (std::vector<std::string>{
                                "entidade", "sistema", "user", "idusuario", "urlHorse", "method",
                                "date", "response", "ClientIP", "entcodigo", "params", "query",
                                "header", "status", "body"}));
    EXPECT_EQ(seen[before].Authorization, "Bearer " + Token);
    EXPECT_EQ(record["entidade"], "1");
    EXPECT_FALSE(record["user"].get<std::string>().empty()) << "the token's user";
    EXPECT_EQ(record["sistema"], "1");
    EXPECT_EQ(record["idusuario"], "1");
    EXPECT_EQ(record["urlHorse"], kUser);
    EXPECT_EQ(record["method"], "POST");
    EXPECT_NEAR(record["date"].get<int64_t>(), localAsUtc, 60);
    EXPECT_EQ(record["status"], 200);
    EXPECT_EQ(record["response"]["data"]["userName"], "AUDITADO");
    EXPECT_EQ(record["params"], "");
    EXPECT_EQ(record["query"], (TJson{{"origem", "teste"}}));
    EXPECT_EQ(record["header"]["entidade"], "1");
    for (auto it = record["header"].begin(); it != record["header"].end(); ++it)
        EXPECT_FALSE(TAscii::EqualsNoCase(it.key(), "Authorization") ||
                     TAscii::EqualsNoCase(it.key(), "X-Api-Key"))
            << it.key();
    EXPECT_EQ(record["body"], (TJson{{"userName", "AUDITADO"}, {"extra", {{"mantido", 1}}}}));
    EXPECT_EQ(record.dump().find("segredo"), std::string::npos) << record.dump();

    // An update is audited the same way.
    const int id = record["response"]["data"]["userId"];
    auto put = Client().Put(kUser, TJson{{"userId", id}, {"userName", "AUDITADO_2"}}.dump(),
                            "application/json");
    ASSERT_TRUE(put && put->status == 200);
    const auto updated = Gateway->Seen(before + 2);
    ASSERT_EQ(updated.size(), before + 2);
    EXPECT_EQ(updated[before + 1].Record["method"], "PUT");
    EXPECT_EQ(updated[before + 1].Record["body"]["userName"], "AUDITADO_2");
}

TEST_F(AuditTest, FailuresAndNodeCallsSendNothing) {
    const size_t before = Gateway->Count();
    // A body that is no user answers 400; a call between nodes carries "fromNode".
    EXPECT_EQ(Post(kUser, "[1]"), 400);
    EXPECT_EQ(Post(kUser, TJson{{"userName", "DO_NO"}}.dump(), {{"fromNode", "1"}}), 200);
    ASSERT_EQ(Post(kUser, TJson{{"userName", "DEPOIS"}}.dump()), 200);
    // The worker sends in the order of the requests: the first record after them is the last.
    const auto seen = Gateway->Seen(before + 1);
    ASSERT_GE(seen.size(), before + 1);
    EXPECT_EQ(seen[before].Record["body"]["userName"], "DEPOIS");
    EXPECT_EQ(Gateway->Count(), before + 1);
}

TEST_F(AuditTest, ARefusedRecordWaitsInTheStoreUntilTheNextAcceptedOne) {
    ASSERT_TRUE(StoreEntries().empty());
    const size_t before = Gateway->Count();
    Gateway->Answer(503);
    ASSERT_EQ(Post(kUser, TJson{{"userName", "GUARDADO"}, {"senha", "x"}}.dump()), 200);
    ASSERT_EQ(Gateway->Seen(before + 1).size(), before + 1);
    const std::vector<std::string> stored = WaitStore(1);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_NE(stored[0].find("GUARDADO"), std::string::npos);
    EXPECT_EQ(stored[0].find(Token), std::string::npos) << "the store never holds the token";
    EXPECT_EQ(stored[0].find("Bearer"), std::string::npos);

    // The next accepted record (a JSON array, which travels as its text) brings the stored
    // one along, with the token of the request that sent it.
    Gateway->Answer(200);
    ASSERT_EQ(Post("/api/v1/torvane/wsMessage", "[1, 2, 3]"), 200) << Server->Console();
    const auto seen = Gateway->Seen(before + 3);
    ASSERT_EQ(seen.size(), before + 3);
    EXPECT_EQ(seen[before + 1].Record["body,"], "[1, 2, 3]");
    EXPECT_FALSE(seen[before + 1].Record.contains("body"));
    EXPECT_EQ(seen[before + 2].Record["body"], (TJson{{"userName", "GUARDADO"}}));
    EXPECT_EQ(seen[before + 2].Authorization, "Bearer " + Token);
    EXPECT_TRUE(WaitStore(0).empty());
}

}  // namespace audit_tests
