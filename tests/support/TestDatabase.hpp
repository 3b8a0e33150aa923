#pragma once
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/Connection.hpp"
#include "framework/Logs.hpp"
#include "framework/FirebirdClient.hpp"
#include "framework/FirebirdEnvironment.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/SchemaUpdater.hpp"
#include "TemplateFile.hpp"

// Fresh Firebird databases for the tests, on the two engines the server meets: the embedded
// engine (a file under a temporary folder) and a server, when TORVANE_TEST_FB_SERVER names its
// host ("localhost" or "localhost/3050") and TORVANE_TEST_FB_PASSWORD the SYSDBA password.
namespace test_database {

// The log of a test process ends once its tests have run, and then the database client is
// shut down on purpose (the application's end does the same): a writer thread or a store left for
// the client's own end at exit can keep the process from ending.
class TEndLogsEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        TLibFunctions::EndLogs();
        TFirebirdClient::ShutdownAll(std::chrono::seconds(5));
    }
};
inline ::testing::Environment* const kEndLogs =
    ::testing::AddGlobalTestEnvironment(new TEndLogsEnvironment());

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

    // A database with the program's schema. Applying the schema takes seconds, so it is
    // applied once per schema on this machine, to a template file on the embedded engine, and
    // each test gets a copy of that file. A server that cannot open the copy (another host, or
    // a temporary folder of its own) gets the schema applied over its connection instead.
    // AStatements: what the database takes after the schema (an exercise opened), applied once
    // to a template of their own as well.
    static std::unique_ptr<TTestDatabase> CreateWithSchema(
        TEngine AEngine, const std::string& AName,
        const std::vector<std::string>& AStatements = {}) {
        PrepareEnvironment();
        auto params = AdminParams(AEngine, AName);
        if (!params)
            return nullptr;
        if (CopySchemaTemplate(*params, AEngine == TEngine::Server, AStatements))
            return std::unique_ptr<TTestDatabase>(new TTestDatabase(AEngine, *params));
        auto database = Create(AEngine, AName);
        auto connection = database->Connect();
        TSchemaUpdater::Apply(*connection);
        for (const std::string& statement : AStatements) connection->ExecuteSql(statement);
        return database;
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
    // The schema applied to a new file on the embedded engine, with forced writes off.
    static bool MakeSchemaTemplate(const std::filesystem::path& ATemplate) {
        TConnectionParams p;
        p.UserName = "SYSDBA";
        p.charSet = "ISO8859_1";
        p.ServerVersion = 3;
        p.Protocol = TProtocolConnection::pcLocal;
        p.Database = ATemplate.string();
        TDatabase::CreateDatabase(p,
                                  "PAGE_SIZE 8192 DEFAULT CHARACTER SET ISO8859_1 COLLATION PT_BR");
        TSchemaUpdater::SetForcedWrites(p, false);
        auto connection = TDatabase::Create(p);
        connection->Connect();
        TSchemaUpdater::Apply(*connection);
        return true;
    }

    // Copies the template to the test database's file; on the server engine the server must
    // then open it, as its own user.
    static bool CopySchemaTemplate(const TConnectionParams& AParams, bool AOnServer,
                                   const std::vector<std::string>& AStatements) {
        namespace fs = std::filesystem;
        std::error_code ec;
        if (AOnServer && AParams.Host != "localhost" && AParams.Host != "127.0.0.1")
            return false;
        const fs::path file = AParams.Database;
        // One template per test executable, made again when the schema changes; one more per
        // list of statements, made from it.
        const std::string executable = TProgramFolder::ExecutablePath().string();
        std::string statements;
        for (const std::string& statement : AStatements) statements += statement + "\n";
        // A statement that fails leaves no template: the test's database then takes the
        // statements itself, failing as they fail.
        const auto withStatements = [&](const fs::path& ATemplate) {
            if (!test_templates::CopyTemplate("schema", executable, TSchemaUpdater::Digest(),
                                              MakeSchemaTemplate, ATemplate))
                return false;
            try {
                TConnectionParams p = AParams;
                p.Protocol = TProtocolConnection::pcLocal;
                p.Host.clear();
                p.Password.clear();
                p.Database = ATemplate.string();
                auto connection = TDatabase::Create(p);
                connection->Connect();
                for (const std::string& statement : AStatements)
                    connection->ExecuteSql(statement);
                return true;
            } catch (const std::exception&) {
                return false;
            }
        };
        const bool copied =
            AStatements.empty()
                ? test_templates::CopyTemplate("schema", executable, TSchemaUpdater::Digest(),
                                               MakeSchemaTemplate, file)
                : test_templates::CopyTemplate("schema-statements", executable + statements,
                                               TSchemaUpdater::Digest() + "\n" + statements,
                                               withStatements, file);
        if (!copied)
            return false;
        if (!AOnServer)
            return true;
        const passwd* firebird = ::getpwnam("firebird");
        if (firebird == nullptr || ::chown(file.c_str(), firebird->pw_uid, firebird->pw_gid) != 0)
            ::chmod(file.c_str(), 0666);
        try {
            TConnectionParams p = AParams;
            p.usePool = false;
            auto connection = TDatabase::Create(p);
            connection->Connect();
            connection->GetValueFromSql("SELECT 1 ONE FROM RDB$DATABASE");
            return true;
        } catch (const std::exception&) {
            fs::remove(file, ec);
            return false;
        }
    }

    TTestDatabase(TEngine AEngine, TConnectionParams AParams)
        : FEngine(AEngine), FParams(std::move(AParams)) {}

    TEngine FEngine;
    TConnectionParams FParams;
};

}  // namespace test_database
