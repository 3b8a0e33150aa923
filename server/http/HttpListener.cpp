#include "server/http/HttpListener.hpp"

#include <httplib.h>
#include <sys/socket.h>

#include <condition_variable>
#include <deque>
#include <string_view>
#include <thread>

#include "framework/Logs.hpp"

namespace HttpListenerDetail {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Form decoding of one name or value: "%XX" escapes and "+" for a blank.
std::string DecodeQueryText(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// The query parameters of a request target ("/path?a=1&b=x%3Dy"). Each pair is cut at its
// first "=" only, so a value may hold "=" (Base64 padding, filters such as EQUALS('a=b')); the
// transport's own parsing drops what follows a second "=". A repeated name keeps its first
// value.
TValueMap QueryOf(std::string_view target) {
    TValueMap query;
    const size_t mark = target.find('?');
    if (mark == std::string_view::npos)
        return query;
    std::string_view rest = target.substr(mark + 1);
    rest = rest.substr(0, rest.find('#'));
    while (!rest.empty()) {
        const size_t amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        const size_t eq = pair.find('=');
        const std::string name = DecodeQueryText(pair.substr(0, eq));
        if (name.empty())
            continue;
        query.emplace(name, eq == std::string_view::npos
                                ? std::string()
                                : DecodeQueryText(pair.substr(eq + 1)));
    }
    return query;
}

}  // namespace HttpListenerDetail

namespace {

// A worker pool that grows with the number of open connections, up to a maximum, and lets
// idle workers go after a while. The HTTP library keeps a worker for the whole life of a
// keep-alive connection, so a fixed small pool would make the next clients wait.
class TElasticPool : public httplib::TaskQueue {
public:
    TElasticPool(size_t AMinimum, size_t AMaximum) : FMinimum(AMinimum), FMaximum(AMaximum) {}

    void enqueue(std::function<void()> fn) override {
        std::unique_lock lock(FLock);
        FJobs.push_back(std::move(fn));
        // Idle workers that were woken but have not taken their job yet still count as idle,
        // so compare what waits with who waits.
        if (FJobs.size() > FIdle && FLive < FMaximum) {
            ++FLive;
            std::thread([this] { Work(); }).detach();
        }
        FWake.notify_one();
    }

    void shutdown() override {
        std::unique_lock lock(FLock);
        FStopping = true;
        FWake.notify_all();
        FAllGone.wait(lock, [this] { return FLive == 0; });
    }

private:
    void Work() {
        std::unique_lock lock(FLock);
        for (;;) {
            ++FIdle;
            bool woke = FWake.wait_for(lock, std::chrono::seconds(60),
                                       [this] { return FStopping || !FJobs.empty(); });
            --FIdle;
            if (FJobs.empty()) {
                if (FStopping || (!woke && FLive > FMinimum))
                    break;
                continue;
            }
            auto job = std::move(FJobs.front());
            FJobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
        --FLive;
        FAllGone.notify_all();
    }

    const size_t FMinimum;
    const size_t FMaximum;
    std::mutex FLock;
    std::condition_variable FWake;
    std::condition_variable FAllGone;
    std::deque<std::function<void()>> FJobs;
    size_t FLive = 0;
    size_t FIdle = 0;
    bool FStopping = false;
};

THorseRequest ToHorseRequest(const httplib::Request& req) {
    THorseRequest out;
    out.Method = req.method;
    out.PathInfo = req.path;
    for (const auto& [name, value] : req.headers) out.Headers[name] = value;
    out.Query = HttpListenerDetail::QueryOf(req.target);
    out.RawBody = req.body;
    // The transport keeps the parts ordered by field name; parts of one name (several files
    // under "file", say) keep the order of the body.
    for (const auto& [name, part] : req.files)
        out.Parts.push_back({part.name, part.filename, part.content_type, part.content});
    out.RemoteAddr = req.remote_addr;
    out.RemoteHost = req.get_header_value("REMOTE_ADDR");
    return out;
}

void FromHorseResponse(THorseResponse& res, httplib::Response& out) {
    if (res.Kind == THorseResponse::TContentKind::Json && res.JsonContent) {
        // Normally the JSON body member has written it already.
        res.Body = res.JsonContent->dump();
        if (!res.HasHeader("Content-Type"))
            res.SetHeader("Content-Type", "application/json; charset=UTF-8");
    }
    out.status = res.StatusCode;
    for (const auto& [name, value] : res.Headers) out.set_header(name, value);
    out.body = std::move(res.Body);
}

}  // namespace

struct THttpListener::TImpl {
    THandler Handler;
    size_t MaxConnections;
    httplib::Server Server;
    std::thread Thread;
    int ListeningSocket = -1;

    void Serve(const httplib::Request& req, httplib::Response& res) {
        THorseRequest request = ToHorseRequest(req);
        // Compression is a member of our own chain, with its own threshold; the library must
        // not compress again on its own, so it never sees what the client accepts.
        const_cast<httplib::Request&>(req).headers.erase("Accept-Encoding");
        THorseResponse response;
        try {
            Handler(request, response);
        } catch (const std::exception& e) {
            TLibFunctions::PrintLogs(Tlogs{"[THttpListener.Serve]", e.what(), request.PathInfo},
                                     true);
            response = THorseResponse();
            response.Status(500).Send("Internal Server Error");
        }
        FromHorseResponse(response, res);
    }
};

THttpListener::THttpListener(THandler AHandler, size_t AMaxConnections)
    : FImpl(std::make_unique<TImpl>()) {
    FImpl->Handler = std::move(AHandler);
    FImpl->MaxConnections = AMaxConnections;
    const size_t maximum = AMaxConnections;
    FImpl->Server.new_task_queue = [maximum] {
        return new TElasticPool(std::min<size_t>(8, maximum), maximum);
    };
    // The library matches its own patterns with std::regex; one catch-all per method keeps
    // that to a trivial match and leaves the real look-up to our router. "." would not match
    // a line break that a client encoded into the path.
    const std::string AnyPath = R"([\s\S]*)";
    auto serve = [impl = FImpl.get()](const httplib::Request& req, httplib::Response& res) {
        impl->Serve(req, res);
    };
    FImpl->Server.Get(AnyPath, serve);
    FImpl->Server.Post(AnyPath, serve);
    FImpl->Server.Put(AnyPath, serve);
    FImpl->Server.Patch(AnyPath, serve);
    FImpl->Server.Delete(AnyPath, serve);
    FImpl->Server.Options(AnyPath, serve);
    // SO_REUSEADDR only: with SO_REUSEPORT a second instance would bind the same port and
    // silently take half of the connections.
    FImpl->Server.set_socket_options([impl = FImpl.get()](int socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        impl->ListeningSocket = socket;
    });
    // An answer goes out in more than one write: with Nagle's algorithm the second waits for
    // the client's delayed acknowledgement (40 ms) on every kept-alive request.
    FImpl->Server.set_tcp_nodelay(true);
    FImpl->Server.set_keep_alive_max_count(100);
    FImpl->Server.set_keep_alive_timeout(5);
    FImpl->Server.set_payload_max_length(512ull * 1024 * 1024);
}

THttpListener::~THttpListener() {
    Stop();
}

bool THttpListener::Listen(const std::string& AHost, int APort, std::string& AError) {
    if (IsListening())
        return true;
    if (!FImpl->Server.bind_to_port(AHost, APort)) {
        AError = "Não foi possível abrir a porta " + std::to_string(APort) + " em " + AHost + ".";
        return false;
    }
    // The library listens with a backlog of 5; a burst of new connections (a browser opens
    // several at once) would see their handshakes dropped and retried a second later.
    ::listen(FImpl->ListeningSocket, 1024);
    FImpl->Thread = std::thread([impl = FImpl.get()] { impl->Server.listen_after_bind(); });
    // Stop() can only interrupt a server that has entered its accept loop.
    while (!FImpl->Server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void THttpListener::Stop() {
    if (!FImpl)
        return;
    if (FImpl->Thread.joinable()) {
        FImpl->Server.stop();
        FImpl->Thread.join();
    }
}

bool THttpListener::IsListening() const {
    return FImpl->Thread.joinable();
}
