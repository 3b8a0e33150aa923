#pragma once
// Loopback ports for tests: one that nobody listens on, free to listen on or to be refused.
//
// The port comes from below the kernel's ephemeral range, so no outgoing connection of a test
// running alongside (to the database, to a stand-in peer) can take it as its source port
// between the moment it is chosen and the moment a server opens it.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <random>

namespace test_ports {

inline bool CanListenOn(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool free = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return free;
}

inline int FreePort() {
    static std::mt19937 random(static_cast<unsigned>(
        ::getpid() ^ std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<int> range(12000, 32000);
    for (int attempt = 0; attempt < 200; ++attempt) {
        const int port = range(random);
        if (CanListenOn(port)) return port;
    }
    return 0;
}

}  // namespace test_ports
