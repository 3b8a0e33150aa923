#include <gtest/gtest.h>

#include <fstream>

#include "framework/AgentPassword.hpp"
#include "support/BuildPaths.hpp"
#include "framework/DailyPassword.hpp"
#include "framework/Digests.hpp"
#include "framework/Processes.hpp"
#include "framework/ProgramFiles.hpp"
#include "framework/ServiceControl.hpp"
#include "framework/SystemConfig.hpp"

namespace processes_tests {

TEST(ProcessesTest, RunAndCaptureGivesOutputAndExitCode) {
    std::string output;
    EXPECT_EQ(TLibFunctions::RunAndCapture("sh", {"-c", "echo saida; echo erro >&2; exit 3"},
                                           output),
              3);
    EXPECT_NE(output.find("saida\n"), std::string::npos);
    EXPECT_NE(output.find("erro\n"), std::string::npos);
    // Arguments are never read by a shell: the text stays one argument.
    EXPECT_EQ(TLibFunctions::RunAndCapture("echo", {"a; rm -rf /tmp/x", "$HOME"}, output), 0);
    EXPECT_EQ(output, "a; rm -rf /tmp/x $HOME\n");
    EXPECT_EQ(TLibFunctions::RunAndCapture("programa-que-nao-existe", {}, output), -1);
}

class FakeServices : public IServiceControl {
public:
    void Start(const std::string& AService) override { Calls += "start " + AService + ";"; }
    void Stop(const std::string& AService) override { Calls += "stop " + AService + ";"; }
    int Status(const std::string& AService) override { return AService == "log" ? 4 : -1; }
    std::string Calls;
};

TEST(ServiceControlTest, HelpersGoThroughTheControlInUse) {
    auto fake = std::make_shared<FakeServices>();
    TLibFunctions::SetServiceControl(fake);
    EXPECT_TRUE(TLibFunctions::StartWinService("log", 0));
    EXPECT_TRUE(TLibFunctions::stopWinService("upd", 0));
    EXPECT_EQ(fake->Calls, "start log;stop upd;");
    EXPECT_EQ(TLibFunctions::GetStatusWinService("log", ""), 4);
    EXPECT_EQ(TLibFunctions::GetStatusWinService("nenhum", "localhost"), -1);
    EXPECT_EQ(TLibFunctions::GetStatusWinService("log", "OUTRA-MAQUINA"), -2);
    TLibFunctions::SetServiceControl(nullptr);

    struct Case {
        const char* load;
        const char* active;
        int code;
    };
    const Case cases[] = {{"loaded", "active", 4},       {"loaded", "inactive", 1},
                          {"loaded", "failed", 1},       {"loaded", "activating", 2},
                          {"loaded", "deactivating", 3}, {"not-found", "inactive", -1}};
    for (const auto& c : cases) EXPECT_EQ(SystemdStateCode(c.load, c.active), c.code) << c.active;
}

TEST(DailyPasswordTest, ClosedWithoutLibraryAndAskedByDate) {
    const TDateTime day = TDateTime::Encode(2026, 12, 15);
    Settings().SetMakerSettings("", "", "");
    try {
        TLibFunctions::Calcula_Senha(day);
        ADD_FAILURE() << "a missing library must fail";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "A Pelvo.dll não foi encontrada.");
    }
    Settings().SetMakerSettings("/nao/existe/libsenha.so", "", "");
    EXPECT_THROW(TLibFunctions::Calcula_Senha(day), std::runtime_error);

    Settings().SetMakerSettings(test_build::DailyPasswordLibrary(), "", "");
    EXPECT_EQ(TLibFunctions::Calcula_Senha(day), "SENHA-15/12/2026");
    Settings().SetMakerSettings("", "", "");
}

TEST(ProgramFilesTest, VersionBlockAndOldExecutables) {
    EXPECT_EQ(TLibFunctions::GetExeVersion(""), ServerVersion());
    EXPECT_EQ(TLibFunctions::GetExeVersion("/proc/self/exe"), ServerVersion());
    EXPECT_EQ(TLibFunctions::GetExeVersion("/etc/hostname"), "");
    EXPECT_EQ(TLibFunctions::GetExeVersion("/nao/existe"), "");
    EXPECT_EQ(TLibFunctions::PastaUtilitarios().substr(
                  TLibFunctions::PastaUtilitarios().size() - 20),
              "Brisden/Utilitarios/");
}

}  // namespace processes_tests

namespace processes_tests {

// The agent's password is the digest of its inputs with the moment's parts inserted at the
// configured places; both sides must agree on every character.
TEST(AgentPasswordTest, DigestWithTheMomentInsertedAtTheConfiguredPositions) {
    Settings().SetMakerSettings("", "", "");
    const TDateTime moment = TDateTime::Encode(2025, 1, 31, 13, 45, 10, 250);
    EXPECT_THROW(TLibFunctions::HashSenha("TORVANE_CONTABIL", moment), std::runtime_error);

    Settings().SetMakerSettings("", "ABCDEFGHIJKLMNOPQRS", "1,3,10,20,30,40");
    const std::string hash = TLibFunctions::HashSenha(" TORVANE_CONTABIL ", moment);
    std::string expected =
        TLibFunctions::Md5("0TORVANE_CONTABIL20250131134510250ABCDEFGHIJKLMNOPQRS");
    // month 01, year 19 (25) + minute 2D (45), day 1F (31), second 0A, hour 0D, ms 0FA.
    expected.insert(0, "01");
    expected.insert(2, "192D");
    expected.insert(9, "1F");
    expected.insert(19, "0A");
    expected.insert(29, "0D");
    expected.insert(39, "0FA");
    EXPECT_EQ(hash, expected);
    EXPECT_EQ(hash.size(), 47u);
    Settings().SetMakerSettings("", "", "");
}

}  // namespace processes_tests
