// torvane-schema ends as the server does: what it logged is in its log store when it has ended,
// and the process ends on its own code (its log's writer is never cut off by the exit).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/BuildPaths.hpp"
#include "../support/LogDatabase.hpp"

namespace schema_tool_tests {

namespace fs = std::filesystem;

TEST(SchemaToolTest, ThePasswordAskLeavesItsWarningsInItsLog) {
    const fs::path home =
        fs::temp_directory_path() / ("torvane-schema-tool-" + std::to_string(getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    // No token keys: the settings' reading warns of both.
    std::ofstream(home / "Vuvivova.ini") << "[TORVANE_CONTABIL]\nDatabaseKeyBase=chave-teste\n";
    const std::string tool =
        (fs::path(test_build::Executable()).parent_path() / "torvane-schema").string();
    FILE* pipe = popen(("timeout 60 env TORVANE_HOME='" + home.string() + "' '" + tool +
                        "' --senha-admin 2>/dev/null")
                           .c_str(),
                       "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_GT(out.size(), 1u);

    std::string logged;
    std::error_code ec;
    for (fs::directory_iterator it(home / "log", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".log")
            for (const std::string& line : log_database::ReadLines(it->path()))
                logged += line + "\n";
    EXPECT_NE(logged.find("AccessTokenKey"), std::string::npos) << logged;
    EXPECT_NE(logged.find("RefreshTokenKey"), std::string::npos) << logged;
    fs::remove_all(home, ec);
}

}  // namespace schema_tool_tests
