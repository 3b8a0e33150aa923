// A start bounds how long its database may go without answering, not how long the whole
// preparation takes: a first start whose schema, taken statement by statement, outlasts the
// bound still listens and serves (a machine on which the schema takes minutes starts, as one on
// which it takes seconds). A database that answers nothing still ends the start within the
// bound (StartupTest.AStartThatWaitsOnItsDatabaseEndsWithinItsBound).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>

#include "ServerProcess.hpp"

namespace slow_first_start_tests {

using namespace std::chrono_literals;
using testing_support::TServerProcess;

TEST(SlowFirstStartTest, AFirstStartLongerThanItsBoundListensWhileItsDatabaseAnswers) {
    TServerProcess server("ShowLogs=1\nStartLimitSeconds=3\n");
    server.DatabaseFromTemplate = false;
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(server.StartListening()) << server.Console();
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    EXPECT_EQ(server.Console().find("A inicialização foi interrompida"), std::string::npos)
        << server.Console();
    EXPECT_TRUE(std::filesystem::exists(server.Home / "TORVANE_CONTABIL.FDB.criado"));
    // Said when the start took less than its bound, which then proves nothing.
    if (took < 3s)
        std::cout << "A primeira inicialização levou só " << took.count() << " ms.\n";
    server.Signal(SIGTERM);
    ASSERT_EQ(server.WaitExit(30s), 0) << server.Console();
}

}  // namespace slow_first_start_tests
