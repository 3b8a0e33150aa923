#pragma once
#include <string>
#include <thread>

#include "server/AccessTypes.hpp"

class TKvSocket;

// Process-wide link values: the local agent's address and the socket-hub client.
class TVars {
public:
    // The agent's address from "path.ini" (section "SISTEMA", keys "IP" and "PORTA"), read
    // afresh on every call; empty and 0 when the file is missing.
    static std::string IPKvServer();
    static int PortKvServer();
    // The process's socket-hub client, created and registered on first call.
    static TKvSocket& getKvScokect();
    // Every background thread of the program passes through here before it starts.
    static std::thread AddThreadMonitor(std::thread AThread) { return AThread; }
    static void clear();
};
