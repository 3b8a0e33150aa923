// The stop of the real executable: SIGTERM while its request threads, its pooled attachments
// and its log database are busy ends the process at once with code 0, every time.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "ServerProcess.hpp"
#include "Session.hpp"

namespace stop_tests {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::TServerProcess;

class StopTest : public ::testing::Test {
protected:
    // The embedded engine keeps its machine-wide shared memory in FIREBIRD_LOCK: a server that
    // hangs and is killed must not leave its mutexes taken for the other programs of the machine.
    static void SetUpTestSuite() {
        LockFolder() = fs::temp_directory_path() /
                       ("torvane-stop-fblock-" + std::to_string(getpid()));
        fs::create_directories(LockFolder());
        setenv("FIREBIRD_LOCK", LockFolder().c_str(), 1);
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        fs::remove_all(LockFolder(), ec);
    }
    static fs::path& LockFolder() {
        static fs::path folder;
        return folder;
    }
};

// Requests of a list route that reads the database, over several kept-alive connections; the
// signal comes while half of them are still being sent.
TEST_F(StopTest, SigtermUnderLoadEndsWithinSecondsWithZero) {
    constexpr int kRuns = 20;
    constexpr int kConnections = 8;
    constexpr int kRequestsPerConnection = 40;
    const std::map<std::string, std::string> administrator{
        {"TORVANE_ADMIN_LOGIN", testing_support::kAdminLogin},
        {"TORVANE_ADMIN_PASSWORD", testing_support::kAdminPassword}};

    TServerProcess server("ShowLogs=1\n");
    std::string token;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        ASSERT_TRUE(server.StartListening(administrator)) << server.Console();
        if (token.empty()) {
            httplib::Client login("127.0.0.1", server.Port);
            auto res = login.Get("/api/v1/torvane/auth",
                                 {{"Authorization",
                                   testing_support::BasicHeader(testing_support::kAdminLogin,
                                                                testing_support::kAdminPassword)}});
            ASSERT_TRUE(res && res->status == 201) << server.Console();
            token = nlohmann::json::parse(res->body)["data"]["token"];
        }

        std::atomic<int> answered{0};
        std::atomic<int> listed{0};
        std::vector<std::thread> clients;
        for (int c = 0; c < kConnections; ++c)
            clients.emplace_back([&] {
                httplib::Client client("127.0.0.1", server.Port);
                client.set_keep_alive(true);
                client.set_read_timeout(10, 0);
                client.set_bearer_token_auth(token);
                client.set_default_headers(
                    {{"entidade", "1"}, {"exercicio", "2024"}, {"competencia", "1"}});
                for (int i = 0; i < kRequestsPerConnection; ++i) {
                    auto res = client.Get("/api/v2/torvane/contabil/tbo_subfuncao");
                    if (!res)
                        return;  // the server has closed the connection on its way out
                    ++answered;
                    if (res->status == 200)
                        ++listed;
                }
            });
        const auto half = std::chrono::steady_clock::now() + 20s;
        while (answered < kConnections * kRequestsPerConnection / 2 &&
               std::chrono::steady_clock::now() < half)
            std::this_thread::sleep_for(1ms);
        const int before = listed;
        // Every other run the process is stopped and continued first, as a debugger, a
        // terminal or a frozen machine does: the waits it was in end with EINTR.
        if (run % 2 == 1) {
            server.Signal(SIGSTOP);
            std::this_thread::sleep_for(100ms);
            server.Signal(SIGCONT);
        }

        const auto signalled = std::chrono::steady_clock::now();
        server.Signal(SIGTERM);
        const int code = server.WaitExit(5s);
        const auto took = std::chrono::steady_clock::now() - signalled;
        for (auto& client : clients) client.join();

        ASSERT_GE(before, kConnections * kRequestsPerConnection / 2) << server.Console();
        ASSERT_EQ(code, 0) << "after "
                           << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                           << " ms\n"
                           << server.Console();
        // Ended by the stop itself, not by the deadline that bounds a stop that hangs.
        ASSERT_EQ(server.Console().find("não encerrou"), std::string::npos) << server.Console();
    }
}

// A thread a route starts outlives its request: the protocol exercise steps, each time in the
// database, until it is told to stop. SIGTERM while it runs asks it to end and waits for it
// before the engine shuts down: the process ends at once with code 0, every time.
TEST_F(StopTest, SigtermWhileARouteRunOutlivesItsRequestEndsWithZero) {
    constexpr int kRuns = 6;
    const std::map<std::string, std::string> environment{
        {"TORVANE_ADMIN_LOGIN", testing_support::kAdminLogin},
        {"TORVANE_ADMIN_PASSWORD", testing_support::kAdminPassword},
        {"TORVANE_TEST_PROTOCOL_TEST_MS", "10"}};

    TServerProcess server("ShowLogs=1\n");
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        ASSERT_TRUE(server.StartListening(environment)) << server.Console();
        httplib::Client client("127.0.0.1", server.Port);
        client.set_read_timeout(10, 0);
        auto login = client.Get("/api/v1/torvane/auth",
                                {{"Authorization",
                                  testing_support::BasicHeader(testing_support::kAdminLogin,
                                                               testing_support::kAdminPassword)}});
        ASSERT_TRUE(login && login->status == 201) << server.Console();
        client.set_bearer_token_auth(
            nlohmann::json::parse(login->body)["data"]["token"].get<std::string>());
        client.set_default_headers(
            {{"entidade", "1"}, {"exercicio", "2024"}, {"competencia", "1"}});
        auto started = client.Get("/testProtocol");
        ASSERT_TRUE(started && started->status == 200) << server.Console();
        // Some steps in, at a different moment of a step each run.
        std::this_thread::sleep_for(std::chrono::milliseconds(200 + 37 * run));

        const auto signalled = std::chrono::steady_clock::now();
        server.Signal(SIGTERM);
        const int code = server.WaitExit(5s);
        const auto took = std::chrono::steady_clock::now() - signalled;
        ASSERT_EQ(code, 0) << "after "
                           << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                           << " ms\n"
                           << server.Console();
        EXPECT_LT(took, 3s);
        EXPECT_EQ(server.Console().find("não encerrou"), std::string::npos) << server.Console();
        EXPECT_EQ(server.Console().find("ainda em execução"), std::string::npos)
            << server.Console();
    }
}

}  // namespace
