#include "server/http/HttpListener.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include <condition_variable>
#include <deque>
#include <string_view>
#include <thread>

#include "framework/DatabaseSlots.hpp"
#include "framework/Connection.hpp"
#include "framework/Ascii.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "server/http/FailureStatus.hpp"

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

// The transport's pieces, named (not anonymous) because the listener's own state holds them.
namespace HttpListenerTransport {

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

// The request line and headers; the body is added by whoever reads it.
THorseRequest ToHorseRequest(const httplib::Request& req) {
    THorseRequest out;
    out.Method = req.method;
    out.PathInfo = req.path;
    for (const auto& [name, value] : req.headers) out.Headers[name] = value;
    out.Query = HttpListenerDetail::QueryOf(req.target);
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

using TClock = std::chrono::steady_clock;

// What the request handlers tell the connection loop of the request they served.
struct TConnectionState {
    // The request's body was left unread (refused or too large): the bytes on the socket are
    // not the next request, so the connection closes after the answer.
    bool CloseAfter = false;
    int Socket = -1;
};

thread_local TConnectionState* tConnection = nullptr;

// The requests whose handlers run past the request's time limit. One thread, started with the
// first watched request, answers each of them 503 on its socket and shuts the socket down; the
// worker, when its handler returns (if ever), finds its request answered and its connection
// closed. The socket stays open until then: the worker closes it, after any answer of the limit
// has been sent. The thread never touches a database.
class TRequestDeadlines {
public:
    struct TWatch {
        int Socket = -1;
        std::string Path;
        std::chrono::seconds Limit{0};
        bool Fired = false;  // under the deadlines' lock
        std::mutex Sending;  // held while the answer of the limit is sent
    };
    using TWatched = std::multimap<TClock::time_point, std::shared_ptr<TWatch>>;

    static TRequestDeadlines& Get() {
        static TRequestDeadlines* deadlines = new TRequestDeadlines();  // never destroyed
        return *deadlines;
    }

    TWatched::iterator Watch(const std::shared_ptr<TWatch>& AWatch) {
        std::lock_guard lock(FLock);
        if (!FStarted) {
            std::thread([this] { Run(); }).detach();
            FStarted = true;
        }
        auto entry = FWatched.emplace(TClock::now() + AWatch->Limit, AWatch);
        if (entry == FWatched.begin())
            FWake.notify_one();
        return entry;
    }

    // The handler returned: true when the request is still its worker's to answer; false when
    // the limit answered it (once that answer has been sent).
    // The entry is gone from the list once the limit fired: only the watch is looked at then.
    bool End(TWatched::iterator AEntry, TWatch& AWatch) {
        {
            std::lock_guard lock(FLock);
            if (!AWatch.Fired) {
                FWatched.erase(AEntry);
                return true;
            }
        }
        std::lock_guard sent(AWatch.Sending);
        return false;
    }

private:
    void Run() {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, nullptr);
        std::unique_lock lock(FLock);
        for (;;) {
            if (FWatched.empty()) {
                FWake.wait(lock);
                continue;
            }
            const auto first = FWatched.begin()->first;
            if (TClock::now() < first) {
                FWake.wait_until(lock, first);
                continue;
            }
            // Taken while the lock is held: its worker waits for the answer before it closes
            // the socket.
            std::shared_ptr<TWatch> watch = FWatched.begin()->second;
            FWatched.erase(FWatched.begin());
            watch->Fired = true;
            std::unique_lock sending(watch->Sending);
            lock.unlock();
            Answer(*watch);
            sending.unlock();
            lock.lock();
        }
    }

    static void Answer(const TWatch& AWatch) {
        const std::string text = "O servidor não concluiu a requisição em " +
                                 std::to_string(AWatch.Limit.count()) +
                                 " s. Tente novamente em instantes.";
        const auto envelope = TReturnDefault::getReturn(false, "", text);
        const std::string body = envelope ? envelope->dump() : std::string();
        const std::string answer =
            "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json; "
            "charset=UTF-8\r\nContent-Length: " +
            std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        // The socket's buffer takes an answer this small; a peer that does not read loses it.
        size_t sent = 0;
        while (sent < answer.size()) {
            const ssize_t n = ::send(AWatch.Socket, answer.data() + sent, answer.size() - sent,
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            sent += static_cast<size_t>(n);
        }
        ::shutdown(AWatch.Socket, SHUT_RDWR);
        TLibFunctions::PrintLogs(Tlogs{"[THttpListener.Serve]", text, AWatch.Path}, true);
    }

    std::mutex FLock;
    std::condition_variable FWake;
    TWatched FWatched;
    bool FStarted = false;
};

// A connection's byte stream. Unlike the library's own, one stream lives for the whole
// connection, so requests a client pipelined behind the first wait in its buffer instead of
// being lost. While a request's line and headers arrive, every read also has the request's
// header deadline: a client that sends a byte now and then cannot hold a worker for longer.
class TConnectionStream final : public httplib::Stream {
public:
    TConnectionStream(int ASocket, std::chrono::milliseconds AIoTimeout)
        : FSocket(ASocket), FIoTimeout(AIoTimeout) {}

    void BeginRequest(TClock::time_point AHeaderDeadline) {
        FHeaderDeadline = AHeaderDeadline;
        FInHeaders = true;
    }
    void EndHeaders() { FInHeaders = false; }
    bool HasBuffered() const { return FStart < FEnd; }

    bool is_readable() const override { return HasBuffered() || Wait(POLLIN); }
    bool is_writable() const override { return Wait(POLLOUT); }

    ssize_t read(char* ptr, size_t size) override {
        if (!HasBuffered()) {
            // What was written must be out before waiting for the peer (a "100 Continue").
            if (!Flush())
                return -1;
            if (!Wait(POLLIN))
                return -1;
            ssize_t n;
            do {
                n = ::recv(FSocket, FBuffer, sizeof FBuffer, 0);
            } while (n < 0 && errno == EINTR);
            if (n <= 0)
                return n;
            FStart = 0;
            FEnd = static_cast<size_t>(n);
        }
        const size_t taken = std::min(size, FEnd - FStart);
        std::memcpy(ptr, FBuffer + FStart, taken);
        FStart += taken;
        return static_cast<ssize_t>(taken);
    }

    // Small writes (an answer's status line and headers, a small body) are kept and leave in
    // one send when the answer is complete (Flush), or before the next read; large ones go
    // at once.
    ssize_t write(const char* ptr, size_t size) override {
        if (FOut.size() + size <= kWriteBuffer) {
            FOut.append(ptr, size);
            return static_cast<ssize_t>(size);
        }
        if (!Flush())
            return -1;
        if (size < kWriteBuffer) {
            FOut.append(ptr, size);
            return static_cast<ssize_t>(size);
        }
        return SendAll(ptr, size) ? static_cast<ssize_t>(size) : -1;
    }

    // Sends what the writes kept; false when the peer does not take it.
    bool Flush() {
        if (FOut.empty())
            return true;
        const bool sent = SendAll(FOut.data(), FOut.size());
        FOut.clear();
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        AddressOf(true, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        AddressOf(false, ip, port);
    }
    int socket() const override { return FSocket; }

private:
    static constexpr size_t kWriteBuffer = 16 * 1024;

    // Sends every byte, waiting (at most the I/O timeout each time) only when the socket's
    // buffer is full.
    bool SendAll(const char* AData, size_t ASize) {
        size_t sent = 0;
        while (sent < ASize) {
            const ssize_t n = ::send(FSocket, AData + sent, ASize - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                sent += static_cast<size_t>(n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && Wait(POLLOUT))
                continue;
            return false;
        }
        return true;
    }

    // Waits for the socket to be ready, at most the I/O timeout and, while headers arrive, no
    // later than the header deadline.
    bool Wait(short AEvents) const {
        auto deadline = TClock::now() + FIoTimeout;
        if (FInHeaders && (AEvents & POLLIN))
            deadline = std::min(deadline, FHeaderDeadline);
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - TClock::now());
            if (left.count() <= 0)
                return false;
            pollfd watched{FSocket, AEvents, 0};
            const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR)
                continue;
            return ready > 0;
        }
    }

    void AddressOf(bool APeer, std::string& AIp, int& APort) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        const int got = APeer ? ::getpeername(FSocket, reinterpret_cast<sockaddr*>(&address), &length)
                              : ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&address), &length);
        AIp.clear();
        APort = 0;
        if (got != 0)
            return;
        char text[INET6_ADDRSTRLEN] = {};
        if (address.ss_family == AF_INET) {
            const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
            ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
            APort = ntohs(v4->sin_port);
        } else if (address.ss_family == AF_INET6) {
            const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
            ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
            APort = ntohs(v6->sin6_port);
        }
        AIp = text;
    }

    int FSocket;
    std::chrono::milliseconds FIoTimeout;
    TClock::time_point FHeaderDeadline{};
    bool FInHeaders = false;
    char FBuffer[16 * 1024];
    std::string FOut;  // written, not sent yet
    size_t FStart = 0;
    size_t FEnd = 0;
};

// The library's server with our own connection loop (the stream above, the header deadline,
// the cap on one peer's connections); parsing and answering stay the library's.
class TServerCore final : public httplib::Server {
public:
    explicit TServerCore(const THttpLimits& ALimits) : FLimits(ALimits) {}

private:
    bool process_and_close_socket(socket_t sock) override {
        std::string peer;
        int port = 0;
        TConnectionStream stream(sock, FLimits.IdleTimeout);
        stream.get_remote_ip_and_port(peer, port);
        bool served = false;
        if (TakeSlot(peer)) {
            bool bodyLeft = false;
            served = Serve(stream, sock, bodyLeft);
            if (bodyLeft)
                Linger(sock);
            ReleaseSlot(peer);
        } else {
            static const char kBusy[] =
                "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            stream.write(kBusy, sizeof kBusy - 1);
            stream.Flush();
        }
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return served;
    }

    // A connection closed with a body still arriving: closing at once would reset it, and the
    // client could lose the answer it was sent. Its sending half is closed and what still
    // comes is read and dropped, for a second and a megabyte at most.
    static void Linger(int ASocket) {
        ::shutdown(ASocket, SHUT_WR);
        const auto until = TClock::now() + std::chrono::seconds(1);
        char sink[16 * 1024];
        for (size_t drained = 0; drained < 1024 * 1024;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - TClock::now());
            pollfd watched{ASocket, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&watched, 1, static_cast<int>(left.count())) <= 0)
                return;
            const ssize_t n = ::recv(ASocket, sink, sizeof sink, 0);
            if (n <= 0)
                return;
            drained += static_cast<size_t>(n);
        }
    }

    bool Serve(TConnectionStream& AStream, int ASocket, bool& ABodyLeft) {
        TConnectionState state;
        state.Socket = ASocket;
        tConnection = &state;
        bool served = false;
        for (size_t left = keep_alive_max_count_; left > 0 && Running(); --left) {
            if (!AStream.HasBuffered() && !WaitForRequest(ASocket))
                break;
            AStream.BeginRequest(TClock::now() + FLimits.HeaderTimeout);
            state.CloseAfter = false;
            bool closed = false;
            served = process_request(AStream, left == 1, closed,
                                     [&](httplib::Request&) { AStream.EndHeaders(); });
            // The answer leaves now, in one piece when it is small.
            if (!AStream.Flush())
                served = false;
            if (!served || closed || state.CloseAfter)
                break;
        }
        ABodyLeft = state.CloseAfter;
        tConnection = nullptr;
        return served;
    }

    bool Running() const { return svr_sock_ != INVALID_SOCKET; }

    // Waits for the first byte of the next request, looking now and then whether the server
    // is stopping.
    bool WaitForRequest(int ASocket) const {
        const auto deadline = TClock::now() + FLimits.IdleTimeout;
        while (Running()) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now());
            if (left.count() <= 0)
                return false;
            pollfd watched{ASocket, POLLIN, 0};
            const int ready =
                ::poll(&watched, 1, static_cast<int>(std::min<int64_t>(left.count(), 200)));
            if (ready > 0)
                return true;
            if (ready < 0 && errno != EINTR)
                return false;
        }
        return false;
    }

    bool TakeSlot(const std::string& APeer) {
        std::lock_guard lock(FPeersLock);
        size_t& count = FPeers[APeer];
        if (FLimits.MaxConnectionsPerPeer > 0 && count >= FLimits.MaxConnectionsPerPeer &&
            !FLimits.UncappedPeers.count(APeer)) {
            if (count == 0)
                FPeers.erase(APeer);
            return false;
        }
        ++count;
        return true;
    }

    void ReleaseSlot(const std::string& APeer) {
        std::lock_guard lock(FPeersLock);
        auto it = FPeers.find(APeer);
        if (it != FPeers.end() && --it->second == 0)
            FPeers.erase(it);
    }

    const THttpLimits& FLimits;
    std::mutex FPeersLock;
    std::map<std::string, size_t> FPeers;
};

// Reads a request's body as the admission allows: the whole text of an ordinary body, or the
// parts of a multipart form, whose files go to disk as they arrive. False when the body was
// over the limit (ATooLarge set) or did not arrive whole.
class TBodyReader {
public:
    TBodyReader(const httplib::Request& AReq, const httplib::ContentReader& AReader,
                size_t ALimit, const std::string& ASpoolFolder)
        : FReq(AReq), FReader(AReader), FLimit(ALimit), FSpoolFolder(ASpoolFolder) {}

    bool Read(THorseRequest& ATarget, bool& ATooLarge) {
        ATooLarge = false;
        const bool chunked = TAscii::EqualsNoCase(FReq.get_header_value("Transfer-Encoding"), "chunked");
        if (!chunked && !FReq.has_header("Content-Length"))
            return true;  // a request without a length has no body
        if (!chunked) {
            const std::optional<int64_t> length =
                TStrictNumber::ToInt64(FReq.get_header_value("Content-Length"));
            if (!length || *length < 0)
                return false;
            if (static_cast<uint64_t>(*length) > FLimit) {
                ATooLarge = true;
                return false;
            }
        }
        const bool read = FReq.is_multipart_form_data() ? ReadParts(ATarget) : ReadText(ATarget);
        ATooLarge = FOver;
        return read && !FOver && FFailure.empty();
    }

    const std::string& Failure() const { return FFailure; }

private:
    bool Count(size_t ALength) {
        FTotal += ALength;
        FOver = FTotal > FLimit;
        return !FOver;
    }

    bool ReadText(THorseRequest& ATarget) {
        return FReader([&](const char* data, size_t length) {
            if (!Count(length))
                return false;
            ATarget.RawBody.append(data, length);
            return true;
        });
    }

    bool ReadParts(THorseRequest& ATarget) {
        int fd = -1;
        std::string spoolPath;
        size_t spooled = 0;
        const auto finishFile = [&] {
            if (fd < 0)
                return;
            ::close(fd);
            fd = -1;
            ATarget.Parts.back().Spooled = std::make_shared<TSpooledFile>(spoolPath, spooled);
        };
        const bool read = FReader(
            [&](const httplib::MultipartFormData& header) {
                finishFile();
                ATarget.Parts.push_back({header.name, header.filename, header.content_type, "", nullptr});
                if (header.filename.empty())
                    return true;
                std::error_code ec;
                std::filesystem::create_directories(FSpoolFolder, ec);
                spoolPath = FSpoolFolder + "/upload-XXXXXX";
                fd = ::mkostemp(spoolPath.data(), O_CLOEXEC);
                spooled = 0;
                if (fd < 0) {
                    FFailure = "Não foi possível guardar o arquivo enviado: " +
                               std::string(std::strerror(errno));
                    return false;
                }
                return true;
            },
            [&](const char* data, size_t length) {
                if (!Count(length))
                    return false;
                if (fd < 0) {
                    ATarget.Parts.back().Content.append(data, length);
                    return true;
                }
                for (size_t written = 0; written < length;) {
                    const ssize_t n = ::write(fd, data + written, length - written);
                    if (n < 0 && errno == EINTR)
                        continue;
                    if (n <= 0) {
                        FFailure = "Não foi possível guardar o arquivo enviado: " +
                                   std::string(std::strerror(errno));
                        return false;
                    }
                    written += static_cast<size_t>(n);
                }
                spooled += length;
                return true;
            });
        if (fd >= 0 && !ATarget.Parts.empty())
            finishFile();
        return read;
    }

    const httplib::Request& FReq;
    const httplib::ContentReader& FReader;
    const size_t FLimit;
    const std::string& FSpoolFolder;
    size_t FTotal = 0;
    bool FOver = false;
    std::string FFailure;
};

}  // namespace HttpListenerTransport

using namespace HttpListenerTransport;

struct THttpListener::TImpl {
    explicit TImpl(THttpLimits ALimits) : Limits(std::move(ALimits)), Server(Limits) {}

    THandler Handler;
    TBodyAdmission Admission;
    THttpLimits Limits;
    TServerCore Server;
    std::thread Thread;
    int ListeningSocket = -1;

    void Run(THorseRequest& request, httplib::Response& res) {
        // The database slot this request takes, if it takes one, is given back once it is
        // answered.
        const TDatabaseSlots::TRequestScope slot;
        THorseResponse response;
        std::shared_ptr<TRequestDeadlines::TWatch> watch;
        TRequestDeadlines::TWatched::iterator watched;
        if (Limits.RequestTimeLimit.count() > 0 && tConnection && tConnection->Socket >= 0) {
            watch = std::make_shared<TRequestDeadlines::TWatch>();
            watch->Socket = tConnection->Socket;
            watch->Path = request.PathInfo;
            watch->Limit = Limits.RequestTimeLimit;
            watched = TRequestDeadlines::Get().Watch(watch);
        }
        try {
            Handler(request, response);
        } catch (const std::exception& e) {
            // Still the envelope, with the status of the failure's kind.
            response = THorseResponse();
            TFailureStatus::Answer(response, TFailureStatus::OfEscaped(e),
                                   "[THttpListener.Serve] " + request.PathInfo, e, true);
        }
        // Answered by the time limit already: the connection is closed, this answer goes
        // nowhere.
        if (watch && !TRequestDeadlines::Get().End(watched, *watch) && tConnection)
            tConnection->CloseAfter = true;
        FromHorseResponse(response, res);
    }

    // The answer of a request whose body stays unread; the connection closes after it.
    void Refuse(THorseResponse& response, httplib::Response& res) {
        if (tConnection)
            tConnection->CloseAfter = true;
        FromHorseResponse(response, res);
        res.set_header("Connection", "close");
    }

    // A request without a body to read (GET, OPTIONS, a DELETE without one).
    void Serve(const httplib::Request& req, httplib::Response& res) {
        THorseRequest request = ToHorseRequest(req);
        // Compression is a member of our own chain, with its own threshold; the library must
        // not compress again on its own, so it never sees what the client accepts.
        const_cast<httplib::Request&>(req).headers.erase("Accept-Encoding");
        Run(request, res);
    }

    // A request that may carry a body: nothing of it is read before the admission allowed it,
    // and never more than it allowed.
    void ServeWithBody(const httplib::Request& req, httplib::Response& res,
                       const httplib::ContentReader& reader) {
        THorseRequest request = ToHorseRequest(req);
        const_cast<httplib::Request&>(req).headers.erase("Accept-Encoding");
        size_t limit = std::numeric_limits<size_t>::max();
        if (Admission.Limit) {
            THorseResponse refusal;
            std::optional<size_t> allowed;
            try {
                allowed = Admission.Limit(request, refusal);
            } catch (const std::exception& e) {
                refusal = THorseResponse();
                TFailureStatus::Answer(refusal, TFailureStatus::OfEscaped(e),
                                       "[THttpListener.Admission]", e, true);
            }
            if (!allowed)
                return Refuse(refusal, res);
            limit = *allowed;
        }
        TBodyReader body(req, reader, limit, Limits.SpoolFolder);
        bool tooLarge = false;
        if (!body.Read(request, tooLarge)) {
            THorseResponse refusal;
            if (tooLarge && Admission.TooLarge)
                Admission.TooLarge(refusal, limit);
            else if (tooLarge)
                refusal.Status(413).Send("Payload Too Large");
            else if (!body.Failure().empty())
                refusal.Status(500).Send(body.Failure());
            else
                refusal.Status(400).Send("Bad Request");
            return Refuse(refusal, res);
        }
        Run(request, res);
    }
};

THttpListener::THttpListener(THandler AHandler, THttpLimits ALimits, TBodyAdmission AAdmission)
    : FImpl(std::make_unique<TImpl>(std::move(ALimits))) {
    FImpl->Handler = std::move(AHandler);
    FImpl->Admission = std::move(AAdmission);
    const size_t maximum = FImpl->Limits.MaxConnections;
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
    auto serveWithBody = [impl = FImpl.get()](const httplib::Request& req,
                                              httplib::Response& res,
                                              const httplib::ContentReader& reader) {
        impl->ServeWithBody(req, res, reader);
    };
    FImpl->Server.Get(AnyPath, serve);
    FImpl->Server.Post(AnyPath, serveWithBody);
    FImpl->Server.Put(AnyPath, serveWithBody);
    FImpl->Server.Patch(AnyPath, serveWithBody);
    FImpl->Server.Delete(AnyPath, serveWithBody);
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
    FImpl->Server.set_keep_alive_timeout(FImpl->Limits.IdleTimeout.count());
    // Bodies are bounded by the admission, request by request.
    FImpl->Server.set_payload_max_length(std::numeric_limits<size_t>::max());
    // A request line longer than the library reads (a query of long values) is refused by the
    // library before any handler with an empty 414: it gets the envelope, and the open CORS
    // header the chain would have added, so that a browser can show the text.
    FImpl->Server.set_error_handler(httplib::Server::HandlerWithResponse(
        [](const httplib::Request&, httplib::Response& res) {
        if (res.status != 414 || !res.body.empty())
            return httplib::Server::HandlerResponse::Unhandled;
        const auto envelope = TReturnDefault::getReturn(
            false, "",
            "O endereço da requisição excede o tamanho permitido: o limite é de " +
                std::to_string(CPPHTTPLIB_REQUEST_URI_MAX_LENGTH) +
                " caracteres. Envie menos filtros ou filtros mais curtos.");
        res.set_header("Access-Control-Allow-Origin", "*");
        res.set_content(envelope ? envelope->dump() : std::string(),
                        "application/json; charset=UTF-8");
        return httplib::Server::HandlerResponse::Handled;
    }));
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
