#pragma once

class THorseRequest;
class THorseResponse;

// The watchdog that keeps the update service running and current.
class THorseGuardian {
public:
    // GET "/stopGuardian" and GET "/startGuardian"; registered once, before the server listens.
    static void Registry();
    static void doStartGuardian();
    static void doStopGuardian();
    static void startGuardian(THorseRequest& Req, THorseResponse& Res);
    static void stopGuardian(THorseRequest& Req, THorseResponse& Res);
    // One check of the watched service and the updater.
    static void onGuardian();
    // Ends the scheduler at program end.
    static void finalize();
};
