#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "framework/ClientData.hpp"
#include "framework/IniFile.hpp"
#include "framework/Processes.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/SystemConfig.hpp"
#include "server/RegisterRouters.hpp"
#include "server/Server.hpp"
#include "server/ServiceShell.hpp"
#include "server/core/ReportParams.hpp"
#include "server/http/HorseRequest.hpp"
#include "signatures/ViDoziController.hpp"
#include "framework/Logs.hpp"

namespace fs = std::filesystem;

namespace startup_tests {

// A program folder of its own for each test.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = fs::temp_directory_path() /
               ("torvane-unit-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(home);
        fs::create_directories(home);
        setenv("TORVANE_HOME", home.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("TORVANE_HOME");
        TLibFunctions::FlushLogs();  // the lines logged into the folder go first
        fs::remove_all(home);
    }
    void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    fs::path home;
};

using ClearOldFilesTest = ProgramFolderTest;

TEST_F(ClearOldFilesTest, DeletesOldLogsEverywhereOldPdfsUnderFilesAndLeftUploads) {
    const auto now = fs::file_time_type::clock::now();
    const auto daysAgo = [now](int days) { return now - std::chrono::hours(24 * days); };
    struct Case {
        const char* path;
        int age;
        bool kept;
    };
    const Case cases[] = {
        {"a.log", 11, false},      {"sub/deep/b.log", 11, false}, {"c.log", 9, true},
        {"D.LOG", 10, false},      {"Files/r/x.pdf", 31, false},  {"Files/y.pdf", 29, true},
        {"other/z.pdf", 31, true}, {"e.txt", 40, true},
        // Half-received uploads of a stopped process; a fresh one may still be arriving.
        {"Files/.upload/upload-a1B2c3", 1, false}, {"Files/.upload/upload-d4E5f6", 0, true},
        {"Files/sem-extensao", 40, true},
    };
    for (const auto& c : cases) {
        Write(home / c.path, "x");
        fs::last_write_time(home / c.path, daysAgo(c.age));
    }
    Tserver::ClearOldFiles(home, now);
    for (const auto& c : cases) EXPECT_EQ(fs::exists(home / c.path), c.kept) << c.path;
}

using IniFileTest = ProgramFolderTest;

TEST_F(IniFileTest, ReadsLikeWindowsAndWritesWithoutLosingOtherLines) {
    const fs::path file = home / "Vuvivova.ini";
    Write(file,
          "; comentário\n[Torvane_Contabil]\nPORT=21000\nShowLogs=1\nusePool=false\n"
          "AccessTokenKey=segredo\n\n[OUTRA]\nport=1\n");
    TIniFile ini(file);
    EXPECT_EQ(ini.ReadInteger("TORVANE_CONTABIL", "port", 20010), 21000);
    EXPECT_TRUE(ini.ReadBool("TORVANE_CONTABIL", "showlogs", false));
    EXPECT_FALSE(ini.ReadBool("TORVANE_CONTABIL", "usePool", true));
    EXPECT_TRUE(ini.ReadBool("TORVANE_CONTABIL", "AutoStartGuardian", true));
    EXPECT_EQ(ini.ReadInteger("OUTRA", "port", 0), 1);

    ASSERT_TRUE(ini.WriteInteger("TORVANE_CONTABIL", "port", 22000));
    ASSERT_TRUE(ini.WriteBool("TORVANE_CONTABIL", "useSwagger", true));
    ASSERT_TRUE(ini.WriteString("NOVA", "chave", "valor"));
    TIniFile again(file);
    EXPECT_EQ(again.ReadInteger("TORVANE_CONTABIL", "port", 0), 22000);
    EXPECT_TRUE(again.ReadBool("TORVANE_CONTABIL", "useSwagger", false));
    EXPECT_EQ(again.ReadString("TORVANE_CONTABIL", "AccessTokenKey", ""), "segredo");
    EXPECT_EQ(again.ReadInteger("OUTRA", "port", 0), 1);
    EXPECT_EQ(again.ReadString("NOVA", "chave", ""), "valor");
    std::ifstream in(file);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "; comentário");
}

using SettingsFileTest = ProgramFolderTest;

TEST_F(SettingsFileTest, PortAndAmbienteFollowTheirRules) {
    struct Case {
        const char* lines;
        int port;
        int ambiente;
    };
    const Case cases[] = {
        {"", 20010, 0},
        {"port=0\n", 20010, 0},
        {"port=-5\n", 20010, 0},
        {"port=21000\n", 21000, 0},
        {"port=21000x\n", 20010, 0},
        // Only the maker's machines may run as homologation.
        {"Ambiente=1\n", 20010, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        Write(home / "Vuvivova.ini", std::string("[TORVANE_CONTABIL]\n") + c.lines);
        Tserver::setConfigSystem();
        Tserver::initializeVars();
        EXPECT_EQ(Settings().Port, c.port);
        EXPECT_EQ(Settings().Ambiente, c.ambiente);
        Tserver::setConfigSystem();
        EXPECT_EQ(Settings().ServiceName, "TORVANE_CONTABIL_20010");
    }
}

TEST_F(SettingsFileTest, SaveKeepsTheSigningKeys) {
    Write(home / "Vuvivova.ini", "[TORVANE_CONTABIL]\nAccessTokenKey=a1\nRefreshTokenKey=r1\n");
    Tserver::setConfigSystem();
    Tserver::initializeVars();
    Settings().ShowLogs = true;
    Tserver::SaveInitialParams();
    TIniFile ini(home / "Vuvivova.ini");
    EXPECT_TRUE(ini.ReadBool("TORVANE_CONTABIL", "ShowLogs", false));
    EXPECT_EQ(ini.ReadString("TORVANE_CONTABIL", "AccessTokenKey", ""), "a1");
    EXPECT_EQ(ini.ReadString("TORVANE_CONTABIL", "RefreshTokenKey", ""), "r1");
    EXPECT_EQ(ini.ReadString("TORVANE_CONTABIL", "Ambiente", "absent"), "absent");
    Settings().ShowLogs = false;
}

TEST(ServiceShellTest, SwitchesChooseTheRole) {
    using A = TServiceShell::TAction;
    struct Case {
        std::vector<std::string> args;
        A action;
    };
    const Case cases[] = {
        {{}, A::None},
        {{"-RunService"}, A::RunService},
        {{"-runservice"}, A::RunService},
        {{"/install"}, A::Install},
        {{"/UnInstall"}, A::Uninstall},
        {{"-RESTART"}, A::Restart},
        {{"-RunService", "/P"}, A::None},
        {{"RunService"}, A::None},
        {{"-qualquer"}, A::None},
    };
    for (const auto& c : cases) EXPECT_EQ(TServiceShell::ParseSwitches(c.args), c.action);
}

using ViDoziTest = ProgramFolderTest;

TEST_F(ViDoziTest, DailyRunIsDueByTheFileState) {
    const std::string today = ViDoziDate(), yesterday = ViDoziDate(-1);
    struct Case {
        std::string lines;
        bool due;
    };
    const Case cases[] = {
        {"", false},
        {"SEND_FILES=1\n", true},
        {"SEND_FILES=1\nIN_PROCESS=1\n", false},
        {"SEND_FILES=1\nLAST_UPDATE=" + today + "\n", false},
        {"SEND_FILES=1\nLAST_UPDATE=" + yesterday + "\n", true},
        {"SEND_FILES=1\nLAST_UPDATE=lixo\n", true},
        {"SEND_FILES=0\nLAST_UPDATE=01/01/2000\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        Write(home / "ViDozi.ini", "[VIDOZI]\n" + c.lines);
        EXPECT_EQ(TViDoziController::IsDue(today), c.due);
    }
}

TEST(ProcessesTest, ClientAddressAndCommandLines) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> headers;
        std::string remote;
        std::string address;
    };
    // Only a peer named by TrustedProxies is believed about the client.
    const Case cases[] = {
        {{}, "127.0.0.1", "127.0.0.1"},
        {{{"x-forwarded-for", "10.0.0.4"}}, "192.0.2.7", "192.0.2.7"},
        {{{"HTTP_CLIENT_IP", "10.9.9.9"}, {"REMOTE_ADDR", "10.9.9.8"}}, "192.0.2.7", "192.0.2.7"},
        {{{"X-Forwarded-For", "10.0.0.4"}}, "127.0.0.1", "10.0.0.4"},
        {{{"X-Forwarded-For", "10.0.0.4"}}, "::ffff:127.0.0.1", "10.0.0.4"},
        {{{"X-Forwarded-For", "6.6.6.6, 10.0.0.4, 127.0.0.2"}}, "127.0.0.1", "10.0.0.4"},
        {{{"X-Forwarded-For", " , "}}, "127.0.0.1", "127.0.0.1"},
        {{{"REMOTE_ADDR", " "}}, "", ""},
    };
    const std::string trusted = Settings().TrustedProxies;
    Settings().TrustedProxies = "127.0.0.1, 127.0.0.2";
    for (const auto& c : cases) {
        THorseRequest req;
        for (const auto& [name, value] : c.headers) req.SetHeader(name, value);
        req.RemoteAddr = c.remote;
        EXPECT_EQ(TLibFunctions::ClientIP(req), c.address) << c.remote;
    }
    Settings().TrustedProxies = trusted;
    using Args = std::vector<std::string>;
    EXPECT_EQ(TLibFunctions::SplitCommandLine("-contabilizar 12  -s 1 -e \"a b\" \"\""),
              (Args{"-contabilizar", "12", "-s", "1", "-e", "a b", ""}));
    EXPECT_EQ(TLibFunctions::SplitCommandLine("  "), Args{});
}

}  // namespace startup_tests

namespace startup_tests {

TEST(ReportParamsTest, ExportTypesByMemberName) {
    struct Case {
        const char* name;
        TExportType type;
    };
    const Case cases[] = {{"etPDF", TExportType::etPDF},
                          {"ETXLS", TExportType::etXLS},
                          {"etpublicacao", TExportType::etPublicacao},
                          {"pdf", TExportType::etUnknow},
                          {"", TExportType::etUnknow}};
    for (const auto& c : cases) EXPECT_EQ(ExportTypeFromName(c.name), c.type) << c.name;
    EXPECT_EQ(ExportTypeName(TExportType::etRTF), "etRTF");
}

}  // namespace startup_tests
