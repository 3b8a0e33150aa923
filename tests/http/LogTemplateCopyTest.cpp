// The log template the repository gives ("PADRAO/Vuvivova/TORVANE.LOG", named by the agent's
// configuration) is put in place at start whole or not at all: a start killed while it copies
// leaves no half file under the template's name, and the next start copies it again, whole, and
// removes what the killed copy left.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "ServerProcess.hpp"

namespace log_template_copy_tests {

namespace fs = std::filesystem;
using testing_support::ReadFile;

// The names in AFolder that start with the template's ("TORVANE.BKP" and copies beside it).
std::vector<std::string> TemplateNames(const fs::path& AFolder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(AFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("TORVANE.BKP", 0) == 0)
            names.push_back(name);
    }
    return names;
}

TEST(LogTemplateCopyTest, AStartKilledWhileItCopiesLeavesNoHalfTemplate) {
    const fs::path root =
        fs::temp_directory_path() / ("torvane-log-template-" + std::to_string(getpid()));
    fs::remove_all(root);
    const fs::path source = root / "repositorio" / "PADRAO" / "Vuvivova" / "TORVANE.LOG";
    fs::create_directories(source.parent_path());
    fs::create_directories(root / "agent");
    {
        // Large enough that a copy takes a while; no two blocks alike.
        std::ofstream out(source, std::ios::binary);
        std::string block(1 << 20, '\0');
        for (int b = 0; b < 96; ++b) {
            for (size_t i = 0; i < block.size(); ++i)
                block[i] = static_cast<char>((b * 131 + i * 7 + i / 4096) & 0xff);
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
        }
    }
    std::ofstream(root / "agent" / "ZoZUredidu.ini")
        << "[SERVIDOR]\nREPOSITORIO=" << (root / "repositorio").string() << "\n";
    const std::map<std::string, std::string> environment = {
        {"TORVANE_AGENT_DIR", (root / "agent").string()}};
    const std::string whole = ReadFile(source);

    testing_support::TServerProcess server;
    const fs::path log = server.Home / "log";
    const fs::path target = log / "TORVANE.BKP";

    // Killed as soon as anything of the copy shows in the folder.
    server.Start({"-RunService"}, environment);
    std::vector<std::string> seen;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (seen.empty() && std::chrono::steady_clock::now() < until) {
        seen = TemplateNames(log);
        if (seen.empty())
            std::this_thread::yield();
    }
    server.Signal(SIGKILL);
    server.WaitExit(std::chrono::seconds(30));
    ASSERT_FALSE(seen.empty()) << server.Console();
    // Whatever the moment of the kill, the template's name holds the whole copy or nothing.
    if (fs::exists(target))
        EXPECT_TRUE(ReadFile(target) == whole)
            << "a half template of " << fs::file_size(target) << " bytes";

    // The next start takes no half copy for the template: it copies it whole, and what the killed
    // copy left beside it goes.
    server.Start({"-RunService"}, environment);
    const auto next = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::vector<std::string> names;
    while (names != std::vector<std::string>{"TORVANE.BKP"} &&
           std::chrono::steady_clock::now() < next) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        names = TemplateNames(log);
    }
    server.Signal(SIGKILL);
    server.WaitExit(std::chrono::seconds(30));
    EXPECT_EQ(names, std::vector<std::string>{"TORVANE.BKP"}) << server.Console();
    ASSERT_TRUE(fs::exists(target)) << server.Console();
    EXPECT_TRUE(ReadFile(target) == whole)
        << "a template of " << fs::file_size(target) << " bytes for " << whole.size();

    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace log_template_copy_tests
