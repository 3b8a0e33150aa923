#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../support/ScopedEnv.hpp"
#include "framework/SystemConfig.hpp"
#include "server/AuditTrail.hpp"
#include "framework/Logs.hpp"

namespace audit_trail_tests {

namespace fs = std::filesystem;

TEST(AuditRecordTest, SecretNamesOfTheTable) {
    struct TCase {
        const char* Name;
        bool Secret;
    };
    const TCase cases[] = {
        {"password", true},     {"newPassword", true},  {"USER_PWSHASH", true},
        {"userPws", true},      {"senhaAtual", true},   {"db_passwd", true},
        {"pwd", true},          {"accessToken", true},  {"REFRESH_TOKEN", true},
        {"clientSecret", true}, {"Key", true},          {"chave", true},
        {"x-api-key", true},    {"accessKey", true},    {"Authorization", true},
        {"hash", true},         {"userName", false},    {"keyboard", false},
        {"chaveNfe2", false},   {"entCodigo", false},   {"descricao", false},
    };
    for (const TCase& c : cases) EXPECT_EQ(TAuditRecord::IsSecretName(c.Name), c.Secret) << c.Name;
}

TEST(AuditRecordTest, RecordOrderAndSecretsAtAnyDepth) {
    TAuditRequest request;
    request.Method = "POST";
    request.Path = "/api/x";
    request.Body = R"({"nome":"a","senha":"s","itens":[{"token":"t","v":1}]})";
    request.ClientIP = "10.0.0.1";
    request.Query = {{"pwd", "q"}, {"page", "1"}};
    request.Headers = {{"entidade", "3"}, {"X-Api-Key", "k"}};
    request.Response = TJson{{"status", true}, {"data", {{"userPwshash", "h"}, {"id", 9}}}};
    request.Status = 201;
    request.Entidade = 3;
    request.IdUsuario = 7;
    request.User = "maria";
    request.Token = "Bearer abc.def.ghi";

    const TJson record = TAuditRecord::Build(request, 1700000000);
    std::vector<std::string> keys;
    for (auto it = record.begin(); it != record.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"entidade", "sistema", "user", "idusuario",
                                              "urlHorse", "method", "date", "response",
                                              "ClientIP", "entcodigo", "params", "query",
                                              "header", "status", "body"}));
    EXPECT_EQ(record["entidade"], "3");
    EXPECT_EQ(record["idusuario"], "7");
    EXPECT_EQ(record["date"], 1700000000);
    EXPECT_EQ(record["params"], "");
    EXPECT_EQ(record["query"], (TJson{{"page", "1"}}));
    EXPECT_EQ(record["header"], (TJson{{"entidade", "3"}}));
    EXPECT_EQ(record["response"], (TJson{{"status", true}, {"data", {{"id", 9}}}}));
    EXPECT_EQ(record["body"], (TJson{{"nome", "a"}, {"itens", {{{"v", 1}}}}}));
    EXPECT_EQ(record.dump().find("abc.def"), std::string::npos) << "the token stays out";

    // Bodies that are no object travel as text: as sent, or rewritten without their secrets.
    struct TCase {
        std::string Body;
        std::string Text;
    };
    for (const TCase& c : {TCase{"[1, 2]", "[1, 2]"}, TCase{"", ""}, TCase{"a=1", "a=1"},
                           TCase{R"([{"password":"p","a":1}])", R"([{"a":1}])"}}) {
        request.Body = c.Body;
        const TJson text = TAuditRecord::Build(request, 0);
        EXPECT_FALSE(text.contains("body")) << c.Body;
        EXPECT_EQ(text["body,"], c.Text) << c.Body;
    }
    request.Multipart = true;
    request.MultipartContent = R"({"chave":"c","ano":2024})";
    EXPECT_EQ(TAuditRecord::Build(request, 0)["body"],
              (TJson{{"contentType", "multiPartForm"}, {"content", R"({"ano":2024})"}}));
}

TEST(AuditRecordTest, DateCountsLocalTimeAsUtc) {
    testing_support::TScopedEnv zone("TZ");
    zone.Set(std::string("America/Campo_Grande"));  // UTC-4, no summer time since 2019
    tzset();
    // 2024-03-05 12:00:00 UTC is 08:00:00 local: the record counts 08:00 as if it were UTC.
    const auto moment = std::chrono::system_clock::from_time_t(1709640000);
    EXPECT_EQ(TAuditRecord::LocalSecondsAsUtc(moment), 1709640000 - 4 * 3600);
    zone.Unset();
    tzset();
}

class AuditStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        FHome = fs::temp_directory_path() / ("torvane-audit-" + std::to_string(getpid()));
        fs::remove_all(FHome);
        fs::create_directories(FHome);
        FHomeVar.Set(FHome.string());
    }
    void TearDown() override {
        TAuditTrail::SetQueueCapacityForTests(TAuditTrail::kQueueCapacity);
        TLibFunctions::FlushLogs();  // the lines logged into the folder go first
        fs::remove_all(FHome);
    }

    fs::path FHome;
    testing_support::TScopedEnv FHomeVar{"TORVANE_HOME"};
};

TEST_F(AuditStoreTest, ConcurrentAppendsAndRemovalsLoseNothing) {
    constexpr int kWriters = 4, kPerWriter = 50;
    for (int i = 0; i < 20; ++i) TAuditStore::Append(R"({"old":)" + std::to_string(i) + "}");
    const std::vector<std::string> old = TAuditStore::Entries();
    ASSERT_EQ(old.size(), 20u);

    std::vector<std::thread> threads;
    for (int w = 0; w < kWriters; ++w)
        threads.emplace_back([w] {
            for (int i = 0; i < kPerWriter; ++i)
                TAuditStore::Append(R"({"w":)" + std::to_string(w * 1000 + i) + "}");
        });
    // Two resending threads remove the same old entries: the second removal of each finds it
    // gone, which is no failure.
    for (int r = 0; r < 2; ++r)
        threads.emplace_back([&old] {
            for (const std::string& entry : old) TAuditStore::Remove(entry);
        });
    for (auto& thread : threads) thread.join();

    std::set<std::string> records;
    for (const std::string& entry : TAuditStore::Entries()) {
        const std::string record = TAuditStore::RecordText(entry);
        ASSERT_TRUE(TJson::parse(record, nullptr, false).contains("w")) << entry;
        records.insert(record);
    }
    EXPECT_EQ(records.size(), static_cast<size_t>(kWriters * kPerWriter));
    EXPECT_FALSE(fs::exists(TAuditStore::File().string() + ".tmp"));
    EXPECT_EQ(fs::status(TAuditStore::File()).permissions() & fs::perms::others_read,
              fs::perms::none);
}

TEST_F(AuditStoreTest, ACutLineIsNeitherGluedToTheNextNorLost) {
    fs::create_directories(TAuditStore::File().parent_path());
    std::ofstream(TAuditStore::File()) << "[01/01/2024 10:00:00] {\"cortado\":";
    TAuditStore::Append(R"({"inteiro":1})");
    const std::vector<std::string> entries = TAuditStore::Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(TAuditStore::RecordText(entries[1]), R"({"inteiro":1})");
    TAuditStore::SetAside(entries[0]);
    EXPECT_EQ(TAuditStore::Entries().size(), 1u);
    std::ifstream corrupt(FHome / "Audit" / "corrupt.log");
    std::string line;
    std::getline(corrupt, line);
    EXPECT_EQ(line, entries[0]);
}

TEST_F(AuditStoreTest, AFullQueueSendsTheRecordToTheStore) {
    Settings().AuditGatewayUrl.clear();
    TAuditTrail::SetQueueCapacityForTests(0);
    TAuditRequest request;
    request.Method = "DELETE";
    request.Path = "/api/x/1";
    request.Status = 200;
    request.Token = "Bearer segredo";
    TAuditTrail::Enqueue(request);
    const std::vector<std::string> entries = TAuditStore::Entries();
    ASSERT_EQ(entries.size(), 1u);
    const TJson record = TJson::parse(TAuditStore::RecordText(entries[0]));
    EXPECT_EQ(record["urlHorse"], "/api/x/1");
    EXPECT_EQ(entries[0].find("segredo"), std::string::npos);

    // With room again, the worker takes it; without a gateway it waits in the store too.
    TAuditTrail::SetQueueCapacityForTests(TAuditTrail::kQueueCapacity);
    TAuditTrail::Enqueue(request);
    TAuditTrail::Stop();
    EXPECT_EQ(TAuditStore::Entries().size(), 2u);
}

}  // namespace audit_trail_tests
