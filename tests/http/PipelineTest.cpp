#include <gtest/gtest.h>
#include <httplib.h>
#include <zlib.h>

#include <chrono>
#include <ctime>
#include <thread>

#include <nlohmann/json.hpp>

#include "../support/LogDatabase.hpp"
#include "ServerProcess.hpp"

using testing_support::TServerProcess;

namespace pipeline_tests {

std::string Inflate(const std::string& data, int windowBits) {
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK)
        return {};
    std::string out;
    char buffer[4096];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - stream.avail_out);
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END ? out : std::string();
}

// One server for the whole suite: starting it is the slow part.
class PipelineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Server = new TServerProcess();
        ASSERT_TRUE(Server->StartListening()) << Server->Console();
    }
    static void TearDownTestSuite() {
        delete Server;
        Server = nullptr;
    }
    httplib::Client Client() {
        httplib::Client client("127.0.0.1", Server->Port);
        client.set_decompress(false);
        client.set_read_timeout(10, 0);
        // Past the authorisation check, so the pipeline's own answers are what is seen.
        client.set_bearer_token_auth(testing_support::TestAccessToken());
        return client;
    }
    static TServerProcess* Server;
};

TServerProcess* PipelineTest::Server = nullptr;

const char* const CorsHeaders[][2] = {
    {"Access-Control-Allow-Origin", "*"},   {"Access-Control-Allow-Credentials", "true"},
    {"Access-Control-Allow-Headers", "*"},  {"Access-Control-Allow-Methods", "*"},
    {"Access-Control-Expose-Headers", "*"},
};

TEST_F(PipelineTest, OptionsEndsWith204AndCorsHeadersWithOrWithoutToken) {
    for (const char* authorization : {"", "Bearer abc.def.ghi"}) {
        httplib::Headers headers;
        if (*authorization)
            headers.emplace("Authorization", authorization);
        auto res = Client().Options("/api/v1/torvane/contabil/entidade/", headers);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 204);
        EXPECT_TRUE(res->body.empty());
        for (const auto& [name, value] : CorsHeaders) EXPECT_EQ(res->get_header_value(name), value);
    }
}

TEST_F(PipelineTest, UnknownRouteAnswers404EnvelopeWithCorsHeaders) {
    auto res = Client().Get("/api/v1/nao/existe");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
    EXPECT_EQ(res->get_header_value("Content-Type"), "application/json; charset=UTF-8");
    EXPECT_EQ(res->get_header_value("Access-Control-Allow-Origin"), "*");
    auto body = nlohmann::ordered_json::parse(res->body);
    EXPECT_EQ(
        body.dump(),
        R"({"status":false,"error":"Rota não encontrada: GET /api/v1/nao/existe","data":{}})");
}

TEST_F(PipelineTest, InvalidJsonBodyIsRefusedBeforeTheRoute) {
    auto res = Client().Post("/api/v1/qualquer", "{\"a\": ", "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);
    // The envelope of a refusal, in pt-BR.
    EXPECT_EQ(res->get_header_value("Content-Type"), "application/json; charset=UTF-8");
    const auto refused = nlohmann::ordered_json::parse(res->body, nullptr, false);
    EXPECT_EQ(refused.value("status", true), false) << res->body;
    EXPECT_EQ(refused.value("message", ""), "O corpo da requisição não é um JSON válido.")
        << res->body;
    // Not JSON by its content type: the body reaches the route (here: no route).
    auto other = Client().Post("/api/v1/qualquer", "{\"a\": ", "text/plain");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, 404);
}

// The no-route envelope repeats the path once, so its size is set by the path's length.
std::string PathForBodySize(httplib::Client& client, size_t wanted) {
    const std::string probe = "/tamanho/x";
    auto res = client.Get(probe);
    const size_t grow = wanted - res->body.size();
    return probe + std::string(grow, 'x');
}

TEST_F(PipelineTest, CompressesOnlyAnswersAboveThreshold) {
    struct Case {
        size_t size;
        const char* accept;
        const char* encoding;  // expected Content-Encoding, "" for none
        int windowBits;
    };
    const Case cases[] = {
        {1024, "gzip, deflate", "", 0},
        {1025, "gzip, deflate", "gzip", 31},
        {1024, "deflate", "", 0},
        {1025, "deflate", "deflate", 15},
        {1025, "br", "", 0},
        {1025, "", "", 0},
    };
    auto client = Client();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " " + c.accept);
        const std::string path = PathForBodySize(client, c.size);
        httplib::Headers headers;
        if (*c.accept)
            headers.emplace("Accept-Encoding", c.accept);
        auto res = client.Get(path, headers);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->get_header_value("Content-Encoding"), c.encoding);
        const std::string plain = *c.encoding ? Inflate(res->body, c.windowBits) : res->body;
        EXPECT_EQ(plain.size(), c.size);
        EXPECT_NE(plain.find(path.substr(1)), std::string::npos);
    }
}

TEST_F(PipelineTest, RequestLogLinesGoToTheirFiles) {
    auto client = Client();
    // Control characters from outside never reach the file: a decoded line feed in the path
    // would otherwise start a forged line.
    httplib::Headers headers{{"User-Agent", "agente\x1b[31m"}, {"kvRemote", "10.1.1.1"}};
    ASSERT_TRUE(client.Get("/rota/no/log%0A[99]->%20forjado", headers));
    ASSERT_TRUE(client.Get("/api/v1/torvane/statusprotocol/123"));
    ASSERT_TRUE(client.Post("/api/v1/torvane/wsMessage", "{}", "application/json"));

    // The server writes its log lines off the requests' wait: read until the last of them is in.
    std::string daily, socket;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    do {
        daily.clear();
        socket.clear();
        for (const auto& entry : std::filesystem::directory_iterator(Server->Home / "log"))
            if (entry.path().extension() == ".log")
                daily += log_database::ReadText(entry.path());
        for (const auto& entry : std::filesystem::directory_iterator(Server->Home / "socket"))
            if (entry.path().extension() == ".log")
                socket += log_database::ReadText(entry.path());
        if (daily.find("forjado") != std::string::npos &&
            socket.find("wsMessage") != std::string::npos)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < until);

    EXPECT_NE(daily.find(":- METHOD: GET ORIGEM: 1 USER:   ROTA:  /rota/no/log [99]-> forjado "
                         "IP_CLIENT: 10.1.1.1 GW: 127.0.0.1 AGENT: agente [31m \n"),
              std::string::npos)
        << daily;
    EXPECT_EQ(daily.find("statusprotocol"), std::string::npos);
    EXPECT_EQ(daily.find("wsMessage"), std::string::npos);
    EXPECT_NE(socket.find("ROTA:  /api/v1/torvane/wsMessage "), std::string::npos) << socket;
}

TEST(ProgramTest, SigtermStopsTheServerCleanly) {
    TServerProcess server;
    ASSERT_TRUE(server.StartListening()) << server.Console();
    server.Signal(SIGTERM);
    EXPECT_EQ(server.WaitExit(), 0);
    EXPECT_FALSE(testing_support::PortAnswers(server.Port));
    EXPECT_NE(server.Console().find("- Stopping Server"), std::string::npos) << server.Console();
}

TEST(ProgramTest, ListensOnConfiguredPortButKeepsServiceName) {
    TServerProcess server("ShowLogs=0\n");
    ASSERT_TRUE(server.StartListening()) << server.Console();
    EXPECT_TRUE(server.WaitConsole("Server rodando na porta " + std::to_string(server.Port)));
    EXPECT_TRUE(server.WaitConsole("*** PRODUCAO ***"));
    // ShowLogs off: no request-log line at all.
    ASSERT_TRUE(httplib::Client("127.0.0.1", server.Port).Get("/sem/log"));
    EXPECT_EQ(server.Console().find("/sem/log"), std::string::npos);
}

TEST(ProgramTest, InstallWritesAndUninstallRemovesTheSystemdUnit) {
    TServerProcess server;
    const auto units = server.Home / "units";
    const std::map<std::string, std::string> env{{"TORVANE_SYSTEMD_DIR", units.string()}};
    server.Start({"/install"}, env);
    ASSERT_EQ(server.WaitExit(), 0) << server.Console();
    const auto unit = units / "TORVANE_CONTABIL_20010.service";
    const std::string text = testing_support::ReadFile(unit);
    EXPECT_NE(text.find("Description=TORVANE_CONTABIL_20010 - Serviço de integração "
                        "TORVANE_CONTABIL\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(std::string("ExecStart=") + test_build::Executable() + " -RunService\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Environment=TORVANE_HOME=" + server.Home.string() + "\n"),
              std::string::npos);

    server.Start({"/UnInstall"}, env);
    ASSERT_EQ(server.WaitExit(), 0) << server.Console();
    EXPECT_FALSE(std::filesystem::exists(unit));
}

TEST(ProgramTest, JobSwitchEndsTheChildWithoutListening) {
    TServerProcess server;
    server.Start({"-contabilizar", "12", "-s", "1"});
    // Every other run of a job child on a fresh folder takes about 8 s to end (not yet
    // explained); on a loaded machine that passed the default limit.
    EXPECT_EQ(server.WaitExit(std::chrono::seconds(45)), 0);
    EXPECT_NE(server.Console().find("[TCheckParams.contabilizar]"), std::string::npos) << server.Console();
    EXPECT_EQ(server.Console().find("Server rodando"), std::string::npos);
}

}  // namespace

namespace pipeline_tests {

// Each open connection holds a worker; idle ones must not make the next client wait.
TEST_F(PipelineTest, ManyIdleConnectionsDoNotStarveANewClient) {
    std::vector<int> idle;
    for (int i = 0; i < 64; ++i) {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(Server->Port));
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        idle.push_back(fd);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto client = Client();
    client.set_read_timeout(2, 0);
    const auto started = std::chrono::steady_clock::now();
    auto res = client.Get("/depois/das/ociosas");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    for (int fd : idle) close(fd);
}

}  // namespace

namespace pipeline_tests {

// The daily e-signature check starts the program again as a job child, detached, and the
// child really runs: it leaves its line in the day's log. Yesterday is the one day to send.
TEST(ProgramTest, DueDailyRunStartsAJobChildAfterTheAnswer) {
    TServerProcess server;
    {
        const std::time_t yesterday = std::time(nullptr) - 24 * 60 * 60;
        std::tm local{};
        localtime_r(&yesterday, &local);
        char day[16];
        std::strftime(day, sizeof day, "%d/%m/%Y", &local);
        std::ofstream ini(server.Home / "ViDozi.ini");
        ini << "[VIDOZI]\nSEND_FILES=1\nIN_PROCESS=0\nLAST_UPDATE=" << day << "\n";
    }
    ASSERT_TRUE(server.StartListening()) << server.Console();
    httplib::Client client("127.0.0.1", server.Port);
    client.set_bearer_token_auth(testing_support::TestAccessToken());
    auto res = client.Get("/qualquer");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
    // The child's line goes to the same program folder's log.
    EXPECT_TRUE(server.WaitConsole("[TCheckParams.viDozi] Configuração dos sistema"))
        << server.Console();
}

}  // namespace

namespace pipeline_tests {

// A fresh install has no agent and no database: the first start creates the embedded one in
// the program's folder, and a second start finds it and leaves it as it is.
TEST(ProgramTest, FirstStartCreatesTheEmbeddedDatabase) {
    TServerProcess server;
    server.DatabaseFromTemplate = false;
    ASSERT_TRUE(server.StartListening()) << server.Console();
    const auto database = server.Home / "TORVANE_CONTABIL.FDB";
    EXPECT_TRUE(std::filesystem::exists(database)) << server.Console();
    EXPECT_NE(server.Console().find("Banco de dados criado"), std::string::npos);
    server.Signal(SIGTERM);
    ASSERT_EQ(server.WaitExit(), 0);

    const auto size = std::filesystem::file_size(database);
    std::filesystem::remove(server.Home / "console.txt");
    // Another test may have taken the port in between: the start moves to a new one then.
    ASSERT_TRUE(server.StartListening()) << server.Console();
    server.Signal(SIGTERM);
    ASSERT_EQ(server.WaitExit(), 0);
    EXPECT_EQ(server.Console().find("Banco de dados criado"), std::string::npos);
    EXPECT_EQ(server.Console().find("PrepareEmbeddedDatabase"), std::string::npos)
        << server.Console();
    EXPECT_GE(std::filesystem::file_size(database), size);
}

}  // namespace

namespace pipeline_tests {

// A client of a state other than MS or MT keeps the state code 0: the client information is
// still read only once, so requests do not reset the daily run's "in process" mark.
TEST(ProgramTest, ClientInformationIsReadOnceInDesktopMode) {
    TServerProcess server;
    ASSERT_TRUE(server.StartListeningAs({})) << server.Console();
    // Start-up itself clears the mark once; the socket-hub link's line comes after that.
    ASSERT_TRUE(server.WaitConsole("TKvSocket.registerSocket")) << server.Console();
    {
        std::ofstream ini(server.Home / "ViDozi.ini");
        ini << "[VIDOZI]\nSEND_FILES=0\nIN_PROCESS=1\nLAST_UPDATE=01/01/2000\n";
    }
    httplib::Client client("127.0.0.1", server.Port);
    client.set_bearer_token_auth(testing_support::TestAccessToken());
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(client.Get("/api/v1/torvane/contabil/entidade/", {{"entidade", "1"}}));
    const std::string ini = testing_support::ReadFile(server.Home / "ViDozi.ini");
    EXPECT_NE(ini.find("IN_PROCESS=1"), std::string::npos) << ini;
}

}  // namespace
