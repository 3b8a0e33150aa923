#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace HttpListenerDetail {
// The query parameters of a request target, each pair cut at its first "=" and form-decoded.
TValueMap QueryOf(std::string_view target);
}  // namespace HttpListenerDetail

// What the transport lets one client do.
struct THttpLimits {
    // How many connections are served at once; each one holds a worker thread while it is
    // open, further ones wait for a free worker.
    size_t MaxConnections = 1000;
    // How many connections one peer address may hold open at once (0: no cap). Addresses of
    // UncappedPeers (a reverse proxy in front of the server) have none.
    size_t MaxConnectionsPerPeer = 0;
    std::set<std::string> UncappedPeers;
    // The time a request has, from its first byte, to deliver its request line and headers.
    std::chrono::milliseconds HeaderTimeout{10000};
    // The time a connection may wait for its next request, and one read or write of a body.
    std::chrono::seconds IdleTimeout{5};
    // Where uploaded files are written while they arrive (created when missing).
    std::string SpoolFolder;
    // The time a request's handler has: past it the request is answered 503 and its connection
    // closed, while the handler (held inside the database engine, say) keeps its worker until
    // it returns. Zero: no limit.
    std::chrono::seconds RequestTimeLimit{0};
};

// Decides from a request's line and headers, before any byte of its body is read, how many
// bytes of body it may send: nullopt refuses the request with the answer left in the response
// (an authorisation failure, say). TooLarge writes the answer of a body over that limit.
struct TBodyAdmission {
    std::function<std::optional<size_t>(const THorseRequest&, THorseResponse&)> Limit;
    std::function<void(THorseResponse&, size_t)> TooLarge;
};

// The HTTP transport: accepts connections, turns each request into a THorseRequest, runs the
// handler and sends the THorseResponse back. Nothing else in the program sees the HTTP library.
class THttpListener {
public:
    using THandler = std::function<void(THorseRequest&, THorseResponse&)>;

    THttpListener(THandler AHandler, THttpLimits ALimits, TBodyAdmission AAdmission = {});
    ~THttpListener();
    THttpListener(const THttpListener&) = delete;
    THttpListener& operator=(const THttpListener&) = delete;

    // Binds AHost:APort and starts serving on a thread of its own; false with AError filled
    // when the port cannot be bound.
    bool Listen(const std::string& AHost, int APort, std::string& AError);
    // Stops accepting, waits for the requests in progress and closes every connection.
    void Stop();
    bool IsListening() const;

private:
    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
};
