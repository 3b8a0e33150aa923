// torvane-schema: creates a database from the program's schema or applies to an existing one
// what it lacks. The server does the same for its embedded database at every start.
//
//   torvane-schema /caminho/BANCO.FDB                      embedded engine (created if missing,
//                                                          unless its mark BANCO.FDB.criado
//                                                          says it existed)
//   torvane-schema host[/porta]:/caminho/BANCO.FDB [senha]  a Firebird server, as SYSDBA
//                                                          (senha, else ISC_PASSWORD)
//   torvane-schema --senha-admin                           the SYSDBA password the server uses
//                                                          with Firebird 3 and later, from the
//                                                          DatabaseKeyBase of Vuvivova.ini
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "framework/FirebirdClient.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/SchemaUpdater.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/Server.hpp"

namespace {

// The tool ends as the server does: the log's writer thread (its store is a database of its
// own) ends and the database client is shut down, then the process ends without running the
// exit handlers. Left to them, the client would be unloaded under a writer still opening its
// store, and the process would crash or never end.
[[noreturn]] void End(int ACode) {
    TLibFunctions::EndLogs();
    TFirebirdClient::ShutdownAll(std::chrono::seconds(5));
    std::fflush(nullptr);
    _exit(ACode);
}

int Run(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "uso: torvane-schema <banco> [senha do SYSDBA]\n";
        return 2;
    }
    const std::string database = argv[1];
    if (database == "--senha-admin") {
        Tserver::setConfigSystem();
        Tserver::initializeVars();
        std::cout << TLibFunctionsDatabase::GetPassWordDatabase(Settings().SystemCode, true) << "\n";
        return 0;
    }
    TConnectionParams params;
    params.UserName = "SYSDBA";
    params.charSet = "ISO8859_1";
    params.ServerVersion = 3;
    if (!database.empty() && database.front() == '/' && database.find(':') == std::string::npos) {
        params.Protocol = TProtocolConnection::pcLocal;
        params.Database = database;
    } else {
        using TLibFunctionsDatabase::ExtractCommandLineDatabase;
        params.Protocol = TProtocolConnection::pcTcpIp;
        params.Host = ExtractCommandLineDatabase(database, TCommandLineOptionsType::cloHost);
        params.Port = TStrictNumber::ToIntDef(
            ExtractCommandLineDatabase(database, TCommandLineOptionsType::cloPort), 3050);
        params.Database = ExtractCommandLineDatabase(database, TCommandLineOptionsType::cloPath);
        const char* password = argc > 2 ? argv[2] : std::getenv("ISC_PASSWORD");
        params.Password = password ? password : "";
    }
    try {
        const bool created = TSchemaUpdater::CreateOrUpdate(params);
        std::cout << (created ? "Banco criado e esquema aplicado: " : "Esquema aplicado: ")
                  << params.Database << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    End(Run(argc, argv));
}
