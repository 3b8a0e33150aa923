// What a hostile client can do to the transport: deep or huge bodies, bodies before their
// authorisation, slow headers, many connections, pipelined requests, the audit store.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include "Session.hpp"
#include "server/AuditTrail.hpp"

namespace {

using namespace testing_support;
using TJson = nlohmann::ordered_json;
using namespace std::chrono_literals;

// A connection from a chosen loopback address (the server caps connections per address).
class TRawClient {
public:
    TRawClient(int APort, const char* AFrom = "127.0.0.1") {
        FSocket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, AFrom, &local.sin_addr);
        bind(FSocket, reinterpret_cast<sockaddr*>(&local), sizeof local);
        sockaddr_in remote{};
        remote.sin_family = AF_INET;
        remote.sin_port = htons(static_cast<uint16_t>(APort));
        inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
        FConnected = connect(FSocket, reinterpret_cast<sockaddr*>(&remote), sizeof remote) == 0;
    }
    ~TRawClient() { close(FSocket); }

    bool Connected() const { return FConnected; }
    bool Send(const std::string& AText) {
        return send(FSocket, AText.data(), AText.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(AText.size());
    }
    // What arrives until the server closes, ATimes answers have come or the time runs out.
    std::string Receive(std::chrono::milliseconds ALimit, int ATimes = 0) {
        std::string text;
        const auto until = std::chrono::steady_clock::now() + ALimit;
        while (std::chrono::steady_clock::now() < until) {
            pollfd watched{FSocket, POLLIN, 0};
            if (poll(&watched, 1, 50) <= 0)
                continue;
            char buffer[8192];
            const ssize_t n = recv(FSocket, buffer, sizeof buffer, 0);
            if (n <= 0) {
                FClosed = true;
                break;
            }
            text.append(buffer, static_cast<size_t>(n));
            if (ATimes > 0 && Count(text, "HTTP/1.1 ") >= ATimes && text.find("\r\n\r\n") != std::string::npos &&
                CompleteAnswers(text) >= ATimes)
                break;
        }
        return text;
    }
    bool Closed() const { return FClosed; }

    static int Count(const std::string& AText, const std::string& APart) {
        int count = 0;
        for (size_t at = AText.find(APart); at != std::string::npos; at = AText.find(APart, at + 1))
            ++count;
        return count;
    }

private:
    // Answers whose bodies (by Content-Length) have arrived whole.
    static int CompleteAnswers(const std::string& AText) {
        int complete = 0;
        size_t at = 0;
        while ((at = AText.find("HTTP/1.1 ", at)) != std::string::npos) {
            const size_t end = AText.find("\r\n\r\n", at);
            if (end == std::string::npos)
                break;
            const std::string head = AText.substr(at, end - at);
            size_t length = 0;
            const size_t mark = head.find("Content-Length: ");
            if (mark != std::string::npos)
                length = std::stoul(head.substr(mark + 16));
            if (AText.size() < end + 4 + length)
                break;
            ++complete;
            at = end + 4 + length;
        }
        return complete;
    }

    int FSocket = -1;
    bool FConnected = false;
    bool FClosed = false;
};

std::string Nested(size_t ADepth) {
    return std::string(ADepth, '[') + std::string(ADepth, ']');
}

class SecurityTransportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A refused body may meet a closed connection while it is still being sent.
        signal(SIGPIPE, SIG_IGN);
        Server = new TServerProcess(
            "ShowLogs=1\nMaxOpenBodyKB=4\nMaxBodyMB=1\nMaxUploadMB=1\nHeaderTimeoutSeconds=2\n"
            "MaxConnectionsPerClient=20\nAuditBodyExcerptKB=64\nAuditStoreMaxMB=1\n"
            "TrustedProxies=127.0.0.1\nNotifyAllowedHosts=203.0.113.7\n");
        ASSERT_TRUE(Server->StartListening(
            {{"TORVANE_ADMIN_LOGIN", kAdminLogin}, {"TORVANE_ADMIN_PASSWORD", kAdminPassword}}))
            << Server->Console();
        httplib::Client client("127.0.0.1", Server->Port);
        auto res = client.Get("/api/v1/torvane/auth",
                              {{"Authorization", BasicHeader(kAdminLogin, kAdminPassword)}});
        ASSERT_TRUE(res && res->status == 201) << Server->Console();
        Token = nlohmann::json::parse(res->body)["data"]["token"];
    }
    static void TearDownTestSuite() {
        delete Server;
        Server = nullptr;
    }

    static httplib::Client Client(bool AWithToken) {
        httplib::Client client("127.0.0.1", Server->Port);
        client.set_read_timeout(20, 0);
        if (AWithToken)
            client.set_bearer_token_auth(Token);
        client.set_default_headers({{"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2024"},
                                    {"competencia", "1"}});
        return client;
    }

    static bool Alive() {
        auto res = Client(false).Get("/checkStatus");
        return res && res->status == 200;
    }

    inline static TServerProcess* Server = nullptr;
    inline static std::string Token;
};

const char* const kSave = "/api/v2/torvane/contabil/tbo_subfuncao";

TEST_F(SecurityTransportTest, DeepJsonIsRefusedBeforeAnythingReadsIt) {
    struct TCase {
        const char* Name;
        const char* Path;
        bool WithToken;
        const char* ContentType;
        size_t Depth;
        int Status;
        const char* Prefix = "";
    };
    const TCase cases[] = {
        {"open notice, JSON", "/notifyUpdate", false, "application/json", 600, 400},
        {"hub message, sent as text", "/api/v1/torvane/wsMessage", false, "text/plain", 600, 400},
        {"save, 100,000 levels", kSave, true, "application/json", 100000, 400},
        {"save, as text", kSave, true, "text/plain", 100000, 400},
        {"save, as text behind a byte order mark", kSave, true, "text/plain", 100000, 400,
         "\xEF\xBB\xBF \n"},
        {"open notice at the limit", "/notifyUpdate", false, "application/json", 512, 200},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto res = Client(c.WithToken).Post(c.Path, c.Prefix + Nested(c.Depth), c.ContentType);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.Status) << res->body;
        if (c.Status == 400)
            EXPECT_EQ(res->body, "Invalid JSON");
        ASSERT_TRUE(Alive()) << Server->Console();
    }
}

TEST_F(SecurityTransportTest, BodiesAreBoundedAndReadOnlyAfterTheirAuthorisation) {
    // A body the authorisation check refuses is never read: the answer comes at once, though
    // the client announced 500 MB and sent none of it.
    {
        TRawClient raw(Server->Port);
        ASSERT_TRUE(raw.Connected());
        const auto started = std::chrono::steady_clock::now();
        raw.Send(std::string("POST ") + kSave +
                 " HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                 "Content-Length: 500000000\r\n\r\n");
        const std::string answer = raw.Receive(5s, 1);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
        EXPECT_EQ(answer.rfind("HTTP/1.1 401", 0), 0u) << answer;
        EXPECT_NE(answer.find("Token not found"), std::string::npos) << answer;
        raw.Receive(2s);
        EXPECT_TRUE(raw.Closed());  // the unread body is not taken for the next request
    }
    struct TCase {
        const char* Name;
        const char* Path;
        bool WithToken;
        std::string Body;
        const char* ContentType;
        int Status;
    };
    const std::string boundary = "XyZ";
    const std::string upload = "--" + boundary +
                               "\r\nContent-Disposition: form-data; name=\"file\"; "
                               "filename=\"a.bin\"\r\n\r\n" +
                               std::string(1100 * 1024, 'a') + "\r\n--" + boundary + "--\r\n";
    const TCase cases[] = {
        {"open route over its few KB", "/notifyUpdate", false,
         "{\"updateTime\":\"" + std::string(5000, '1') + "\"}", "application/json", 413},
        {"open route within them", "/notifyUpdate", false, "{\"updateTime\":\"10:00:00\"}",
         "application/json", 200},
        {"save over the body cap", kSave, true, "{\"x\":\"" + std::string(1100 * 1024, 'a') + "\"}",
         "application/json", 413},
        {"upload over the upload cap", "/api/v1/torvane/upload", true, upload,
         "multipart/form-data; boundary=XyZ", 413},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto res = Client(c.WithToken).Post(c.Path, c.Body, c.ContentType);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.Status) << res->body;
        if (c.Status == 413)
            EXPECT_NE(res->body.find("passa do limite"), std::string::npos) << res->body;
    }
    EXPECT_TRUE(Alive());
}

TEST_F(SecurityTransportTest, AuditRecordsKeepAnExcerptAndTheStoreStaysBounded) {
    // Saves padded with 100 KB each: a record keeps 64 KB of the body, and once the store holds
    // 1 MB later records are dropped with a log line naming them.
    const std::string pad(100 * 1024, 'p');
    for (int i = 0; i < 20; ++i) {
        const TJson body = {{"subCodigo", 9000 + i}, {"subDescricao", "Acolchoada"}, {"mde", "N"}, {"relatorioGastos", "N"}, {"demonstraDemMde", "N"}, {"pad", pad}};
        auto res = Client(true).Post(kSave, body.dump(), "application/json");
        ASSERT_TRUE(res);
        ASSERT_TRUE(res->status == 200 || res->status == 201) << res->body;
    }
    const auto store = Server->Home / "Audit" / "log.log";
    ASSERT_TRUE(Server->WaitConsole("registro descartado de POST", 30s)) << Server->Console();
    const std::string text = ReadFile(store);
    EXPECT_LE(text.size(), 1024u * 1024u);
    std::istringstream lines(text);
    std::string line;
    int records = 0;
    while (std::getline(lines, line)) {
        if (line.find("Acolchoada") == std::string::npos)
            continue;  // a record of another test
        ++records;
        EXPECT_LE(line.size(), 70u * 1024u);
        EXPECT_NE(line.find("[cortado: "), std::string::npos);
    }
    EXPECT_GT(records, 0);
    EXPECT_LT(records, 20);
}

TEST_F(SecurityTransportTest, SlowClientsNeitherStarveOthersNorHoldTheirSockets) {
    // 30 connections from one address that send a header byte now and then.
    std::vector<std::unique_ptr<TRawClient>> slow;
    for (int i = 0; i < 30; ++i) {
        slow.push_back(std::make_unique<TRawClient>(Server->Port, "127.0.0.3"));
        ASSERT_TRUE(slow.back()->Connected());
        slow.back()->Send("G");
    }
    // Another address is served at once.
    {
        TRawClient other(Server->Port, "127.0.0.4");
        const auto started = std::chrono::steady_clock::now();
        other.Send("GET /checkStatus HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
        const std::string answer = other.Receive(5s, 1);
        EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
        EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
    }
    // Past the cap of 20, the address is turned away; within it, each connection loses its
    // socket when its headers are 2 s late.
    int refused = 0;
    for (auto& client : slow) {
        const std::string answer = client->Receive(100ms);
        if (answer.rfind("HTTP/1.1 503", 0) == 0)
            ++refused;
    }
    EXPECT_EQ(refused, 10);
    std::this_thread::sleep_for(1s);
    for (auto& client : slow) client->Send("E");
    int closed = 0;
    for (auto& client : slow) {
        client->Receive(4s);
        closed += client->Closed() ? 1 : 0;
    }
    EXPECT_EQ(closed, 30);
}

TEST_F(SecurityTransportTest, MachineLocalRoutesAnswerLocalCallersOnly) {
    // 127.0.0.1 is a trusted proxy here: the client is the one its X-Forwarded-For names.
    struct TCase {
        const char* Name;
        const char* Path;
        const char* Forwarded;
        int Status;
    };
    const TCase cases[] = {
        {"update notice from this machine", "/notifyUpdate", "", 200},
        {"update notice from afar", "/notifyUpdate", "203.0.113.9", 403},
        {"update notice from a named host", "/notifyUpdate", "203.0.113.7", 200},
        {"hub message from afar", "/api/v1/torvane/wsMessage", "203.0.113.9", 403},
        {"a forged loopback behind the proxy", "/notifyUpdate", "127.0.0.1, 203.0.113.9", 403},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        httplib::Headers headers;
        if (*c.Forwarded)
            headers.emplace("X-Forwarded-For", c.Forwarded);
        auto res = Client(false).Post(c.Path, headers, "{}", "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.Status) << res->body;
        if (c.Status == 403)
            EXPECT_NE(res->body.find("apenas para chamadas desta máquina"), std::string::npos);
    }
}

TEST_F(SecurityTransportTest, PipelinedRequestsAreAllAnswered) {
    TRawClient raw(Server->Port, "127.0.0.5");
    const std::string one = "GET /checkStatus HTTP/1.1\r\nHost: x\r\n\r\n";
    raw.Send(one + one + one);
    const std::string answers = raw.Receive(5s, 3);
    EXPECT_EQ(TRawClient::Count(answers, "HTTP/1.1 200"), 3) << answers;
}

}  // namespace
