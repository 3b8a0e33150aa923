#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace HttpListenerDetail {
// The query parameters of a request target, each pair cut at its first "=" and form-decoded.
TValueMap QueryOf(std::string_view target);
}  // namespace HttpListenerDetail

// The HTTP transport: accepts connections, turns each request into a THorseRequest, runs the
// handler and sends the THorseResponse back. Nothing else in the program sees the HTTP library.
class THttpListener {
public:
    using THandler = std::function<void(THorseRequest&, THorseResponse&)>;

    // AMaxConnections: how many connections are served at once; each one holds a worker thread
    // while it is open, further ones wait for a free worker.
    THttpListener(THandler AHandler, size_t AMaxConnections);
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
