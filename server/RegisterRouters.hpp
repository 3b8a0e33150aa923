#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

// The program's own start-up steps around the HTTP server: the process-wide settings of the
// system, the route registration list, the work done once the server listens, and the clean-up.
class TRegisterRouters {
public:
    // System name, system code, port 20010, updater names and the per-user-login flag.
    static void setConfigSystem();
    // Installs the e-signature check and registers every resource's routes in their order.
    static void Registry();
    // "Class.Procedure" of every registration Registry calls, in the order it calls them.
    static std::vector<std::string> RouteRegistrations();
    // Loads the client information unless a state (MS or MT) is already loaded, and lets the
    // daily e-signature run start again after a restart of the desktop server. Requests call it
    // only before the first load has succeeded (and then wait for that load only); later loads
    // run off the request path (StartClientInformationRefresh).
    static void AfterStart();
    // Loads the client information again every AEvery, on a thread of its own, while the state
    // loaded is neither MS nor MT: a state set after the start is seen within AEvery, and once
    // one is loaded it is kept until the next start. OnDestroy stops it.
    static void StartClientInformationRefresh(std::chrono::milliseconds AEvery);
    // True once the client information (row 1 of INFO_CLIENTE) has been read.
    static bool ClientInformationLoaded();
    static void OnDestroy();
    // Binds what the libraries below call up through, once, before anything else runs (also
    // in job children): the request context's loading of the client information, the local
    // stores' repository folder, and the entry points one area declares for a later one.
    static void BindEntryPoints();
    // Registers the report print operations (TReportOperations) of every area that has some,
    // then those a test build added; part of BindEntryPoints, so the server and every job child
    // have them before a report is dispatched. An area with report operations gives a
    // registration function and adds it to the list in RegisterRouters.cpp.
    static void RegisterReportOperations();
    // Registrations run after the areas' own (a test build's operations); call before start-up.
    static void AddReportOperations(std::function<void()> ARegistration);
};
