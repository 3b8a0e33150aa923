#pragma once
// The HTTP tests' servers keep their database on the embedded engine. With
// TORVANE_TEST_HTTP_ENGINE=server they keep it on a Firebird server instead: one of the test
// program's own (tools/start-private-firebird.sh: the machine's binaries, its own port and
// security database), started at the first session and stopped when the program ends. Its
// SYSDBA has the password the servers derive from the DatabaseKeyBase they are given, so they
// reach it as an installation reaches its server.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "../support/BuildPaths.hpp"
#include "../support/Ports.hpp"
#include "framework/Connection.hpp"

namespace testing_support {

class TServerEngine {
public:
    // The database key base every server of the run is given.
    static constexpr const char* kKeyBase = "torvane-http-server-engine";

    static bool Wanted() {
        const char* engine = std::getenv("TORVANE_TEST_HTTP_ENGINE");
        return engine && std::string(engine) == "server";
    }

    // The run's Firebird server, started at the first call; raises when it cannot start.
    static TServerEngine& Instance() {
        static TServerEngine engine;
        return engine;
    }

    // The lines a server's "Vuvivova.ini" needs to derive the SYSDBA password of this engine.
    static std::string IniLines() { return std::string("DatabaseKeyBase=") + kKeyBase + "\n"; }

    // Names ADatabase, on this engine, as the database of the program folder AHome.
    void UseFor(const std::filesystem::path& AHome, const std::filesystem::path& ADatabase) const {
        std::ofstream(AHome / "ZoZUredidu.ini")
            << "1=127.0.0.1/" << FPort << ":" << ADatabase.string() << "|3\n";
    }

    // ADatabase opened as SYSDBA through this engine.
    TConnectionParams Params(const std::filesystem::path& ADatabase) const {
        TConnectionParams params;
        params.Protocol = TProtocolConnection::pcTcpIp;
        params.Host = "127.0.0.1";
        params.Port = FPort;
        params.Database = ADatabase.string();
        params.UserName = "SYSDBA";
        params.Password = FPassword;
        params.charSet = "ISO8859_1";
        params.ServerVersion = 3;
        return params;
    }

    ~TServerEngine() {
        if (FPid > 0)
            kill(FPid, SIGTERM);
        std::error_code ec;
        std::filesystem::remove_all(FRoot, ec);
    }

private:
    TServerEngine() {
        namespace fs = std::filesystem;
        FRoot = fs::temp_directory_path() / ("torvane-fbengine-" + std::to_string(getpid()));
        fs::remove_all(FRoot);
        fs::create_directories(FRoot / "home");
        std::ofstream(FRoot / "home" / "Vuvivova.ini") << "[TORVANE_CONTABIL]\n" << IniLines();
        // The build's own folder (the test server of the job tests lives below it).
        const fs::path build = fs::path(test_build::TemplatesFolder()).parent_path();
        FPassword = Run("env TORVANE_HOME='" + (FRoot / "home").string() + "' '" +
                        (build / "torvane-schema").string() + "' --senha-admin");
        FPort = test_ports::FreePort();
        const fs::path script = fs::path(test_build::SourceFolder()) / "tools" /
                                "start-private-firebird.sh";
        FPid = std::stoi(Run("bash '" + script.string() + "' '" + (FRoot / "fb").string() + "' " +
                             std::to_string(FPort) + " '" + FPassword + "'"));
    }

    // The first line a command printed; raises when it failed or did not end within two
    // minutes (a command that hangs fails the run's first test instead of holding the run).
    static std::string Run(const std::string& ACommand) {
        std::string out;
        FILE* pipe = popen(("timeout 120 " + ACommand).c_str(), "r");
        if (!pipe)
            throw std::runtime_error("não foi possível executar: " + ACommand);
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        if (pclose(pipe) != 0 || out.empty())
            throw std::runtime_error("falhou: " + ACommand + "\n" + out);
        return out.substr(0, out.find('\n'));
    }

    std::filesystem::path FRoot;
    std::string FPassword;
    int FPort = 0;
    pid_t FPid = -1;
};

}  // namespace testing_support
