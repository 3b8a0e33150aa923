#pragma once

// The watchdog that keeps the update service running and current.
class THorseGuardian {
public:
    static void Registry();
    static void startGuardian();
    static void finalize();
};
