// The desktop program's status screen, driven in a real terminal: the executable runs in a
// detached tmux session of a private tmux server, keys are sent to it and the screen is read
// back.
#include <gtest/gtest.h>
#include <httplib.h>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ServerProcess.hpp"
#include "framework/Processes.hpp"

using testing_support::PortAnswers;
using testing_support::ReadFile;
using testing_support::TServerProcess;

namespace status_screen_tests {

namespace fs = std::filesystem;

bool TmuxPresent() {
    std::string output;
    return TLibFunctions::RunAndCapture("tmux", {"-V"}, output) == 0;
}

// The program in a pane of its own tmux server. The pane runs it from a small script that,
// once the program has ended, prints its exit code and the terminal's line modes, so a test
// sees whether the terminal was given back as it was.
class TTmuxScreen {
public:
    TTmuxScreen(const fs::path& AHome, const std::map<std::string, std::string>& AEnvironment)
        : FHome(AHome),
          FSocket("torvane-screen-" + std::to_string(getpid()) + "-" +
                  std::to_string(Counter()++)) {
        std::ofstream script(FHome / "run.sh");
        script << "#!/bin/sh\n"
                  "sh -c 'echo $$ > \"$0/exe.pid\"; exec \"$1\"' \"$TORVANE_HOME\" \"$1\"\n"
                  "echo \"exit=$?\"\n"
                  "echo \"modes: $(stty -a | tr ' ;' '\\n\\n' | grep -x -e icanon -e -icanon "
                  "-e echo -e -echo | tr '\\n' ' ')\"\n"
                  "exec sleep 600\n";
        script.close();
        std::vector<std::string> command = {
            "-u",          "-L", FSocket, "-f",     "/dev/null",
            "new-session", "-d", "-s",    "screen", "-x",
            "120",         "-y", "40",    "env",    "TORVANE_HOME=" + FHome.string(),
            "LANG=C.UTF-8"};
        for (const auto& [name, value] : AEnvironment) command.push_back(name + "=" + value);
        command.insert(command.end(), {"sh", (FHome / "run.sh").string(), test_build::Executable()});
        std::string output;
        Started = TLibFunctions::RunAndCapture("tmux", command, output) == 0;
        if (Started) {
            FSocketPath = Tmux({"display-message", "-p", "#{socket_path}"});
            while (!FSocketPath.empty() && FSocketPath.back() == '\n') FSocketPath.pop_back();
        }
    }

    ~TTmuxScreen() {
        if (const pid_t pid = ProgramPid(); pid > 0)
            kill(pid, SIGKILL);
        Tmux({"kill-server"});
        // The server leaves its socket file behind.
        std::error_code ec;
        if (!FSocketPath.empty())
            fs::remove(FSocketPath, ec);
    }

    std::string Capture() const { return Tmux({"capture-pane", "-p", "-t", "screen"}); }

    // Keys by tmux's names ("F2", "Tab", "BSpace") or, with ALiteral, a text typed as is.
    void Keys(const std::string& AKeys, bool ALiteral = false) const {
        if (ALiteral)
            Tmux({"send-keys", "-t", "screen", "-l", AKeys});
        else
            Tmux({"send-keys", "-t", "screen", AKeys});
    }

    // Waits until the screen satisfies the check; false when it did not in time.
    bool WaitFor(const std::function<bool(const std::string&)>& ACheck,
                 std::chrono::milliseconds ALimit = std::chrono::seconds(30)) const {
        const auto until = std::chrono::steady_clock::now() + ALimit;
        do {
            if (ACheck(Capture()))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } while (std::chrono::steady_clock::now() < until);
        return false;
    }
    bool WaitFor(const std::string& AText,
                 std::chrono::milliseconds ALimit = std::chrono::seconds(30)) const {
        return WaitFor([&](const std::string& AScreen) { return Has(AScreen, AText); }, ALimit);
    }

    pid_t ProgramPid() const {
        std::ifstream in(FHome / "exe.pid");
        pid_t pid = 0;
        in >> pid;
        return pid;
    }

    static bool Has(const std::string& AScreen, const std::string& AText) {
        return AScreen.find(AText) != std::string::npos;
    }

    bool Started = false;

private:
    std::string Tmux(std::vector<std::string> AArguments) const {
        AArguments.insert(AArguments.begin(), {"-u", "-L", FSocket});
        std::string output;
        TLibFunctions::RunAndCapture("tmux", AArguments, output);
        return output;
    }
    static int& Counter() {
        static int counter = 0;
        return counter;
    }

    fs::path FHome;
    std::string FSocket;
    std::string FSocketPath;
};

// After the program ended: its exit code and the terminal back in line mode with echo.
void ExpectEndedWithTerminalRestored(const TTmuxScreen& AScreen) {
    ASSERT_TRUE(AScreen.WaitFor("modes:")) << AScreen.Capture();
    const std::string screen = AScreen.Capture();
    EXPECT_TRUE(TTmuxScreen::Has(screen, "exit=0")) << screen;
    std::istringstream modes(screen.substr(screen.find("modes:") + 6));
    std::vector<std::string> words;
    for (std::string word; modes >> word;) words.push_back(word);
    EXPECT_EQ(words, (std::vector<std::string>{"icanon", "echo"})) << screen;
}

// A socket that keeps a loopback port busy.
class TBusyPort {
public:
    TBusyPort() {
        FFd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        bind(FFd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(FFd, 1);
        socklen_t length = sizeof address;
        getsockname(FFd, reinterpret_cast<sockaddr*>(&address), &length);
        Port = ntohs(address.sin_port);
    }
    ~TBusyPort() { close(FFd); }
    int Port = 0;

private:
    int FFd = -1;
};

class StatusScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TmuxPresent())
            GTEST_SKIP() << "tmux is not installed";
    }

    // The program's environment: no maker machine unless a test says so, the service unit in
    // the program folder, no pause after a service action.
    std::map<std::string, std::string> Environment() const {
        return {{"TORVANE_MAKER_MARKER", (FProgram.Home / "no-marker").string()},
                {"TORVANE_SYSTEMD_DIR", (FProgram.Home / "systemd").string()},
                {"TORVANE_TEST_SERVICE_WAIT_MS", "0"}};
    }

    std::string Listening(int APort) const {
        return "Servidor escutando na porta " + std::to_string(APort);
    }

    // Empties the focused edit field and types a text into it.
    void Type(const TTmuxScreen& AScreen, const std::string& AText) const {
        for (int i = 0; i < 12; ++i) AScreen.Keys("BSpace");
        AScreen.Keys(AText, true);
    }

    TServerProcess FProgram;
};

TEST_F(StatusScreenTest, ShowsTheLogOptionsAndActionsAndQuitsStoppingTheServer) {
    TTmuxScreen screen(FProgram.Home, Environment());
    ASSERT_TRUE(screen.Started);
    const std::string port = std::to_string(FProgram.Port);
    ASSERT_TRUE(screen.WaitFor("Server rodando na porta " + port, std::chrono::seconds(30)))
        << screen.Capture();
    ASSERT_TRUE(screen.WaitFor(Listening(FProgram.Port))) << screen.Capture();

    const std::string shown = screen.Capture();
    for (const char* text :
         {"Port [", "[x] show Logs", "[ ] Enable swagger", "[x] Use Pool connections",
          "Auto Start Guardian", "[F3 Stop]", " F2 Start ", "[F4 Reconfig Database System]",
          "[F6 Install Service]", "[F7 Uninstall Service]", "[F8 Clear log]", "[F1 Help (?)]",
          "[F10 Sair]"})
        EXPECT_TRUE(TTmuxScreen::Has(shown, text)) << text << "\n" << shown;
    // Not a maker machine: no environment choice and no database string of one's own.
    for (const char* text : {"Ambiente", "String de con", "Customizar"})
        EXPECT_FALSE(TTmuxScreen::Has(shown, text)) << text << "\n" << shown;

    httplib::Client client("127.0.0.1", FProgram.Port);
    client.set_read_timeout(10, 0);
    EXPECT_TRUE(client.Get("/checkStatus")) << "the listening server answers";

    screen.Keys("F1");
    EXPECT_TRUE(screen.WaitFor([&](const std::string& s) {
        return TTmuxScreen::Has(s, "Exibe mensagem personalizadas de desenvolvimento.") &&
               TTmuxScreen::Has(s, "Se não informado, por padrão rodará na porta [" + port + "]");
    })) << screen.Capture();

    screen.Keys("F4");
    EXPECT_TRUE(screen.WaitFor("string de conecção modificada para ")) << screen.Capture();
    EXPECT_TRUE(TTmuxScreen::Has(screen.Capture(), "TORVANE_CONTABIL.FDB")) << screen.Capture();

    // The service registration runs the program again and waits for it.
    const fs::path unit = FProgram.Home / "systemd" / "TORVANE_CONTABIL_20010.service";
    screen.Keys("F6");
    EXPECT_TRUE(screen.WaitFor("Operação /Install /Silent concluída.")) << screen.Capture();
    EXPECT_TRUE(fs::exists(unit));
    screen.Keys("F7");
    EXPECT_TRUE(screen.WaitFor("Operação /UnInstall /Silent concluída.")) << screen.Capture();
    EXPECT_FALSE(fs::exists(unit));

    // Help once more, so that its lines are the newest ones when the log is cleared.
    screen.Keys("F1");
    screen.Keys("F8");
    EXPECT_TRUE(screen.WaitFor([](const std::string& s) {
        return !TTmuxScreen::Has(s, "Server rodando na porta") &&
               !TTmuxScreen::Has(s, "Exibe mensagem") && !TTmuxScreen::Has(s, "string de con");
    })) << screen.Capture();

    // Quitting asks first; another key keeps the screen.
    screen.Keys("F10");
    ASSERT_TRUE(screen.WaitFor("Encerrar o programa?")) << screen.Capture();
    screen.Keys("n");
    ASSERT_TRUE(screen.WaitFor([](const std::string& s) {
        return !TTmuxScreen::Has(s, "Encerrar o programa?");
    })) << screen.Capture();
    EXPECT_TRUE(PortAnswers(FProgram.Port));
    screen.Keys("F10");
    ASSERT_TRUE(screen.WaitFor("Encerrar o programa?")) << screen.Capture();
    screen.Keys("s");
    ExpectEndedWithTerminalRestored(screen);
    EXPECT_FALSE(PortAnswers(FProgram.Port));
}

TEST_F(StatusScreenTest, StopsChangesThePortStartsAgainAndEndsOnSigterm) {
    TTmuxScreen screen(FProgram.Home, Environment());
    ASSERT_TRUE(screen.Started);
    ASSERT_TRUE(screen.WaitFor(Listening(FProgram.Port), std::chrono::seconds(30)))
        << screen.Capture();

    screen.Keys("F3");
    ASSERT_TRUE(screen.WaitFor([](const std::string& s) {
        return TTmuxScreen::Has(s, "Servidor parado") && TTmuxScreen::Has(s, "[F2 Start]") &&
               TTmuxScreen::Has(s, " F3 Stop ");
    })) << screen.Capture();
    EXPECT_FALSE(PortAnswers(FProgram.Port));

    // Starts that fail leave the server stopped and say why.
    const TBusyPort busy;
    const std::string busyPort = std::to_string(busy.Port);
    struct TCase {
        std::string Port, Shown;
    } failures[] = {
        {"20x1", "'20x1' não é um valor inteiro válido."},
        {"70000", "A porta 70000 não é válida"},
        {busyPort, "O servidor não pôde escutar na porta " + busyPort},
    };
    for (const auto& failure : failures) {
        Type(screen, failure.Port);
        screen.Keys("F2");
        EXPECT_TRUE(screen.WaitFor(failure.Shown)) << failure.Port << "\n" << screen.Capture();
        EXPECT_TRUE(TTmuxScreen::Has(screen.Capture(), "Servidor parado")) << screen.Capture();
        EXPECT_TRUE(TTmuxScreen::Has(screen.Capture(), "[F2 Start]")) << screen.Capture();
    }

    const int newPort = testing_support::FreePort();
    Type(screen, std::to_string(newPort));
    screen.Keys("F2");
    ASSERT_TRUE(screen.WaitFor(Listening(newPort))) << screen.Capture();
    EXPECT_TRUE(PortAnswers(newPort));
    EXPECT_FALSE(PortAnswers(FProgram.Port));
    EXPECT_NE(ReadFile(FProgram.Home / "Vuvivova.ini").find("port=" + std::to_string(newPort)),
              std::string::npos)
        << ReadFile(FProgram.Home / "Vuvivova.ini");

    const pid_t pid = screen.ProgramPid();
    ASSERT_GT(pid, 0);
    kill(pid, SIGTERM);
    ExpectEndedWithTerminalRestored(screen);
    EXPECT_FALSE(PortAnswers(newPort));
}

// A terminal that cannot place the cursor gets no screen: the program serves as without one.
TEST_F(StatusScreenTest, InATerminalThatCannotShowTheScreenServesWithoutIt) {
    auto environment = Environment();
    environment["TERM"] = "dumb";
    TTmuxScreen screen(FProgram.Home, environment);
    ASSERT_TRUE(screen.Started);
    ASSERT_TRUE(screen.WaitFor("Server rodando na porta " + std::to_string(FProgram.Port),
                               std::chrono::seconds(30)))
        << screen.Capture();
    EXPECT_TRUE(PortAnswers(FProgram.Port));
    EXPECT_FALSE(TTmuxScreen::Has(screen.Capture(), "Server options")) << screen.Capture();
    kill(screen.ProgramPid(), SIGTERM);
    ASSERT_TRUE(screen.WaitFor("exit=0")) << screen.Capture();
    EXPECT_FALSE(PortAnswers(FProgram.Port));
}

TEST_F(StatusScreenTest, OnAMakerMachineChoosesTheEnvironmentAndACustomDatabaseString) {
    // The machine check answers yes to this machine.
    httplib::Server machineCheck;
    machineCheck.Post("/checkMaquina", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("ok", "text/plain");
    });
    const int checkPort = machineCheck.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { machineCheck.listen_after_bind(); });
    const fs::path marker = FProgram.Home / "KV.INI";
    std::ofstream(marker) << "[KV]\n";
    auto environment = Environment();
    environment["TORVANE_MAKER_MARKER"] = marker.string();
    environment["TORVANE_MACHINE_CHECK_URL"] = "http://127.0.0.1:" + std::to_string(checkPort);

    {
        TTmuxScreen screen(FProgram.Home, environment);
        ASSERT_TRUE(screen.Started);
        ASSERT_TRUE(screen.WaitFor(Listening(FProgram.Port), std::chrono::seconds(30)))
            << screen.Capture();
        const std::string shown = screen.Capture();
        EXPECT_TRUE(TTmuxScreen::Has(shown, "Ambiente: (*) Producao  ( ) Homologação")) << shown;
        EXPECT_TRUE(TTmuxScreen::Has(shown, "String de conexão [")) << shown;
        EXPECT_TRUE(TTmuxScreen::Has(shown, "[F5 Customizar]")) << shown;

        // From Stop, the focus passes Reconfig, Install and Uninstall to the database string.
        for (int i = 0; i < 4; ++i) screen.Keys("Tab");
        Type(screen, "127.0.0.1/1:/dados/base.fdb");
        screen.Keys("F5");
        EXPECT_TRUE(
            screen.WaitFor("string de conecção modificada para 127.0.0.1/1:/dados/base.fdb"))
            << screen.Capture();
        EXPECT_NE(
            ReadFile(FProgram.Home / "Vuvivova.ini").find("customPath=127.0.0.1/1:/dados/base.fdb"),
            std::string::npos)
            << ReadFile(FProgram.Home / "Vuvivova.ini");

        // Homologation takes effect at the next start and is kept in the file.
        screen.Keys("F3");
        ASSERT_TRUE(screen.WaitFor("[F2 Start]")) << screen.Capture();
        for (int i = 0; i < 5; ++i) screen.Keys("Tab");
        screen.Keys("Space");
        ASSERT_TRUE(screen.WaitFor("( ) Producao  (*) Homologação")) << screen.Capture();
        screen.Keys("F2");
        EXPECT_TRUE(screen.WaitFor("*** HOMOLOGACAO ***")) << screen.Capture();
        EXPECT_NE(ReadFile(FProgram.Home / "Vuvivova.ini").find("Ambiente=1"), std::string::npos)
            << ReadFile(FProgram.Home / "Vuvivova.ini");
        screen.Keys("C-c");
        ExpectEndedWithTerminalRestored(screen);
    }
    machineCheck.stop();
    serving.join();
}

}  // namespace
