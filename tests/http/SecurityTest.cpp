// The server as a hostile client meets it, over HTTP against the running executable, one
// section a theme: the transport, the login and the tokens, the access between users, the data
// paths. Each section keeps its own namespace and server.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../support/Ports.hpp"
#include "Session.hpp"
#include "framework/Ascii.hpp"
#include "framework/Base64.hpp"
#include "framework/Connection.hpp"
#include "framework/Digests.hpp"
#include "server/AuditTrail.hpp"
#include "server/core/JsonWebToken.hpp"
#include "server/core/LibSystemSecurity.hpp"

// ============================================================================================
// What a hostile client can do to the transport: deep or huge bodies, bodies before their
// authorisation, slow headers, many connections, pipelined requests, the audit store.
namespace security_transport_tests {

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
        if (c.Status == 400) {
            // The envelope of a refusal that names the limit.
            const auto refused = nlohmann::ordered_json::parse(res->body, nullptr, false);
            EXPECT_EQ(refused.value("status", true), false) << res->body;
            EXPECT_EQ(refused.value("message", ""),
                      "O corpo da requisição não é um JSON válido: mais de 512 níveis de "
                      "aninhamento.")
                << res->body;
        }
        ASSERT_TRUE(Alive()) << Server->Console();
    }
}

// No text of the API holds a NUL character: one in a query value (which a filter would stop
// reading at, listing every row) or in a body's text (which the engine would store) is refused
// before the handler, naming its parameter or member.
TEST_F(SecurityTransportTest, ANulCharacterIsRefusedInAQueryOrABody) {
    const std::string refusal = " contém um caractere nulo (NUL), que não é aceito.";
    const std::string record =
        R"({"subCodigo": 951, "subDescricao": "a\u0000b", "exeAno": 2024})";
    struct TCase {
        const char* Name;
        std::string Method;
        std::string Path;
        std::string Body;
        const char* ContentType;
        std::string Text;
    };
    const TCase cases[] = {
        {"a list's filter", "GET", std::string(kSave) + "?subDescricao=%00", "", "",
         "O parâmetro subDescricao" + refusal},
        {"inside a filter", "GET", std::string(kSave) + "?subCodigo=9%005", "", "",
         "O parâmetro subCodigo" + refusal},
        {"a delete's condition", "DELETE", std::string(kSave) + "?subDescricao=x%00", "", "",
         "O parâmetro subDescricao" + refusal},
        {"a save", "POST", kSave, record, "application/json", "O campo subDescricao" + refusal},
        {"a save sent as text", "POST", kSave, record, "text/plain",
         "O campo subDescricao" + refusal},
        {"a batch's item", "POST", kSave, R"({"modelArray": [)" + record + "]}",
         "application/json", "O campo subDescricao" + refusal},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto client = Client(true);
        auto res = c.Method == "GET"      ? client.Get(c.Path)
                   : c.Method == "DELETE" ? client.Delete(c.Path)
                                          : client.Post(c.Path, c.Body, c.ContentType);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400) << res->body;
        const auto refused = nlohmann::ordered_json::parse(res->body, nullptr, false);
        EXPECT_EQ(refused.value("message", ""), c.Text) << res->body;
    }
    auto listed = Client(true).Get(std::string(kSave) + "?subCodigo=951");
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->body.find("951"), std::string::npos) << listed->body;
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
        const std::string answer = raw.Receive(10s, 1);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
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
        if (c.Status == 413) {
            EXPECT_NE(res->body.find("passa do limite"), std::string::npos) << res->body;
        }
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
        const std::string answer = other.Receive(10s, 1);
        EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
        EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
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
        if (c.Status == 403) {
            EXPECT_NE(res->body.find("apenas para chamadas desta máquina"), std::string::npos);
        }
    }
}

TEST_F(SecurityTransportTest, PipelinedRequestsAreAllAnswered) {
    TRawClient raw(Server->Port, "127.0.0.5");
    const std::string one = "GET /checkStatus HTTP/1.1\r\nHost: x\r\n\r\n";
    raw.Send(one + one + one);
    const std::string answers = raw.Receive(5s, 3);
    EXPECT_EQ(TRawClient::Count(answers, "HTTP/1.1 200"), 3) << answers;
}

}  // namespace security_transport_tests

// ============================================================================================
// The login routes and the authorisation check as a hostile user meets them: the remote SQL
// route, tokens of users that are gone, login floods, the refresh store, forged client
// addresses and a server without signing keys.
namespace security_auth_tests {

using testing_support::BasicHeader;
using testing_support::TServerProcess;
using TJson = nlohmann::ordered_json;

const std::string kAuth = "/api/v1/torvane/auth";
const std::string kLoginAgain = "Token Inválido, faça o login novamente.";
const std::string kSiblingsOnly = "Rota restrita aos servidores do sistema.";
// A closed path without a route: 404 once past the authorisation check, 401 before it.
const std::string kClosed = "/api/v1/nao/existe";

struct TAnswer {
    int Status = 0;
    std::string Text;
    TJson Body;  // discarded when the text is no JSON
};

TAnswer Answer(const httplib::Result& ARes) {
    if (!ARes)
        return {};
    return {ARes->status, ARes->body, TJson::parse(ARes->body, nullptr, false)};
}

using testing_support::PasswordHash;

// The digest the refresh store keeps of a token.
std::string Sha256Hex(const std::string& AText) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(AText.data(), AText.size(), digest, &length, EVP_sha256(), nullptr);
    static const char* const hex = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 0x0F];
    }
    return text;
}

// One server of its own, with the administrator seeded.
class TServer {
public:
    explicit TServer(const std::string& AIni) : FProcess(AIni) {}

    bool Start() {
        return FProcess.StartListening({{"TORVANE_ADMIN_LOGIN", testing_support::kAdminLogin},
                                        {"TORVANE_ADMIN_PASSWORD",
                                         testing_support::kAdminPassword}});
    }
    TServerProcess& Process() { return FProcess; }

    std::shared_ptr<IConnection> Database() {
        return testing_support::ServerDatabase(FProcess.Home);
    }
    void AddUser(int AId, const std::string& AName, const std::string& APassword) {
        Database()->ExecuteSql(
            "INSERT INTO CON_SYS_USERS (USER_ID, USER_NAME, USER_PWSHASH, USER_DESABILITADO,"
            " GRU_CODIGO) VALUES (?, ?, ?, 0, 1)",
            {TFieldValue(AId), TFieldValue(AName), TFieldValue(PasswordHash(APassword))});
    }

    TAnswer Get(const std::string& APath, httplib::Headers AHeaders = {}) {
        httplib::Client client("127.0.0.1", FProcess.Port);
        client.set_read_timeout(10, 0);
        return Answer(client.Get(APath, AHeaders));
    }
    TAnswer WithToken(const std::string& APath, const std::string& AToken) {
        return Get(APath, {{"Authorization", "Bearer " + AToken}});
    }
    // A Basic login from the client address AAddress (sent as X-Forwarded-For).
    TAnswer Login(const std::string& ALogin, const std::string& APassword,
                  httplib::Headers AHeaders = {}, const std::string& AAddress = "") {
        AHeaders.emplace("Authorization", BasicHeader(ALogin, APassword));
        if (!AAddress.empty())
            AHeaders.emplace("X-Forwarded-For", AAddress);
        return Get(kAuth, AHeaders);
    }
    TAnswer Execute(const std::string& AToken, const std::string& ASql) {
        httplib::Client client("127.0.0.1", FProcess.Port);
        client.set_read_timeout(10, 0);
        client.set_bearer_token_auth(AToken);
        const TJson body = {{"command", TLibFunctions::EncodeBase64(ASql)}};
        return Answer(client.Post("/api/v1/torvane/execute/", {{"type", "edtOpen"}}, body.dump(),
                                  "application/json"));
    }

private:
    TServerProcess FProcess;
};

std::string TokenOf(const TAnswer& ALogin, const char* AMember = "token") {
    if (ALogin.Body.is_discarded() || !ALogin.Body.contains("data"))
        return {};
    return ALogin.Body["data"][AMember].get<std::string>();
}

TJson ClaimsOf(const std::string& AToken) {
    const auto payload = TJsonWebToken::Payload(AToken);
    return payload ? TJson::parse((*payload)["sub"].get<std::string>()) : TJson();
}

// A token of the installation's shared access key for the given claims.
std::string InstallationToken(const std::string& ALogin, const std::string& ASystem,
                              const std::string& AIndex) {
    const TJson claims = {{"index", AIndex},
                          {"user", TLibSystemSecurity::EncodeBase31(ALogin)},
                          {"key", TLibSystemSecurity::EncodeBase31("x")},
                          {"accessRouterUser", "brisdenContabil"},
                          {"gruCodigo", "1"},
                          {"internalSystem", ASystem}};
    return TJsonWebToken::Create("test-access-key", "", claims.dump(),
                                 TJsonWebToken::UnixNow() + 3600);
}

// A refresh token written into the store before the server starts.
const std::string kStoredRefresh = TJsonWebToken::Create(
    "test-refresh-key", "", R"({"index":"1"})", TJsonWebToken::UnixNow() + 3600);

// The main server trusts the loopback proxy, so each case names its own client address.
class SecurityAuthTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Main = new TServer("ShowLogs=1\nTrustedProxies=127.0.0.1\n");
        // A refresh store left by an earlier run: many expired lines, one live token and a
        // line torn by a crash.
        std::ofstream store(Main->Process().Home / "dataRefresh.kvh");
        for (int i = 0; i < 4000; ++i)
            store << Sha256Hex("expirado-" + std::to_string(i)) << " 1000\n";
        store << Sha256Hex(kStoredRefresh) << " " << TJsonWebToken::UnixNow() + 3600 << "\n";
        store << "3f2a";
        store.close();
        ASSERT_TRUE(Main->Start()) << Main->Process().Console();
    }
    static void TearDownTestSuite() {
        delete Main;
        Main = nullptr;
    }
    inline static TServer* Main = nullptr;
};

TEST_F(SecurityAuthTest, OnlyASiblingsOwnServerLoginRunsRemoteSql) {
    Main->AddUser(301, "9X", "senha-9x");
    Main->AddUser(302, "9COMPRAS", "senha-compras");
    Main->AddUser(303, "MARIA", "senha-maria");
    Main->AddUser(304, "CONTABIL", "senha-servidor");
    const std::string query = "SELECT 1 AS UM FROM RDB$DATABASE";
    struct TCase {
        std::string Label;
        std::string Login, Password;
        int LoginStatus;
        std::string LoginText;   // a part of the login's answer
        std::string Claim;       // the token's "internalSystem", "" for none
        int ExecuteStatus;
    };
    const std::vector<TCase> cases = {
        {"a name that reads as system 19's login", "9x", "senha-9x", 401,
         "reservado aos servidores", "", 0},
        {"system 19's own server login made by a name", "9compras", "senha-compras", 401,
         "reservado aos servidores", "", 0},
        {"a user claiming system 19 by header", "maria", "senha-maria", 201, "", "", 401},
        {"this server's own server login", "contabil", "senha-servidor", 201, "", "1", 401},
    };
    for (const TCase& c : cases) {
        const TAnswer login =
            Main->Login(c.Login, c.Password, {{"internalSystem", "19"}, {"sistema", "19"}});
        EXPECT_EQ(login.Status, c.LoginStatus) << c.Label << ": " << login.Text;
        EXPECT_NE(login.Text.find(c.LoginText), std::string::npos) << c.Label << ": " << login.Text;
        if (c.LoginStatus != 201)
            continue;
        const TJson claims = ClaimsOf(TokenOf(login));
        EXPECT_EQ(claims.contains("internalSystem") ? claims["internalSystem"].get<std::string>()
                                                    : std::string(),
                  c.Claim)
            << c.Label;
        const TAnswer run = Main->Execute(TokenOf(login), query);
        EXPECT_EQ(run.Status, c.ExecuteStatus) << c.Label << ": " << run.Text;
        EXPECT_EQ(run.Body["error"], kSiblingsOnly) << c.Label;
    }

    // Tokens of the installation's key: only a sibling's own server login is admitted, and a
    // local login of system 19's shape stays refused after its row is gone.
    Main->Database()->ExecuteSql("DELETE FROM CON_SYS_USERS WHERE USER_ID = 301");
    struct TTokenCase {
        std::string Label;
        std::string Token;
        int Status;
    };
    const std::vector<TTokenCase> tokens = {
        {"the payroll server's own login", InstallationToken("S3FOLHA", "3", "5"), 200},
        {"system 19's own login", InstallationToken("S19COMPRAS", "19", "302"), 200},
        {"a deleted local user of system 19's shape", InstallationToken("S19X", "19", "301"), 401},
        {"a payroll user", InstallationToken("S3JOAO", "3", "5"), 401},
    };
    for (const TTokenCase& c : tokens) {
        const TAnswer run = Main->Execute(c.Token, query);
        EXPECT_EQ(run.Status, c.Status) << c.Label << ": " << run.Text;
    }
}

TEST_F(SecurityAuthTest, TokensEndWithTheirUserAndAtLogoff) {
    struct TCase {
        std::string Label;
        std::string Sql;    // what happens to the user after the login (:ID its id)
        bool LogOffAccess;  // the access token is logged off
        int Closed;         // a closed route with the access token
        int Temp;           // "authTemp" with it
        int Refresh;        // "authrefresh" with the refresh token
    };
    const std::vector<TCase> cases = {
        {"nothing happens", "", false, 404, 201, 201},
        {"disabled", "UPDATE CON_SYS_USERS SET USER_DESABILITADO = 1 WHERE USER_ID = ?", false,
         401, 401, 401},
        {"deleted", "DELETE FROM CON_SYS_USERS WHERE USER_ID = ?", false, 401, 401, 401},
        {"renamed", "UPDATE CON_SYS_USERS SET USER_NAME = 'OUTRO' || USER_ID WHERE USER_ID = ?",
         false, 401, 401, 401},
        {"logged off", "", true, 401, 401, 201},
    };
    int id = 310;
    for (const TCase& c : cases) {
        const std::string name = "USUARIO" + std::to_string(++id);
        Main->AddUser(id, name, "senha");
        const TAnswer login = Main->Login(name, "senha", {{"keepconnection", "true"}});
        ASSERT_EQ(login.Status, 201) << c.Label << ": " << login.Text;
        const std::string access = TokenOf(login);
        const std::string refresh = TokenOf(login, "tokenRefresh");
        if (!c.Sql.empty())
            Main->Database()->ExecuteSql(c.Sql, {TFieldValue(id)});
        if (c.LogOffAccess) {
            EXPECT_EQ(Main->WithToken("/api/v1/torvane/logoff", access).Status, 202);
        }
        const TAnswer closed = Main->WithToken(kClosed, access);
        EXPECT_EQ(closed.Status, c.Closed) << c.Label << ": " << closed.Text;
        if (c.Closed == 401) {
            EXPECT_EQ(closed.Body["data"], kLoginAgain) << c.Label << ": " << closed.Text;
        }
        EXPECT_EQ(Main->WithToken("/api/v1/torvane/authTemp", access).Status, c.Temp) << c.Label;
        EXPECT_EQ(Main->WithToken("/api/v1/torvane/authrefresh", refresh).Status, c.Refresh)
            << c.Label;
    }

    // "authTemp" reads the user itself, even while the check keeps the user's state, and its
    // token never outlives the one it came from.
    Main->AddUser(330, "TEMPORARIO", "senha");
    const std::string access = TokenOf(Main->Login("temporario", "senha"));
    const TAnswer shortLived = Main->WithToken("/api/v1/torvane/authTemp?seconds=5", access);
    ASSERT_EQ(shortLived.Status, 201) << shortLived.Text;
    const std::string five = shortLived.Body["data"]["token"];
    const TAnswer longer = Main->WithToken("/api/v1/torvane/authTemp?seconds=480", five);
    ASSERT_EQ(longer.Status, 201) << longer.Text;
    const std::string derived = longer.Body["data"]["token"];
    EXPECT_LE((*TJsonWebToken::Payload(derived))["exp"].get<int64_t>(),
              (*TJsonWebToken::Payload(five))["exp"].get<int64_t>());
    Main->Database()->ExecuteSql(
        "UPDATE CON_SYS_USERS SET USER_DESABILITADO = 1 WHERE USER_ID = 330");
    EXPECT_EQ(Main->WithToken("/api/v1/torvane/authTemp", access).Status, 401);
}

TEST_F(SecurityAuthTest, FailedLoginsAreThrottledPerLoginAndPerAddress) {
    Main->AddUser(340, "LUCAS", "certa");
    Main->AddUser(341, "CAIO", "certa");
    Main->AddUser(342, "ALICE", "certa");
    struct TTry {
        std::string Login, Password, Address;
        int Status;
    };
    struct TCase {
        std::string Label;
        std::vector<TTry> Tries;
    };
    auto repeat = [](int ATimes, const TTry& ATry) { return std::vector<TTry>(ATimes, ATry); };
    auto join = [](std::vector<std::vector<TTry>> AParts) {
        std::vector<TTry> all;
        for (auto& part : AParts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    std::vector<TTry> manyLogins;
    for (int i = 0; i < 20; ++i)
        manyLogins.push_back({"ninguem" + std::to_string(i), "errada", "198.51.100.3", 401});
    const std::vector<TCase> cases = {
        {"five failures block the login, from any address",
         join({repeat(5, {"lucas", "errada", "198.51.100.1", 401}),
               {{"lucas", "certa", "198.51.100.1", 429}, {"LUCAS", "certa", "198.51.100.9", 429},
                {"alice", "certa", "198.51.100.1", 201}}})},
        {"a successful login clears its count",
         join({repeat(4, {"caio", "errada", "198.51.100.2", 401}),
               {{"caio", "certa", "198.51.100.2", 201}},
               repeat(4, {"caio", "errada", "198.51.100.2", 401}),
               {{"caio", "certa", "198.51.100.2", 201}}})},
        {"twenty failures block the address, for every login",
         join({manyLogins,
               {{"alice", "certa", "198.51.100.3", 429}, {"alice", "certa", "198.51.100.4", 201}}})},
    };
    for (const TCase& c : cases) {
        int step = 0;
        for (const TTry& t : c.Tries) {
            const TAnswer answer = Main->Login(t.Login, t.Password, {}, t.Address);
            ASSERT_EQ(answer.Status, t.Status) << c.Label << ", try " << ++step << ": "
                                               << answer.Text;
            if (t.Status == 429) {
                EXPECT_EQ(answer.Body["status"], false) << answer.Text;
                EXPECT_NE(answer.Text.find("Muitas tentativas de login sem sucesso"),
                          std::string::npos)
                    << answer.Text;
            }
        }
    }
}

TEST_F(SecurityAuthTest, TheRefreshStoreIsTheDatabasesAndTakesInTheFoldersOldStore) {
    const std::filesystem::path path = Main->Process().Home / "dataRefresh.kvh";
    // The store an earlier version left in the program folder is read, its torn line and its
    // expired tokens skipped: its live token goes into the database and the file goes.
    EXPECT_EQ(Main->WithToken("/api/v1/torvane/authrefresh", kStoredRefresh).Status, 201);
    EXPECT_FALSE(std::filesystem::exists(path));
    const auto rowsOf = [&](const std::string& AToken) {
        return Main->Database()
            ->GetValueFromSql("SELECT COALESCE(LIST(TIPO, ''), '') K FROM TORVANE_TOKENS"
                              " WHERE DIGEST = '" + Sha256Hex(AToken) + "'")["K"]
            .AsString();
    };
    EXPECT_EQ(rowsOf(kStoredRefresh), "R");
    for (int expired : {0, 1999, 3999})
        EXPECT_EQ(rowsOf("expirado-" + std::to_string(expired)), "") << expired;

    // A login with keepconnection adds its refresh token's digest; a logoff of it removes it,
    // and a logoff of an access token keeps that token's digest as ended. No row holds a token.
    const TAnswer login = Main->Login(testing_support::kAdminLogin,
                                      testing_support::kAdminPassword, {{"keepconnection", "true"}});
    ASSERT_EQ(login.Status, 201) << login.Text;
    const std::string refresh = TokenOf(login, "tokenRefresh");
    const std::string access = TokenOf(login, "token");
    EXPECT_EQ(rowsOf(refresh), "R");
    EXPECT_EQ(Main->WithToken("/api/v1/torvane/logoff", refresh).Status, 202);
    EXPECT_EQ(rowsOf(refresh), "");
    EXPECT_EQ(Main->WithToken("/api/v1/torvane/authrefresh", refresh).Status, 401);
    EXPECT_EQ(Main->WithToken("/api/v1/torvane/logoff", access).Status, 202);
    EXPECT_EQ(rowsOf(access), "A");
    EXPECT_EQ(Main->Database()
                  ->GetValueFromSql("SELECT COUNT(*) N FROM TORVANE_TOKENS"
                                    " WHERE DIGEST NOT SIMILAR TO '[0-9a-f]{64}'")["N"]
                  .AsInteger(),
              0);
    // A server started again reads the same store.
    Main->Process().Signal(SIGTERM);
    ASSERT_EQ(Main->Process().WaitExit(std::chrono::seconds(60)), 0);
    ASSERT_TRUE(Main->Start()) << Main->Process().Console();
    EXPECT_EQ(Main->WithToken("/api/v1/torvane/authrefresh", kStoredRefresh).Status, 201);
    EXPECT_EQ(Main->WithToken("/api/v1/torvane/authrefresh", refresh).Status, 401);
}

// X-Forwarded-For names the client only when a trusted proxy sends it; the other server
// trusts none, so forged addresses all count as the peer's.
TEST_F(SecurityAuthTest, ForwardedAddressesAndMissingKeys) {
    TServer keyless("ShowLogs=1\n");
    {
        std::ofstream ini(keyless.Process().Home / "Vuvivova.ini");
        ini << "[TORVANE_CONTABIL]\nport=" << keyless.Process().Port << "\nShowLogs=1\n";
    }
    ASSERT_TRUE(keyless.Start()) << keyless.Process().Console();

    // Without signing keys a right login answers the envelope with the log's text.
    const TAnswer login = keyless.Login(testing_support::kAdminLogin,
                                        testing_support::kAdminPassword);
    EXPECT_EQ(login.Status, 500) << login.Text;
    EXPECT_EQ(login.Body["status"], false) << login.Text;
    EXPECT_NE(login.Text.find("Chaves de assinatura de tokens ausentes"), std::string::npos)
        << login.Text;

    struct TCase {
        std::string Label;
        TServer* Server;
        std::string AddressBase;
        int Last;  // the answer after 20 failures, each from another forwarded address
    };
    const std::vector<TCase> cases = {
        {"no trusted proxy: the peer is the client", &keyless, "203.0.113.", 429},
        {"a trusted proxy: the forwarded address is", Main, "192.0.2.", 401},
    };
    for (const TCase& c : cases) {
        for (int i = 0; i < 20; ++i)
            c.Server->Login("forjado" + std::to_string(i), "errada", {},
                            c.AddressBase + std::to_string(i + 1));
        const TAnswer last =
            c.Server->Login("forjado-final", "errada", {}, c.AddressBase + "200");
        EXPECT_EQ(last.Status, c.Last) << c.Label << ": " << last.Text;
    }
}

}  // namespace security_auth_tests

// ============================================================================================
// The access rules between users, tried as a hostile user over HTTP against the real server:
// an ordinary user linked to entity 2 only, next to the seeded administrator of entity 1.
namespace security_access_http_tests {

using TJson = nlohmann::ordered_json;
using testing_support::BasicHeader;

const std::string kV1 = "/api/v1/torvane/contabil/";
const std::string kUsersV2 = "/api/v2/torvane/contabil/con_sys_users";
const std::string kProtocols = "/api/v1/torvane/statusprotocol";

using testing_support::PasswordHash;

// One request of a case table and what must come back: the status and a text the answer
// holds (its JSON written again, so that accented letters read as they are).
struct TCase {
    const char* Name;
    const char* Method;
    std::string Path;
    TJson Body;
    int Status;
    std::string Text;
    std::string Entity = "2";
};

class SecurityAccessTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, ENT_TIPO_ENTIDADE, IMPORTACAO,"
            " FILTRO_ENTIDADES_MARCADO, USUARIO, DATAMOD) VALUES (2, 'CAMARA', 2, 'N', 'S', 0,"
            " CURRENT_DATE)");
        // Created by the administrator through the resource, with its entity link, in the
        // ordinary users' group.
        ASSERT_EQ(Send(Session->Token(), "PUT", kV1 + "grupo/usuario/",
                       TJson{{"gruCodigo", 2}, {"gruNome", "USUÁRIOS"}}, "1")
                      .Status,
                  200);
        const auto saved = Send(Session->Token(), "POST", kV1 + "user/",
                                TJson{{"userName", "BOB"},
                                      {"userNome", "Bob"},
                                      {"userPwshash", PasswordHash("senha do bob")},
                                      {"gruCodigo", 2},
                                      {"userGrupo", 2},
                                      {"userDesabilitado", 0},
                                      {"entidades", TJson::array({{{"entCodigo", 2}}})}},
                                "1");
        ASSERT_EQ(saved.Status, 200) << saved.Text;
        BobId = saved.Body["data"]["userId"].get<int>();
        BobToken = Login("BOB", "senha do bob");
        ASSERT_FALSE(BobToken.empty()) << Session->Server().Console();
    }

    struct TReply {
        int Status = 0;
        std::string Text;  // the JSON written again without escapes; the raw body otherwise
        TJson Body;
    };

    static TReply Send(const std::string& AToken, const std::string& AMethod,
                       const std::string& APath, const TJson& ABody, const std::string& AEntity) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(30, 0);
        client.set_bearer_token_auth(AToken);
        httplib::Headers headers = {{"exercicio", "2024"}, {"competencia", "1"}};
        if (!AEntity.empty())
            headers.emplace("entidade", AEntity);
        const std::string body = ABody.is_null() ? std::string() : ABody.dump();
        httplib::Result res =
            AMethod == "GET"      ? client.Get(APath, headers)
            : AMethod == "DELETE" ? client.Delete(APath, headers)
            : AMethod == "PUT"    ? client.Put(APath, headers, body, "application/json")
                                  : client.Post(APath, headers, body, "application/json");
        if (!res)
            return {};
        TReply reply{res->status, res->body, TJson::parse(res->body, nullptr, false)};
        if (!reply.Body.is_discarded())
            reply.Text = reply.Body.dump();
        return reply;
    }

    static std::string Login(const std::string& ALogin, const std::string& APassword) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        auto res = client.Get("/api/v1/torvane/auth",
                              {{"Authorization", BasicHeader(ALogin, APassword)}});
        if (!res || res->status != 201)
            return {};
        return TJson::parse(res->body)["data"]["token"].get<std::string>();
    }

    static std::string Column(const std::string& ASql) {
        return Session->Database()->GetValueFromSql(ASql)["V"].AsString();
    }

    static void Check(const std::string& AToken, const std::vector<TCase>& ACases) {
        for (const TCase& c : ACases) {
            SCOPED_TRACE(c.Name);
            const TReply reply = Send(AToken, c.Method, c.Path, c.Body, c.Entity);
            EXPECT_EQ(reply.Status, c.Status) << reply.Text;
            EXPECT_NE(reply.Text.find(c.Text), std::string::npos) << reply.Text;
        }
    }

    inline static int BobId = 0;
    inline static std::string BobToken;
};

const std::string kNotLinked1 = "Acesso negado: o usuário não está vinculado à entidade 1.";
const std::string kOtherUsers =
    "Acesso negado: somente administradores podem cadastrar ou alterar outros usuários.";

// What the ordinary user tried against the administrator, the groups and entity 1: refused,
// and nothing changed.
TEST_F(SecurityAccessTest, AnOrdinaryUserIsRefusedWhatBelongsToOthers) {
    const std::string adminHash = Column("SELECT USER_PWSHASH AS V FROM CON_SYS_USERS WHERE USER_ID = 1");
    const std::string bob = std::to_string(BobId);
    const std::vector<TCase> cases = {
        {"administrator's password", "PUT", kV1 + "user/",
         {{"userId", 1}, {"userName", "admin"}, {"userPwshash", PasswordHash("minha")}}, 403,
         kOtherUsers},
        {"a new user", "POST", kV1 + "user/", {{"userName", "INTRUSO"}}, 403, kOtherUsers},
        {"own group", "PUT", kV1 + "user/",
         {{"userId", BobId}, {"userName", "BOB"}, {"gruCodigo", 1}}, 403,
         "Acesso negado: o usuário altera apenas a própria senha e o próprio perfil"},
        {"own enabled state", "PUT", kV1 + "user/",
         {{"userId", BobId}, {"userName", "BOB"}, {"userDesabilitado", 1}}, 403, "(userDesabilitado)"},
        {"own entities", "PUT", kV1 + "user/",
         {{"userId", BobId}, {"userName", "BOB"}, {"entidades", TJson::array({1})}}, 403,
         "Acesso negado: somente administradores alteram as entidades de um usuário."},
        {"v2 administrator", "POST", kUsersV2,
         {{"userId", 1}, {"userName", "admin"}, {"userDesabilitado", 0}, {"userPwshash", "x"}}, 403,
         kOtherUsers},
        {"v2 own group in a batch", "POST", kUsersV2,
         {{"modelArray", TJson::array({{{"userId", BobId}, {"userName", "BOB"},
                                         {"userDesabilitado", 0}, {"gruCodigo", 1}}})}},
         403, "(gruCodigo)"},
        {"v2 delete", "DELETE", kUsersV2 + "?userId=1", nullptr, 403,
         "Acesso negado: somente administradores podem excluir usuários."},
        {"a group", "POST", kV1 + "grupo/usuario/", {{"gruNome", "INTRUSOS"}}, 403,
         "Acesso negado: somente administradores podem cadastrar ou alterar grupos"},
        {"delete a group", "DELETE", kV1 + "grupo/usuario/1", nullptr, 403,
         "Acesso negado: somente administradores podem excluir grupos de usuários."},
        {"entity 1 by its code", "GET", kV1 + "entidade/1", nullptr, 403, kNotLinked1},
        {"entity 1 as context", "GET", kV1 + "entidade/horario/", nullptr, 403, kNotLinked1, "1"},
        {"entity 1 as lenient context", "GET", kV1 + "entidade/horario/", nullptr, 403,
         kNotLinked1, "1x"},
        {"settings of entity 1", "GET", kV1 + "configuracoes/", nullptr, 403, kNotLinked1, "1"},
        {"settings of entity 1 by query", "GET", kV1 + "configuracoes/?entCodigo=1", nullptr, 403,
         kNotLinked1},
        {"save settings of entity 1", "POST", kV1 + "configuracoes/", TJson::object(), 403,
         kNotLinked1, "1"},
        {"save entity 1", "PUT", kV1 + "entidade/", {{"entCodigo", 1}, {"entNome", "X"}}, 403,
         kNotLinked1},
        {"a new entity", "POST", kV1 + "entidade/", {{"entNome", "X"}}, 403,
         "Acesso negado: somente administradores podem cadastrar entidades."},
        {"the administrator's entities", "GET", kV1 + "entidadeByUser/?codUser=1", nullptr, 403,
         "Acesso negado: somente administradores consultam as entidades de outro usuário."},
        {"the administrator's row and entities", "GET", kV1 + "userEntidade/1", nullptr, 403,
         "Acesso negado: somente administradores consultam as entidades de outro usuário."},
        {"the books of entity 1 by query", "POST",
         kV1 + "contabilizar/?entidade=1&exercicio=2024&idusuario=1", TJson::object(), 403,
         kNotLinked1},
        {"the books of entity 1 by the request", "POST",
         kV1 + "contabilizar/?entidade=2&exercicio=2024&idusuario=1",
         {{"processoContabilizacao", {{"entidade", 1}, {"exercicio", 2024}}}}, 403, kNotLinked1},
        {"the balances of entity 1", "POST",
         kV1 + "atualizarsaldos/?entidade=2&exercicio=2024&idusuario=1",
         {{"entidade", 1}, {"exercicio", 2024}, {"mesSelecionado", 1}}, 403, kNotLinked1},
        {"a block of entity 1", "POST", kV1 + "bloqueio/",
         {{"exeAno", 2024}, {"entCodigo", 1}, {"sblBloquiado", "B"}, {"sblData", "10/01/2024"},
          {"sblValor", 10}, {"desCodigo", 1}},
         403, kNotLinked1},
        {"a decree of entity 1", "POST", kV1 + "condecretos/",
         {{"exeAno", 2024}, {"entCodigo", 1}, {"decNdecreto", 1}, {"decTipo", 1}}, 403,
         kNotLinked1},
    };
    Check(BobToken, cases);
    // No run was admitted for them.
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM REGISTRO_GERACAO"), "0");

    EXPECT_EQ(Column("SELECT USER_PWSHASH AS V FROM CON_SYS_USERS WHERE USER_ID = 1"), adminHash);
    EXPECT_EQ(Column("SELECT GRU_CODIGO AS V FROM CON_SYS_USERS WHERE USER_ID = " + bob), "2");
    EXPECT_EQ(Column("SELECT USER_DESABILITADO AS V FROM CON_SYS_USERS WHERE USER_ID = " + bob), "0");
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM CON_USUARIO_ENTIDADE WHERE COD_USUARIO = " + bob), "1");
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM CON_SYS_USERS WHERE USER_NAME = 'INTRUSO'"), "0");
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM CON_GRUPOUSUARIO WHERE GRU_NOME = 'INTRUSOS'"), "0");
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM CON_CONFIGURACOES WHERE ENT_CODIGO = 1"), "0");
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM CON_SALDO_BLOQUEADO"), "0");
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM CON_DECRETOS"), "0");
}

// What needs no other entity than the user's own keeps working, and the administrator acts on
// every entity.
TEST_F(SecurityAccessTest, OwnProfileOwnEntityAndTheAdministratorStayOpen) {
    const std::string bob = std::to_string(BobId);
    const std::vector<TCase> cases = {
        {"own profile", "GET", kV1 + "user/" + bob, nullptr, 200, "\"userName\":\"BOB\"", ""},
        {"own entities to choose", "GET", kV1 + "entidadeByUser/?codUser=" + bob, nullptr, 200,
         "\"entNome\":\"CAMARA\"", ""},
        {"own row and entities", "GET", kV1 + "userEntidade/" + bob, nullptr, 200,
         "\"userName\":\"BOB\"", ""},
        {"own entity", "GET", kV1 + "entidade/2", nullptr, 200, "\"entNome\":\"CAMARA\""},
        {"own password and name", "PUT", kV1 + "user/",
         {{"userId", BobId}, {"userName", "BOB"}, {"gruCodigo", 2}, {"userNome", "Bob Silva"},
          {"userPwshash", PasswordHash("nova do bob")}}, 200, "\"userNome\":\"Bob Silva\""},
    };
    Check(BobToken, cases);
    // The group the body left out stays as stored; the new password logs in.
    EXPECT_EQ(Column("SELECT GRU_CODIGO AS V FROM CON_SYS_USERS WHERE USER_ID = " + bob), "2");
    EXPECT_FALSE(Login("bob", "nova do bob").empty());

    // The entity list holds the user's own entities only.
    const TReply list = Send(BobToken, "GET", kV1 + "entidade/", nullptr, "2");
    ASSERT_EQ(list.Status, 200) << list.Text;
    ASSERT_EQ(list.Body["data"]["conEntidades"].size(), 1u) << list.Text;
    EXPECT_EQ(list.Body["data"]["conEntidades"][0]["entCodigo"], 2);

    Check(Session->Token(), {{"administrator on entity 2", "GET", kV1 + "entidade/2", nullptr,
                              200, "\"entNome\":\"CAMARA\""}});
}

// A protocol is its user's: another user neither reads, lists nor moves it.
TEST_F(SecurityAccessTest, ProtocolsBelongToTheUserWhoStartedThem) {
    const std::string admin = Send(Session->Token(), "GET", kProtocols + "/start", nullptr, "1")
                                  .Body["data"]["id"].get<std::string>();
    const std::string own =
        Send(BobToken, "GET", kProtocols + "/start", nullptr, "2").Body["data"]["id"].get<std::string>();
    EXPECT_EQ(Column("SELECT USER_ID AS V FROM TBL_PROTOCOLO_REQUISICOES WHERE ID = '" + admin + "'"), "1");
    EXPECT_EQ(Column("SELECT USER_ID AS V FROM TBL_PROTOCOLO_REQUISICOES WHERE ID = '" + own + "'"),
              std::to_string(BobId));

    const std::string notOwner =
        "Acesso negado: o protocolo não existe ou pertence a outro usuário.";
    Check(BobToken, {
        {"read another's", "GET", kProtocols + "/" + admin, nullptr, 403, notOwner},
        {"forge another's result", "POST", kProtocols + "/",
         {{"id", admin}, {"status", 2}, {"responseContent", "forjado"}}, 403, notOwner},
        {"create one under an id", "POST", kProtocols + "/",
         {{"id", "00000000000000000000000000000001"}, {"status", 2}}, 403, notOwner},
        {"move its own", "POST", kProtocols + "/", {{"id", own}, {"status", 2}}, 200,
         "\"status\":2"},
    });
    Check(Session->Token(),
          {{"the administrator reads another's", "GET", kProtocols + "/" + own, nullptr, 403,
            notOwner, "1"}});
    EXPECT_EQ(Column("SELECT STATUS AS V FROM TBL_PROTOCOLO_REQUISICOES WHERE ID = '" + admin + "'"), "0");
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM TBL_PROTOCOLO_REQUISICOES"
                     " WHERE ID = '00000000000000000000000000000001'"), "0");

    const TReply list = Send(BobToken, "GET", kProtocols, nullptr, "2");
    ASSERT_EQ(list.Status, 200) << list.Text;
    EXPECT_EQ(list.Text.find(admin), std::string::npos) << list.Text;
    EXPECT_NE(list.Text.find(own), std::string::npos) << list.Text;
}

// Two users' requests on one kept-alive connection: each is judged by the user and entity of
// its own token and header, never by those the connection's previous request named.
TEST_F(SecurityAccessTest, EachRequestOfAConnectionIsJudgedByItsOwnToken) {
    httplib::Client client("127.0.0.1", Session->Server().Port);
    client.set_keep_alive(true);
    client.set_read_timeout(30, 0);
    struct TTurn {
        const char* Name;
        std::string Token;
        const char* Method;
        std::string Path;
        std::string Entity;
        int Status;
        std::string Text;
    };
    const std::string admin = Session->Token();
    const std::vector<TTurn> turns = {
        {"the administrator on entity 1", admin, "GET", kV1 + "entidade/1", "1", 200,
         "\"entCodigo\":1"},
        {"then the user asking for entity 1", BobToken, "GET", kV1 + "entidade/1", "2", 403,
         kNotLinked1},
        {"then the user with entity 1 as context", BobToken, "GET", kV1 + "entidade/horario/", "1",
         403, kNotLinked1},
        {"the administrator on entity 2", admin, "GET", kV1 + "entidade/2", "2", 200, "CAMARA"},
        {"then the user deleting a user", BobToken, "DELETE", kUsersV2 + "?userId=1", "2", 403,
         "Acesso negado: somente administradores podem excluir usuários."},
        {"then the user on its own entity", BobToken, "GET", kV1 + "entidade/2", "2", 200,
         "CAMARA"},
        {"the administrator after the user", admin, "GET", kV1 + "entidade/1", "1", 200,
         "\"entCodigo\":1"},
    };
    for (const TTurn& turn : turns) {
        SCOPED_TRACE(turn.Name);
        client.set_bearer_token_auth(turn.Token);
        const httplib::Headers headers = {
            {"exercicio", "2024"}, {"competencia", "1"}, {"entidade", turn.Entity}};
        httplib::Result res = std::string(turn.Method) == "GET" ? client.Get(turn.Path, headers)
                                                                : client.Delete(turn.Path, headers);
        ASSERT_TRUE(res);
        const TJson body = TJson::parse(res->body, nullptr, false);
        const std::string text = body.is_discarded() ? res->body : body.dump();
        EXPECT_EQ(res->status, turn.Status) << text;
        EXPECT_NE(text.find(turn.Text), std::string::npos) << text;
    }
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM CON_SYS_USERS WHERE USER_ID = 1"), "1");
}

// A save that is refused writes nothing; names that make no login of this system, or that
// another user has in any letter case, are refused on both user resources.
TEST_F(SecurityAccessTest, RefusedUserSavesWriteNothing) {
    const std::string digit = "O nome de usuário 9X é reservado aos servidores do sistema";
    const std::string taken = "Já existe um usuário com o login BOB";
    const std::vector<TCase> cases = {
        {"accented login", "POST", kV1 + "user/", {{"userName", "ÁLVARO"}}, 400,
         "O login ÁLVARO não pode ser usado: use apenas letras sem acento", "1"},
        {"login of a digit", "POST", kV1 + "user/", {{"userName", "9X"}}, 400, digit, "1"},
        {"v2 login of a digit", "POST", kUsersV2,
         {{"userId", 700}, {"userName", "9X"}, {"userDesabilitado", 0}}, 400, digit, "1"},
        {"login of another digit", "POST", kV1 + "user/", {{"userName", "7ABC"}}, 400,
         "O login 7ABC não pode começar com um número", "1"},
        {"the server's own login", "POST", kV1 + "user/", {{"userName", "contabil"}}, 400,
         "O nome de usuário contabil é reservado aos servidores do sistema", "1"},
        {"taken in other letters", "POST", kV1 + "user/", {{"userName", "bob"}}, 400, taken, "1"},
        {"v2 taken", "POST", kUsersV2,
         {{"userId", 701}, {"userName", "Bob"}, {"userDesabilitado", 0}}, 400, taken, "1"},
    };
    Check(Session->Token(), cases);
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM CON_SYS_USERS WHERE UPPER(USER_NAME) IN"
                     " ('9X', '7ABC', 'CONTABIL', 'ÁLVARO') OR USER_ID IN (700, 701)"), "0");
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM CON_SYS_USERS WHERE UPPER(USER_NAME) = 'BOB'"), "1");
}

// Thirty users saved at once all commit with their database rights, and one name sent ten
// times at once (in both letter cases) is stored once, the others refused with the message.
TEST_F(SecurityAccessTest, ConcurrentSavesCommitWholeOrNotAtAll) {
    std::vector<std::future<TReply>> saves;
    for (int i = 0; i < 30; ++i)
        saves.push_back(std::async(std::launch::async, [i] {
            return Send(Session->Token(), "POST", kV1 + "user/",
                        TJson{{"userName", "PARALELO" + std::to_string(i)},
                              {"userPwshash", PasswordHash("senha")},
                              {"userDesabilitado", 0},
                              {"entidades", TJson::array({2})}},
                        "1");
        }));
    std::vector<std::future<TReply>> twins;
    for (int i = 0; i < 10; ++i)
        twins.push_back(std::async(std::launch::async, [i] {
            return Send(Session->Token(), "POST", kV1 + "user/",
                        TJson{{"userName", i % 2 ? "GEMEO" : "gemeo"}, {"userDesabilitado", 0}},
                        "1");
        }));
    for (auto& save : saves) {
        const TReply reply = save.get();
        EXPECT_EQ(reply.Status, 200) << reply.Text;
    }
    int stored = 0;
    for (auto& twin : twins) {
        const TReply reply = twin.get();
        if (reply.Status == 200) {
            ++stored;
        } else {
            EXPECT_EQ(reply.Status, 400);
            EXPECT_NE(reply.Text.find("Já existe um usuário com o login GEMEO"), std::string::npos)
                << reply.Text;
        }
    }
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(Column("SELECT COUNT(*) AS V FROM CON_SYS_USERS WHERE UPPER(USER_NAME) = 'GEMEO'"), "1");
    EXPECT_EQ(Column("SELECT COUNT(DISTINCT USER_ID) AS V FROM CON_SYS_USERS"
                     " WHERE USER_NAME STARTING WITH 'PARALELO'"), "30");
    // Each one logs in and reads with its database login's rights.
    for (int i : {0, 17, 29}) {
        const std::string token = Login("PARALELO" + std::to_string(i), "senha");
        ASSERT_FALSE(token.empty()) << i;
        const TReply own = Send(token, "GET", kV1 + "entidade/2", nullptr, "2");
        EXPECT_EQ(own.Status, 200) << own.Text;
    }
}

// Password recovery answers a known and an unknown address alike (the service here cannot
// even be reached), and logs the unknown one.
TEST(SecurityRecoveryTest, KnownAndUnknownAddressesAreAnsweredAlike) {
    testing_support::TServerProcess server(
        "ShowLogs=1\nHubUrl=http://127.0.0.1:1\nMailServiceUrl=http://127.0.0.1:" +
        std::to_string(test_ports::FreePort()) +
        "/enviar\nRecoveryWebUrl=https://web.exemplo.gov.br/\n");
    ASSERT_TRUE(server.StartListening({{"TORVANE_ADMIN_LOGIN", testing_support::kAdminLogin},
                                       {"TORVANE_ADMIN_PASSWORD", testing_support::kAdminPassword}}))
        << server.Console();
    testing_support::ServerDatabase(server.Home)->ExecuteSql(
        "UPDATE CON_SYS_USERS SET EMAIL = 'admin@prefeitura.gov.br' WHERE USER_ID = 1");
    httplib::Client client("127.0.0.1", server.Port);
    client.set_read_timeout(20, 0);
    std::vector<std::pair<int, std::string>> answers;
    for (const char* email : {"admin@prefeitura.gov.br", "ADMIN@prefeitura.gov.br",
                              "ninguem@prefeitura.gov.br"}) {
        auto res = client.Get(kUsersV2 + "/recoveryPass?server=1&entidade=P&email=" + email);
        ASSERT_TRUE(res) << email;
        answers.emplace_back(res->status, res->body);
    }
    for (const auto& answer : answers) {
        EXPECT_EQ(answer.first, 200) << answer.second;
        EXPECT_EQ(answer.second, answers.front().second);
    }
    EXPECT_TRUE(server.WaitConsole("Nenhum usuário habilitado com o e-mail: ninguem@prefeitura.gov.br"))
        << server.Console();
}

}  // namespace security_access_http_tests

// ============================================================================================
// What a hostile user tries against the data paths of the running server: probing password
// hashes through filters, orderings, column selections and deletes, reading values out of the
// error of a failed save, and binding a Boolean where a number is due.
namespace security_data_tests {

using TJson = nlohmann::ordered_json;

const std::string kUsers = "/api/v2/torvane/contabil/con_sys_users";
const std::string kUsersV1 = "/api/v1/torvane/contabil/user/";
const std::string kNatureza = "/api/v1/torvane/contabil/naturezalei/";

using testing_support::PasswordHash;

// The two users the probes aim at, and their secrets.
const std::string kHashAlvo = PasswordHash("senha do alvo");
const std::string kHashOutro = PasswordHash("senha do outro");
const std::string kPwsAlvo = "pws-do-alvo";

// A first character no hash of the users starts with: a prefix that matches nothing.
std::string OtherPrefix() {
    for (char c : std::string("0123456789abcdef"))
        if (c != kHashAlvo[0] && c != kHashOutro[0])
            return std::string(1, c);
    return "z";
}

class SecurityDataTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        const TJson users = TJson::array(
            {TJson{{"userId", 20}, {"userName", "ALVO"}, {"userDesabilitado", 0},
                   {"userPws", kPwsAlvo}, {"userPwshash", kHashAlvo}, {"email", "alvo@x"}},
             TJson{{"userId", 21}, {"userName", "OUTRO"}, {"userDesabilitado", 0},
                   {"userPws", "pws-do-outro"}, {"userPwshash", kHashOutro}, {"email", "outro@x"}}});
        const TAnswer saved = Send("POST", kUsers, TJson{{"modelArray", users}}.dump());
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        ASSERT_EQ(Send("PUT", kNatureza, TJson{{"codigo", 1}, {"descricao", "Original"}}.dump()).Status,
                  200);
    }

    struct TRawAnswer {
        int Status = 0;
        std::string Text;
        TJson Body;
    };
    static TRawAnswer Raw(const httplib::Result& ARes) {
        EXPECT_TRUE(ARes);
        if (!ARes)
            return {};
        return {ARes->status, ARes->body, TJson::parse(ARes->body, nullptr, false)};
    }
    static TRawAnswer Get(const std::string& APath) { return Raw(Session->Client().Get(APath)); }
    static TAnswer Send(const std::string& AMethod, const std::string& APath,
                        const std::string& ABody) {
        auto client = Session->Client();
        if (AMethod == "PUT")
            return Answer(client.Put(APath, ABody, "application/json"));
        return Answer(client.Post(APath, ABody, "application/json"));
    }
    static std::string Column(const std::string& ASql) {
        return Session->Database()->GetValueFromSql(ASql)["V"].AsString();
    }
    // Every file the server wrote beside its database (logs, audit, console), as one text.
    static std::string WrittenFiles() {
        std::string text;
        const auto& home = Session->Server().Home;
        for (auto it = std::filesystem::recursive_directory_iterator(home);
             it != std::filesystem::recursive_directory_iterator(); ++it) {
            if (it->is_directory() && it->path().filename() == "firebird") {
                it.disable_recursion_pending();
                continue;
            }
            if (!it->is_regular_file() || it->path().filename() == "TORVANE_CONTABIL.FDB")
                continue;
            std::ifstream file(it->path(), std::ios::binary);
            text.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        return text;
    }
};

// Every probe is answered exactly as its reference, the same request without the secret key:
// no filter, order or selection by a password field can tell one hash from another.
TEST_F(SecurityDataTest, PasswordFieldsAreNoFilterOrderOrSelection) {
    const std::string hit = kHashAlvo.substr(0, 2);
    const std::string miss = OtherPrefix();
    struct TProbe {
        const char* Label;
        std::string Probe;
        std::string Reference;
    };
    const TProbe probes[] = {
        {"v2, prefixo que casa", kUsers + "?userPwshash=STARTING_WITH('" + hit + "')", kUsers},
        {"v2, prefixo que não casa", kUsers + "?userPwshash=STARTING_WITH('" + miss + "')", kUsers},
        {"v2, hash inteiro ao lado de um campo",
         kUsers + "?userId=20;21&userPwshash=EQUALS('" + kHashAlvo + "')", kUsers + "?userId=20;21"},
        {"v2, sem caixa e segunda condição",
         kUsers + "?userId=20;21&USERPWSHASH-2=" + miss + "&userpws=EQUALS('x')",
         kUsers + "?userId=20;21"},
        {"v2, ordem pelo hash",
         kUsers + "?userId=20;21&orderBy=userPwshash%20desc,userId%20desc",
         kUsers + "?userId=20;21&orderBy=userId%20desc"},
        {"v2, ordem pela senha", kUsers + "?userId=20;21&orderBy=userPws,userId",
         kUsers + "?userId=20;21&orderBy=userId"},
        {"v2, colunas próprias",
         kUsers + "?userId=20;21&AllowCustomField=1&USER_PWSHASH=STARTING_WITH('" + miss + "')",
         kUsers + "?userId=20;21"},
        {"v2, seleção de colunas",
         kUsers + "?userId=20&%5Br0%5D=userId&%5Br1%5D=userPwshash&%5Br2%5D=userPws",
         kUsers + "?userId=20&%5Br0%5D=userId"},
        {"v1, prefixo que não casa",
         kUsersV1 + "?userName=EQUALS('ALVO')&userPwshash=STARTING_WITH('" + miss + "')",
         kUsersV1 + "?userName=EQUALS('ALVO')"},
        {"v1, colunas próprias",
         kUsersV1 + "?AllowCustomField=1&USER_ID=20&U.USER_PWSHASH=STARTING_WITH('" + miss + "')",
         kUsersV1 + "?AllowCustomField=1&USER_ID=20"},
        {"v1, ordem pelo hash",
         kUsersV1 + "?userName=CONTAINING('O')&orderBy=userPwshash,userId",
         kUsersV1 + "?userName=CONTAINING('O')&orderBy=userId"},
        {"v1, seleção de colunas",
         kUsersV1 + "?userName=EQUALS('ALVO')&%5Br0%5D=userName&%5Br1%5D=userPwshash",
         kUsersV1 + "?userName=EQUALS('ALVO')&%5Br0%5D=userName"},
    };
    for (const TProbe& p : probes) {
        SCOPED_TRACE(p.Label);
        const TRawAnswer probe = Get(p.Probe);
        const TRawAnswer reference = Get(p.Reference);
        ASSERT_EQ(reference.Status, 200) << reference.Text;
        EXPECT_FALSE(reference.Body["data"].empty()) << reference.Text;
        EXPECT_EQ(probe.Status, 200) << probe.Text;
        EXPECT_EQ(probe.Body["data"], reference.Body["data"]) << probe.Text;
        for (const std::string& secret : {kHashAlvo, kHashOutro, kPwsAlvo, std::string("userPws")})
            EXPECT_EQ(probe.Text.find(secret), std::string::npos) << secret << " " << probe.Text;
    }
    // The detail of one user and the answer of a save carry no password either.
    const TJson save = {{"userId", 20}, {"userName", "ALVO"}, {"userDesabilitado", 0},
                        {"email", "alvo@y"}};
    for (const TRawAnswer& answer :
         {Get(kUsersV1 + "20"),
          Raw(Session->Client().Post(kUsers, save.dump(), "application/json"))}) {
        EXPECT_EQ(answer.Status, 200) << answer.Text;
        EXPECT_NE(answer.Text.find("alvo@"), std::string::npos) << answer.Text;
        EXPECT_EQ(answer.Text.find(kHashAlvo), std::string::npos) << answer.Text;
        EXPECT_EQ(answer.Text.find("userPws"), std::string::npos) << answer.Text;
    }
}

// A delete chooses its rows by fields a request may name; a password names none.
TEST_F(SecurityDataTest, APasswordFieldChoosesNoRowToDelete) {
    for (const std::string& query : {"?userPwshash=" + kHashAlvo, "?userPws=" + kPwsAlvo,
                                    "?AllowCustomField=1&USER_PWSHASH=" + kHashAlvo}) {
        const TAnswer refused = Answer(Session->Client().Delete(kUsers + query));
        EXPECT_EQ(refused.Status, 400) << query;
        EXPECT_EQ(refused.Body["data"], "Informe um registro para exclusão.") << query;
        EXPECT_EQ(refused.Body["error"], "Falha ao excluir o registro.") << query;
    }
    EXPECT_EQ(Column("SELECT COUNT(*) V FROM CON_SYS_USERS WHERE USER_ID IN (20, 21)"), "2");
}

// A failed save is answered in words that name the field and its limit: never the statement,
// never a value, and neither reaches a log.
TEST_F(SecurityDataTest, AFailedSaveShowsNoStatementAndNoValue) {
    const std::string secret = "SECRETHASH" + PasswordHash("falha");
    const std::string tooLong(30, 'S');  // USER_STATUS holds 20
    const TJson record = {{"userId", 2},       {"userName", "BOB"},     {"userDesabilitado", 0},
                          {"userPwshash", secret}, {"userPws", secret}, {"userStatus", tooLong}};
    struct TCase {
        const char* Label;
        std::string Path;
        TJson Body;
    };
    const TCase cases[] = {
        {"v2, um registro", kUsers, record},
        {"v2, lote", kUsers, TJson{{"modelArray", TJson::array({record})}}},
        {"v1", kUsersV1,
         TJson{{"userName", "BOB"}, {"userPwshash", secret}, {"userStatus", tooLong}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Label);
        const httplib::Result res =
            Session->Client().Post(c.Path, c.Body.dump(), "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400) << res->body;
        // The field and its limit in pt-BR, not the engine's "string right truncation".
        EXPECT_NE(res->body.find("excede o tamanho permitido: o limite é de 20 caracteres."),
                  std::string::npos)
            << res->body;
        for (const std::string& leaked : {secret, std::string("BOB"), tooLong,
                                          std::string("INSERT"), std::string("VALUES")})
            EXPECT_EQ(res->body.find(leaked), std::string::npos) << leaked << " " << res->body;
    }
    EXPECT_EQ(Column("SELECT COUNT(*) V FROM CON_SYS_USERS WHERE USER_NAME = 'BOB'"), "0");
    EXPECT_NE(Session->Server().Console().find("string right truncation"), std::string::npos)
        << "the failure is logged";
    EXPECT_EQ(WrittenFiles().find(secret), std::string::npos);
}

// true is no 1: a Boolean where a number is due is refused, and no record is written.
TEST_F(SecurityDataTest, ABooleanIsNoNumber) {
    const std::string refusedCode =
        "Valor inválido para o campo codigo: true é um valor lógico, era esperado um número.";
    struct TCase {
        const char* Method;
        std::string Path;
        TJson Body;
        int Status;
        std::string Error;  // the envelope's "error"
    };
    const TCase cases[] = {
        {"POST", kNatureza, TJson{{"codigo", true}, {"descricao", "SOBRESCRITA"}}, 400, refusedCode},
        {"PUT", kNatureza, TJson{{"codigo", true}, {"descricao", "SOBRESCRITA"}}, 400, refusedCode},
        {"POST", kUsers, TJson{{"userId", true}, {"userName", "SOBRESCRITA"}, {"userDesabilitado", 0}},
         400, "Valor inválido para o campo userId: true é um valor lógico, era esperado um número."},
        {"POST", kUsers,
         TJson{{"modelArray",
                TJson::array({TJson{{"userId", 20}, {"userName", "SOBRESCRITA"},
                                    {"userDesabilitado", false}}})}},
         400,
         "Valor inválido para o campo userDesabilitado: false é um valor lógico, era esperado um "
         "número."},
        // Digits in a text stay a number, as the front-end sends them.
        {"POST", kNatureza, TJson{{"codigo", "31"}, {"descricao", "Código em texto"}}, 200, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Body.dump());
        const TAnswer answer = Send(c.Method, c.Path, c.Body.dump());
        EXPECT_EQ(answer.Status, c.Status) << answer.Body.dump();
        if (c.Status == 200) {
            EXPECT_EQ(answer.Body["data"]["codigo"], 31) << answer.Body.dump();
            continue;
        }
        EXPECT_EQ(answer.Body["status"], false);
        // A batch names the failing item in "error" and puts the message in "data".
        const std::string text = answer.Body.dump();
        EXPECT_NE(text.find(c.Error), std::string::npos) << text;
    }
    EXPECT_EQ(Column("SELECT DESCRICAO V FROM TI_NATUREZA_LEI WHERE CODIGO = 1"), "Original");
    EXPECT_EQ(Column("SELECT COUNT(*) V FROM TI_NATUREZA_LEI WHERE DESCRICAO = 'SOBRESCRITA'"), "0");
    EXPECT_EQ(Column("SELECT COUNT(*) V FROM CON_SYS_USERS WHERE USER_NAME = 'SOBRESCRITA'"), "0");
}

}  // namespace security_data_tests
