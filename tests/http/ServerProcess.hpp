#pragma once
// Runs the real executable in a fresh program folder of its own, for tests that talk to it
// over loopback or look at what it leaves on disk.
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "../support/BuildPaths.hpp"
#include "../support/Ports.hpp"
#include "../support/TemplateFile.hpp"

#include "framework/Connection.hpp"
#include "server/core/JsonWebToken.hpp"

namespace testing_support {

using test_ports::FreePort;

inline bool PortAnswers(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An access token the test servers accept (their AccessTokenKey is "test-access-key").
inline std::string TestAccessToken() {
    return TJsonWebToken::Create("test-access-key", "", "", TJsonWebToken::UnixNow() + 3600);
}

class TServerProcess {
public:
    // A program folder under the system's temporary folder, with a "Vuvivova.ini" that
    // sets the port and the given extra lines of the section.
    explicit TServerProcess(const std::string& extraIniLines = "ShowLogs=1\n") {
        Home = std::filesystem::temp_directory_path() /
               ("torvane-http-" + std::to_string(getpid()) + "-" + std::to_string(Counter()++));
        std::filesystem::remove_all(Home);
        std::filesystem::create_directories(Home);
        Port = FreePort();
        // The report templates the build copies beside the executable.
        std::filesystem::copy(test_build::TemplatesFolder(), Home / "Relatorios",
                              std::filesystem::copy_options::recursive);
        std::ofstream ini(Home / "Vuvivova.ini");
        ini << "[TORVANE_CONTABIL]\nport=" << Port << "\n"
            << "AccessTokenKey=test-access-key\nRefreshTokenKey=test-refresh-key\n"
            // An installation of no particular state: a test that needs one sets it.
            << "EstadoInstalacao=\n"
            << extraIniLines;
    }

    ~TServerProcess() {
        if (Pid > 0) {
            kill(Pid, SIGKILL);
            waitpid(Pid, nullptr, 0);
        }
        std::error_code ec;
        std::filesystem::remove_all(Home, ec);
    }

    // Starts the executable with the arguments; stdout and stderr go to "console.txt".
    void Start(const std::vector<std::string>& arguments,
               const std::map<std::string, std::string>& environment = {}) {
        FStartedBefore = true;
        const std::string console = (Home / "console.txt").string();
        const pid_t parent = getpid();
        Pid = fork();
        if (Pid == 0) {
            // A test process that is killed (a time-out of the test runner) takes its server
            // with it: an orphan would go on loading the machine and holding its port.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent)
                _exit(127);
            setenv("TORVANE_HOME", Home.c_str(), 1);
            for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
            FILE* out = freopen(console.c_str(), "w", stdout);
            (void)out;
            dup2(fileno(stdout), fileno(stderr));
            std::vector<char*> argv;
            std::string exe = test_build::Executable();
            argv.push_back(exe.data());
            for (const auto& arg : arguments) argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            execv(exe.c_str(), argv.data());
            _exit(127);
        }
    }

    // Starts the server as the service runs it and waits until it listens.
    // A loaded machine can take long for a fresh database: the limit only matters on failure.
    // The port answering is not enough: another test's server may hold the same port for a
    // while (each test picks its port alone), so the wait also wants this server's own line.
    bool StartListening(const std::map<std::string, std::string>& environment = {},
                        std::chrono::seconds limit = std::chrono::seconds(120)) {
        return StartListeningAs({"-RunService"}, environment, limit);
    }

    // The same with other arguments (none: the desktop program).
    bool StartListeningAs(const std::vector<std::string>& arguments,
                          const std::map<std::string, std::string>& environment = {},
                          std::chrono::seconds limit = std::chrono::seconds(120)) {
        if (!FStartedBefore && DatabaseFromTemplate)
            CopyDatabaseTemplate();
        const auto until = std::chrono::steady_clock::now() + limit;
        for (int attempt = 0; attempt < 3; ++attempt) {
            Start(arguments, environment);
            bool portTaken = false;
            while (!portTaken && std::chrono::steady_clock::now() < until) {
                if (PortAnswers(Port) && ListensHere())
                    return true;
                portTaken = EndedOnTakenPort();
                if (Pid < 0 && !portTaken)
                    return false;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            if (!portTaken)
                return false;
            MoveToPort(FreePort());
        }
        return false;
    }

    // Whether this process's console says it opened the port (the server prints that line
    // once it listens).
    bool ListensHere() const {
        return Console().find("Server rodando na porta " + std::to_string(Port)) !=
               std::string::npos;
    }

    // Another test may open the chosen port between its choice and the server's start: the
    // server then ends at once, and is started again on a new port.
    bool EndedOnTakenPort() {
        int status = 0;
        if (waitpid(Pid, &status, WNOHANG) != Pid)
            return false;
        Pid = -1;
        return Console().find("Não foi possível abrir a porta") != std::string::npos;
    }

    // Rewrites the "port=" line of the program folder's "Vuvivova.ini".
    void MoveToPort(int port) {
        const std::filesystem::path path = Home / "Vuvivova.ini";
        std::istringstream in(ReadFile(path));
        std::ostringstream out;
        for (std::string line; std::getline(in, line);)
            out << (line.rfind("port=", 0) == 0 ? "port=" + std::to_string(port) : line) << "\n";
        std::ofstream(path, std::ios::trunc) << out.str();
        Port = port;
    }

    // Waits for the process to end; its exit code, or -1 when it did not end in time.
    // The server's exit code once it has ended within limit (a limit of 0 looks once), -1 while
    // it runs.
    int WaitExit(std::chrono::seconds limit = std::chrono::seconds(15)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        for (;;) {
            int status = 0;
            if (waitpid(Pid, &status, WNOHANG) == Pid) {
                Pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            if (std::chrono::steady_clock::now() >= until)
                return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // Waits until the console shows a text; start-up lines follow the opening of the port.
    bool WaitConsole(const std::string& text,
                     std::chrono::seconds limit = std::chrono::seconds(30)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (Console().find(text) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // A first start creates the database from the schema, which takes seconds. Unless a test
    // wants to see that (false), the first listening start of this program folder gets a copy
    // of the database a first start of the same executable made and left after a clean stop.
    // A folder whose first start was another (a start killed on purpose) is left to itself.
    bool DatabaseFromTemplate = true;

    // Statements the first start's database takes before it is copied here (a suite's
    // exercises opened with what opening installs). Opening a year writes tens of thousands
    // of rows, and every test of a suite runs in a process of its own: the database with the
    // statements applied is made once per executable and list of statements, and copied.
    std::vector<std::string> TemplateStatements;

    // Only to the server while it runs: kill(-1, ...) would signal every process of the machine.
    void Signal(int signal) {
        if (Pid > 0)
            kill(Pid, signal);
    }
    std::string Console() const { return ReadFile(Home / "console.txt"); }

    std::filesystem::path Home;
    int Port = 0;
    pid_t Pid = -1;

private:
    // The folder holds no database and no mark of one: the copy is what its first start makes.
    // The template is told apart by the executable's size and time: a new build makes it again.
    void CopyDatabaseTemplate() {
        namespace fs = std::filesystem;
        const fs::path database = Home / "TORVANE_CONTABIL.FDB";
        if (fs::exists(database) || fs::exists(Home / "TORVANE_CONTABIL.FDB.criado"))
            return;
        struct stat exe {};
        ::stat(test_build::Executable(), &exe);
        const std::string version = std::to_string(exe.st_size) + "|" +
                                    std::to_string(exe.st_mtim.tv_sec) + "." +
                                    std::to_string(exe.st_mtim.tv_nsec) + "|exercicios sem gatilhos";
        if (TemplateStatements.empty()) {
            test_templates::CopyTemplate("first-start", test_build::Executable(), version,
                                         MakeFirstStart, database);
            return;
        }
        std::string statements;
        for (const std::string& statement : TemplateStatements) statements += statement + "\n";
        const std::vector<std::string> list = TemplateStatements;
        const auto make = [&](const fs::path& ATemplate) {
            return test_templates::CopyTemplate("first-start", test_build::Executable(), version,
                                                MakeFirstStart, ATemplate) &&
                   RunStatements(ATemplate, list);
        };
        // A suite that skipped its own statements must not start on a database without them.
        if (!test_templates::CopyTemplate("statements", test_build::Executable() + statements,
                                          version + "\n" + statements, make, database))
            throw std::runtime_error("a base de testes com as instruções da suíte não foi feita:\n" +
                                     statements);
    }

    // Runs AStatements on the database file ADatabase, each committed; false (and the failure
    // on the standard error) when one fails.
    static bool RunStatements(const std::filesystem::path& ADatabase,
                              const std::vector<std::string>& AStatements) {
        try {
            TConnectionParams params;
            params.Protocol = TProtocolConnection::pcLocal;
            params.Database = ADatabase.string();
            params.UserName = "SYSDBA";
            params.charSet = "ISO8859_1";
            auto db = TDatabase::Create(params);
            db->Connect();
            for (const std::string& statement : AStatements) db->ExecuteSql(statement);
            return true;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "base de testes: %s\n", e.what());
            return false;
        }
    }

    // A first start of the executable in a folder of its own, stopped cleanly, with the
    // exercises the tests use opened.
    static bool MakeFirstStart(const std::filesystem::path& ATemplate) {
        namespace fs = std::filesystem;
        TServerProcess first;
        first.DatabaseFromTemplate = false;
        if (!first.StartListening())
            return false;
        first.Signal(SIGTERM);
        std::error_code ec;
        if (first.WaitExit(std::chrono::seconds(60)) != 0 ||
            !fs::copy_file(first.Home / "TORVANE_CONTABIL.FDB", ATemplate, ec))
            return false;
        OpenTestExercises(ATemplate);
        return true;
    }

    // Only an opened exercise takes postings, book generations and prints. The tests write the
    // registers of their years themselves (by SQL or through their routes), so the years
    // 2013 to 2030 are opened bare: their rows go in while the exercise's triggers are off, so
    // that nothing of what opening installs is there, and the file keeps no freed pages. A test
    // that wants those registers inserts its year anew, a suite best through
    // TemplateStatements.
    static void OpenTestExercises(const std::filesystem::path& ADatabase) {
        TConnectionParams params;
        params.Protocol = TProtocolConnection::pcLocal;
        params.Database = ADatabase.string();
        params.UserName = "SYSDBA";
        params.charSet = "ISO8859_1";
        auto db = TDatabase::Create(params);
        db->Connect();
        std::vector<std::string> triggers;
        auto rows = db->GetDataSet(
            "SELECT TRIM(RDB$TRIGGER_NAME) NAME FROM RDB$TRIGGERS WHERE RDB$RELATION_NAME ="
            " 'CON_EXERCICIO' AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0",
            false);
        TClientDataSet& found = rows->open().DataSet();
        for (found.First(); !found.Eof(); found.Next())
            triggers.push_back(found.ValueByName("NAME").AsString());
        rows.reset();
        for (const std::string& trigger : triggers)
            db->ExecuteSql("ALTER TRIGGER " + trigger + " INACTIVE");
        for (int year = 2013; year <= 2030; ++year)
            db->ExecuteSql("INSERT INTO CON_EXERCICIO (EXE_ANO) VALUES (" + std::to_string(year) +
                           ")");
        for (const std::string& trigger : triggers)
            db->ExecuteSql("ALTER TRIGGER " + trigger + " ACTIVE");
    }

    bool FStartedBefore = false;

    static int& Counter() {
        static int counter = 0;
        return counter;
    }
};

}  // namespace testing_support
