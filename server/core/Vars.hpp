#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "server/core/AccessTypes.hpp"

class TKvSocket;

// Process-wide link values: the local agent's address and the socket-hub client.
class TVars {
public:
    // The agent's address from "path.ini" (section "SISTEMA", keys "IP" and "PORTA"), read
    // afresh on every call; empty and 0 when the file is missing.
    static std::string IPKvServer();
    static int PortKvServer();
    // The process's socket-hub client: created on first call (any thread; never waiting on the
    // agent or the hub: the link finds its entity code and registers on its own thread), the
    // same object afterwards, until clear. Holders keep it alive past clear.
    static std::shared_ptr<TKvSocket> getKvScokect();
    // Waits until the link, when one was created, has handed over what was queued, or the
    // limit passed; true when nothing is left. A job child calls it before it ends.
    static bool FlushKvSocket(std::chrono::milliseconds ALimit);
    // Every background thread of the program passes through here before it starts.
    static std::thread AddThreadMonitor(std::thread AThread) { return AThread; }
    // Stops and lets go of the socket-hub client (what it still had queued is dropped), then
    // closes the log file.
    static void clear();
};
