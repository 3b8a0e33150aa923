#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The life of the process: start-up housekeeping, the choice of role (job child, service,
// desktop), the HTTP server's set-up, listening and stopping.
class Tserver {
public:
    // The whole life of the process; its result is the exit code. Before it returns, on every
    // way out, the log has ended and the database client has been shut down.
    static int runApplication(const std::vector<std::string>& AArguments);

    // Starts the deletion of old log (10 days) and report (30 days) files; does not wait.
    static void ClearLog();
    // The deletion itself, for a base folder and a moment.
    static void ClearOldFiles(const std::filesystem::path& ABase,
                              std::filesystem::file_time_type ANow);

    static void setConfigSystem();
    // Settings, database and routes; outside desktop mode it listens too. False (logged) when
    // the server cannot serve: the database could not be prepared, or the port not opened.
    static bool initialize();
    static void initializeVars();
    static void SaveInitialParams();
    // Listens on APort; false (logged) when the port cannot be opened.
    static bool StartSever(int APort);
    static void ListenCallback();
    static void Reconfig(bool ACustomPath);
    static void Stop();
    static bool ServeIsRun();
    // Writes the help text of the program's options to the log.
    static void printHelper();

    // A request whose database user is missing gets it created by the administrator.
    static void InstallUserCreation();
    // A fresh install works on the embedded database in the program's folder: it is created
    // at the first start, and every start brings it up to the schema and completes its first
    // rows (TDatabaseSeed). False (logged) when it could not be prepared, or when its file is
    // gone although the folder shows it existed (TSchemaUpdater::TDatabaseMissing).
    static bool PrepareEmbeddedDatabase();

    // The global middleware chain, in its order, and the routes.
    static void InstallPipeline();
    // Routes that a build of the program adds after the route list (the job test server);
    // call before runApplication.
    static void AddRoutes(std::function<void()> ARegistry);

    // The HTTP server's maximum of simultaneous connections.
    static constexpr size_t MaxConnections = 1000;
};
