#pragma once

class THorseRequest;
class THorseResponse;

// The watchdog that keeps the update service running and current.
//
// One scheduler thread, owned here, waits for the next due check. doStartGuardian arms it
// (5000 ms while "short interval" is set, else 500000 ms) and doStopGuardian disarms it. A
// check runs on that thread, so only one runs at a time: it makes sure the watched service
// (Settings().WatchedUpdateService) runs, then asks the repository for a newer updater
// (Settings().UpdaterExecutable, beside the executable). A newer copy is swapped in only when
// its detached signature verifies against the key of Settings().UpdaterPublicKey
// (TUpdaterSignature); then the service is stopped, the file swapped, the service started
// again and the next check comes after the short interval. A stop asked for while a check runs
// holds: the check's end re-arms only a Guardian that is still started.
//
// Test knob: the environment variable TORVANE_TEST_GUARDIAN_SCALE, a positive factor applied
// to every wait of the Guardian (both intervals and the waits after the service commands),
// read at each arming and each check ("0.01" makes the short interval 50 ms). Tests only.
class THorseGuardian {
public:
    // GET "/stopGuardian" and GET "/startGuardian"; registered once, before the server listens.
    // Both pass the token check of the chain; a user who is not an administrator is refused
    // (403), a token that names no user of this server is not.
    static void Registry();
    static void doStartGuardian();
    static void doStopGuardian();
    // {"status":true,"message":"Guardian started."}
    static void startGuardian(THorseRequest& Req, THorseResponse& Res);
    // {"status":true,"message":"Guardian stoped."}
    static void stopGuardian(THorseRequest& Req, THorseResponse& Res);
    // One check of the watched service and the updater; the scheduler's handler. Calls from
    // other threads wait for a running check to end.
    static void onGuardian();
    // Wakes and ends the scheduler (after a running check) at program end; the Guardian is
    // stopped afterwards.
    static void finalize();
};
