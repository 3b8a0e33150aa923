#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "framework/Connection.hpp"
#include "framework/FirebirdClient.hpp"
#include "framework/FirebirdEnvironment.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/SchemaUpdater.hpp"

// Fresh Firebird databases for the tests, on the two engines the server meets: the embedded
// engine (a file under a temporary folder) and a server, when TORVANE_TEST_FB_SERVER names its
// host ("localhost" or "localhost/3050") and TORVANE_TEST_FB_PASSWORD the SYSDBA password.
namespace test_database {

enum class TEngine { Embedded, Server };

inline const char* EngineName(TEngine AEngine) {
    return AEngine == TEngine::Embedded ? "Embedded" : "Server";
}

inline std::string Env(const char* AName) {
    const char* value = std::getenv(AName);
    return value ? value : "";
}

inline bool ServerConfigured() {
    return !Env("TORVANE_TEST_FB_SERVER").empty();
}

// The Firebird root of the test executable's folder, prepared before the first load whatever
// TORVANE_HOME another test set for the moment, so that it outlives every temporary folder.
inline void PrepareEnvironment() {
    TFirebirdEnvironment::Prepare(TProgramFolder::ExecutablePath().parent_path(),
                                  TFirebirdClient::ResolveLibrary(""));
}

// The folder of the embedded test databases (the server writes its own under /tmp as well).
// Made again on every call: a dropped database removes it when it is left empty.
inline std::filesystem::path TempFolder() {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("torvane-fbtest-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// SYSDBA parameters for a database named AName on AEngine; nullopt when that engine is not
// available here.
inline std::optional<TConnectionParams> AdminParams(TEngine AEngine, const std::string& AName) {
    TConnectionParams p;
    p.UserName = "SYSDBA";
    p.charSet = "ISO8859_1";
    p.ServerVersion = 3;
    const std::string file = "torvane-" + std::to_string(::getpid()) + "-" + AName + ".fdb";
    if (AEngine == TEngine::Embedded) {
        p.Protocol = TProtocolConnection::pcLocal;
        p.Database = (TempFolder() / file).string();
        return p;
    }
    if (!ServerConfigured())
        return std::nullopt;
    std::string host = Env("TORVANE_TEST_FB_SERVER");
    p.Protocol = TProtocolConnection::pcTcpIp;
    p.Port = 0;
    if (auto slash = host.find('/'); slash != std::string::npos) {
        p.Port = std::stoi(host.substr(slash + 1));
        host.erase(slash);
    }
    p.Host = host;
    p.Password = Env("TORVANE_TEST_FB_PASSWORD");
    p.Database = "/tmp/" + file;
    return p;
}

// One database, created ISO8859_1 with the PT_BR collation and dropped with the object.
class TTestDatabase {
public:
    static std::unique_ptr<TTestDatabase> Create(TEngine AEngine, const std::string& AName) {
        PrepareEnvironment();
        auto params = AdminParams(AEngine, AName);
        if (!params)
            return nullptr;
        std::error_code ec;
        if (AEngine == TEngine::Embedded)
            std::filesystem::remove(params->Database, ec);
        TDatabase::CreateDatabase(*params,
                                  "PAGE_SIZE 8192 DEFAULT CHARACTER SET ISO8859_1 COLLATION PT_BR");
        // A throwaway database needs no synchronous writes: with them, taking the schema
        // alone costs tens of seconds on a busy machine.
        TSchemaUpdater::SetForcedWrites(*params, false);
        return std::unique_ptr<TTestDatabase>(new TTestDatabase(AEngine, *params));
    }

    ~TTestDatabase() {
        try {
            TDatabase::DropDatabase(FParams);
        } catch (...) {
        }
        std::error_code ec;
        if (FEngine == TEngine::Embedded)
            std::filesystem::remove(TempFolder(), ec);  // when empty
    }

    TEngine Engine() const { return FEngine; }
    const TConnectionParams& Params() const { return FParams; }
    std::shared_ptr<IConnection> Connect(bool AUsePool = false) const {
        TConnectionParams p = FParams;
        p.usePool = AUsePool;
        auto connection = TDatabase::Create(p);
        connection->Connect();
        return connection;
    }

private:
    TTestDatabase(TEngine AEngine, TConnectionParams AParams)
        : FEngine(AEngine), FParams(std::move(AParams)) {}

    TEngine FEngine;
    TConnectionParams FParams;
};

}  // namespace test_database
