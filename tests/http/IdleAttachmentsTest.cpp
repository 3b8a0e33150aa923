#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"

// The idle database attachments a burst of requests leaves in the server's pool are detached
// once they were idle for IdleAttachmentSeconds, but for the IdleAttachmentsKept most recent.
namespace idle_attachments_tests {

const std::string kBanco = "/api/v1/torvane/contabil/banco/";
constexpr int kIdleSeconds = 2;
constexpr int kKept = 1;

class IdleAttachmentsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        StartSession("DatabaseSlots=8\nIdleAttachmentSeconds=" + std::to_string(kIdleSeconds) +
                     "\nIdleAttachmentsKept=" + std::to_string(kKept) + "\n");
    }

    // The attachments of the server's database but this test's own: the server's (its job
    // children run none here; the embedded engine records no process of an attachment).
    static int ServerAttachments() {
        return static_cast<int>(
            Session->Database()
                ->GetValueFromSql(
                    "SELECT COUNT(*) AS N FROM MON$ATTACHMENTS WHERE"
                    " MON$SYSTEM_FLAG = 0 AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION")
                .at("N")
                .AsInteger());
    }

    // The count once it has held for longer than the idle limit: what the server keeps quiet.
    static int QuietAttachments() {
        std::this_thread::sleep_for(std::chrono::seconds(kIdleSeconds + 2));
        return ServerAttachments();
    }

    static int ListStatus() {
        return Answer(Session->Client().Get(kBanco + "?febraban=001")).Status;
    }
};

TEST_F(IdleAttachmentsTest, ABurstsIdleAttachmentsAreDetachedAfterTheIdleTime) {
    ASSERT_EQ(ListStatus(), 200);
    const int quiet = QuietAttachments();

    // A burst of 24 clients for a second and a half: the pool grows towards the slots.
    std::atomic<int> failed{0};
    std::atomic<int> peak{0};
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    std::vector<std::thread> clients;
    for (int i = 0; i < 24; ++i)
        clients.emplace_back([&] {
            while (std::chrono::steady_clock::now() < until)
                if (ListStatus() != 200)
                    ++failed;
        });
    std::thread([&] {
        while (std::chrono::steady_clock::now() < until) {
            peak = std::max(peak.load(), ServerAttachments());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }).join();
    for (std::thread& client : clients) client.join();
    EXPECT_EQ(failed.load(), 0);
    const auto ended = std::chrono::steady_clock::now();
    peak = std::max(peak.load(), ServerAttachments());
    ASSERT_GT(peak.load(), quiet + kKept) << "the burst left no idle attachments to detach";

    // Idle time, plus the check's interval (a quarter of it, at least 1 s), plus a margin.
    const auto limit = ended + std::chrono::seconds(kIdleSeconds + 1 + 3);
    int now = ServerAttachments();
    while (now > quiet + kKept && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        now = ServerAttachments();
    }
    EXPECT_LE(now, quiet + kKept) << "peak " << peak.load() << ", quiet " << quiet;
    // Detached some time after the burst, not as it ended.
    EXPECT_GE(std::chrono::steady_clock::now() - ended,
              std::chrono::seconds(kIdleSeconds) - std::chrono::milliseconds(500));

    // Requests afterwards attach again and are answered, a burst of them too.
    EXPECT_EQ(ListStatus(), 200);
    const auto answers =
        AllAtOnce(16, [](int) { return Answer(Session->Client().Get(kBanco + "?febraban=001")); });
    for (const TAnswer& answer : answers) EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
}

// Once nothing came back to the pool for IdleAttachmentsKeptSeconds, the kept attachments go too,
// and the next request attaches again.
class QuietServerAttachmentsTest : public IdleAttachmentsTest {
protected:
    static constexpr int kKeptSeconds = 6;
    static void SetUpTestSuite() {
        // The refresh of a client information without a state code uses the database every
        // few seconds: the server would never be quiet.
        StartSession("DatabaseSlots=8\nClientInformationRefreshSeconds=3600\n"
                     "IdleAttachmentSeconds=" + std::to_string(kIdleSeconds) +
                     "\nIdleAttachmentsKept=2\nIdleAttachmentsKeptSeconds=" +
                     std::to_string(kKeptSeconds) + "\n");
    }

    // The attachments the server's process holds (the test's own pool keeps some too).
    static int ServerProcessAttachments() {
        return static_cast<int>(
            Session->Database()
                ->GetValueFromSql("SELECT COUNT(*) AS N FROM MON$ATTACHMENTS WHERE"
                                  " MON$SYSTEM_FLAG = 0 AND MON$SERVER_PID = " +
                                  std::to_string(Session->Server().Pid))
                .at("N")
                .AsInteger());
    }
};

TEST_F(QuietServerAttachmentsTest, TheKeptAttachmentsGoOnceTheServerWasQuietForTheirTime) {
    const auto answers =
        AllAtOnce(4, [](int) { return Answer(Session->Client().Get(kBanco + "?febraban=001")); });
    for (const TAnswer& answer : answers) ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    const auto ended = std::chrono::steady_clock::now();

    // Past the idle time (and its check, every second): what is kept.
    std::this_thread::sleep_for(std::chrono::seconds(kIdleSeconds + 2));
    const int kept = ServerProcessAttachments();
    ASSERT_GE(kept, 1);
    ASSERT_LT(std::chrono::steady_clock::now() - ended, std::chrono::seconds(kKeptSeconds))
        << "the machine was too slow to look before the kept ones' time";

    // Past their own time, plus the check and a margin, the server holds none.
    const auto limit = ended + std::chrono::seconds(kKeptSeconds + 1 + 3);
    int now = ServerProcessAttachments();
    while (now > 0 && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        now = ServerProcessAttachments();
    }
    EXPECT_EQ(now, 0) << "kept " << kept;
    EXPECT_GE(std::chrono::steady_clock::now() - ended,
              std::chrono::seconds(kKeptSeconds) - std::chrono::milliseconds(500));

    // The next requests attach again and are answered.
    const auto again =
        AllAtOnce(4, [](int) { return Answer(Session->Client().Get(kBanco + "?febraban=001")); });
    for (const TAnswer& answer : again) EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
}

}  // namespace idle_attachments_tests
