// The start of the real executable when it is killed, when its database file is gone and when
// its port is taken: what it leaves in the program folder and its exit code.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/statvfs.h>
#include <fcntl.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "../support/TestDatabase.hpp"
#include "ServerProcess.hpp"
#include "Session.hpp"

namespace security_startup_tests {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::TServerProcess;

const std::map<std::string, std::string> kAdminEnvironment{
    {"TORVANE_ADMIN_LOGIN", testing_support::kAdminLogin},
    {"TORVANE_ADMIN_PASSWORD", testing_support::kAdminPassword}};

fs::path DatabaseOf(const TServerProcess& AServer) {
    return AServer.Home / "TORVANE_CONTABIL.FDB";
}
fs::path Beside(const TServerProcess& AServer, const char* ASuffix) {
    return DatabaseOf(AServer).string() + ASuffix;
}

// What the seed left: entity 1, client row 1, the administrator linked to entity 1; and the
// forced-writes mode.
struct TSeedState {
    int64_t Entity = 0, Client = 0, Admin = 0, ForcedWrites = 0;
};

TSeedState SeedOf(const TServerProcess& AServer) {
    auto db = TDatabase::Create(testing_support::EmbeddedDatabaseParams(DatabaseOf(AServer)));
    const auto count = [&](const std::string& AFrom) {
        return db->GetValueFromSql("SELECT COUNT(*) QTD FROM " + AFrom).at("QTD").AsInteger();
    };
    TSeedState state;
    state.Entity = count("CON_ENTIDADE WHERE ENT_CODIGO = 1");
    state.Client = count("INFO_CLIENTE WHERE ID = 1");
    state.Admin = count(
        "CON_SYS_USERS U JOIN CON_GRUPOUSUARIO G ON G.GRU_CODIGO = U.GRU_CODIGO "
        "JOIN CON_USUARIO_ENTIDADE L ON L.COD_USUARIO = U.USER_ID AND L.ENT_CODIGO = 1 "
        "WHERE U.USER_NAME = 'ADMIN' AND G.GRU_NOME = 'ADMINISTRADOR'");
    state.ForcedWrites = db->GetValueFromSql("SELECT MON$FORCED_WRITES FW FROM MON$DATABASE")
                             .at("FW")
                             .AsInteger();
    return state;
}

int LoginStatus(const TServerProcess& AServer) {
    httplib::Client client("127.0.0.1", AServer.Port);
    client.set_read_timeout(10, 0);
    auto res = client.Get("/api/v1/torvane/auth",
                          {{"Authorization", testing_support::BasicHeader(
                                                 testing_support::kAdminLogin,
                                                 testing_support::kAdminPassword)}});
    return res ? res->status : 0;
}

// A start that completes: it listens, the administrator logs in, SIGTERM ends it with 0.
void ExpectServingStart(TServerProcess& AServer) {
    ASSERT_TRUE(AServer.StartListening(kAdminEnvironment)) << AServer.Console();
    EXPECT_EQ(LoginStatus(AServer), 201) << AServer.Console();
    AServer.Signal(SIGTERM);
    ASSERT_EQ(AServer.WaitExit(), 0) << AServer.Console();
}

class StartupTest : public ::testing::Test {
protected:
    // Firebird keeps the shared memory of every embedded process of the machine (lock tables,
    // user mapping) in one folder, guarded by mutexes a killed process can leave taken: the
    // servers these tests kill, and the test itself, use a folder of their own (FIREBIRD_LOCK,
    // inherited by the children), so a kill never stalls another program's databases. The
    // tests open a server's database only once that server has ended, on the engine root of
    // the test executable (SuperClassic, as the server's).
    static void SetUpTestSuite() {
        LockFolder() = fs::temp_directory_path() /
                       ("torvane-startup-fblock-" + std::to_string(getpid()));
        fs::create_directories(LockFolder());
        setenv("FIREBIRD_LOCK", LockFolder().c_str(), 1);
        test_database::PrepareEnvironment();
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        fs::remove_all(LockFolder(), ec);
    }
    static fs::path& LockFolder() {
        static fs::path folder;
        return folder;
    }
};

// A first start killed at any moment, while the database is built, just after it takes its
// name or after it is complete, leaves a database under its name only with the whole schema and
// forced writes on, and its first rows all there or none of them; the next start finishes.
//
// What the kills are timed against is the start's own progress, never a fixed time: a file is
// waited for as long as the server runs (it ends itself past its start limit), so a machine on
// which the schema takes minutes waits for it as one on which it takes seconds. The servers of a
// case keep the engine's shared memory in a folder of their own: a server killed inside the
// engine may leave one of its mutexes taken, which stalls the next process only while another
// process keeps that memory open, as this one would, having the engine loaded since its first
// look at a database. This process reads their database only once they have ended, on its own
// folder.
TEST_F(StartupTest, KilledFirstStartIsFinishedByTheNextStart) {
    struct Case {
        const char* waitFor;  // the file whose appearance starts the delay; "" for the start
        std::chrono::milliseconds delay;
    };
    const Case cases[] = {
        {"", 30ms},       {"", 250ms}, {".novo", 0ms},   {".novo", 100ms},
        {".novo", 400ms}, {"FDB", 0ms}, {".criado", 0ms},
    };
    // Longer than the start limit after which a stalled start ends itself (120 s).
    const auto startLimit = 150s;
    int caseNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.waitFor) + " + " + std::to_string(c.delay.count()) + " ms");
        const fs::path lock = LockFolder() / ("servidores-" + std::to_string(++caseNumber));
        fs::create_directories(lock);
        std::map<std::string, std::string> environment = kAdminEnvironment;
        environment["FIREBIRD_LOCK"] = lock.string();
        TServerProcess server;
        server.Start({"-RunService"}, environment);
        const std::string wait = c.waitFor;
        if (!wait.empty()) {
            const fs::path file = wait == "FDB" ? DatabaseOf(server) : Beside(server, c.waitFor);
            const auto until = std::chrono::steady_clock::now() + startLimit;
            int status = 0;
            bool ended = false;
            while (!fs::exists(file) && !ended && std::chrono::steady_clock::now() < until) {
                ended = waitpid(server.Pid, &status, WNOHANG) == server.Pid;
                std::this_thread::sleep_for(1ms);
            }
            if (ended)
                server.Pid = -1;
            ASSERT_TRUE(fs::exists(file)) << (ended ? "o servidor terminou antes\n" : "")
                                          << server.Console();
        }
        std::this_thread::sleep_for(c.delay);
        server.Signal(SIGKILL);
        // A process inside a synchronous write ends once the write returns, which a busy disk
        // may take long to do.
        ASSERT_EQ(server.WaitExit(60s), 128 + SIGKILL);

        if (fs::exists(DatabaseOf(server))) {
            const TSeedState killed = SeedOf(server);
            EXPECT_EQ(killed.ForcedWrites, 1);
            EXPECT_TRUE(killed.Entity == killed.Client && killed.Client == killed.Admin &&
                        killed.Entity <= 1)
                << killed.Entity << " " << killed.Client << " " << killed.Admin;
            if (fs::exists(Beside(server, ".criado"))) {
                EXPECT_EQ(killed.Admin, 1);
            }
        }

        // The next start serves: it listens, the administrator logs in, SIGTERM ends it with 0.
        ASSERT_TRUE(server.StartListening(environment, startLimit)) << server.Console();
        httplib::Client client("127.0.0.1", server.Port);
        client.set_read_timeout(60, 0);
        const auto login = client.Get(
            "/api/v1/torvane/auth",
            {{"Authorization", testing_support::BasicHeader(testing_support::kAdminLogin,
                                                            testing_support::kAdminPassword)}});
        EXPECT_EQ(login ? login->status : 0, 201) << server.Console();
        server.Signal(SIGTERM);
        ASSERT_EQ(server.WaitExit(30s), 0) << server.Console();
        const TSeedState finished = SeedOf(server);
        EXPECT_EQ(finished.Entity, 1);
        EXPECT_EQ(finished.Client, 1);
        EXPECT_EQ(finished.Admin, 1);
        EXPECT_EQ(finished.ForcedWrites, 1);
        EXPECT_TRUE(fs::exists(Beside(server, ".criado")));
        EXPECT_FALSE(fs::exists(Beside(server, ".novo")));
    }
}

// A database under its name with no schema and forced writes off (what a start of an earlier
// version killed while the schema went in left) is completed and gets forced writes back on.
TEST_F(StartupTest, DatabaseWithoutItsSchemaIsCompleted) {
    TServerProcess server;
    const TConnectionParams params = testing_support::EmbeddedDatabaseParams(DatabaseOf(server));
    TDatabase::CreateDatabase(params,
                              "PAGE_SIZE 8192 DEFAULT CHARACTER SET ISO8859_1 COLLATION PT_BR");
    // gfix runs on the test executable's engine root, as the test's own attachments do.
    const std::string database = params.Database;
    std::vector<char*> argv{const_cast<char*>("gfix"), const_cast<char*>("-write"),
                            const_cast<char*>("async"), const_cast<char*>("-user"),
                            const_cast<char*>("SYSDBA"), const_cast<char*>(database.c_str()),
                            nullptr};
    pid_t gfix = 0;
    ASSERT_EQ(posix_spawnp(&gfix, "gfix", nullptr, nullptr, argv.data(), environ), 0);
    int status = 0;
    waitpid(gfix, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(TDatabase::Create(params)
                  ->GetValueFromSql("SELECT MON$FORCED_WRITES FW FROM MON$DATABASE")
                  .at("FW")
                  .AsInteger(),
              0);

    ExpectServingStart(server);
    EXPECT_NE(server.Console().find("Gravação forçada (forced writes) religada"),
              std::string::npos)
        << server.Console();
    const TSeedState finished = SeedOf(server);
    EXPECT_EQ(finished.Admin, 1);
    EXPECT_EQ(finished.ForcedWrites, 1);
    EXPECT_TRUE(fs::exists(Beside(server, ".criado")));
}

// A database file deleted under a running server is not made again empty: the start refuses
// with a message and code 1, creates nothing, and serves again once the file is restored; only
// without the mark does a new database begin.
TEST_F(StartupTest, DeletedDatabaseIsNotCreatedAgainEmpty) {
    TServerProcess server;
    ExpectServingStart(server);
    ASSERT_TRUE(fs::exists(Beside(server, ".criado")));
    const fs::path backup = server.Home / "copia.fdb";
    fs::copy_file(DatabaseOf(server), backup);

    ASSERT_TRUE(server.StartListening()) << server.Console();
    fs::remove(DatabaseOf(server));
    server.Signal(SIGTERM);
    ASSERT_EQ(server.WaitExit(), 0) << server.Console();

    server.Start({"-RunService"});
    EXPECT_EQ(server.WaitExit(std::chrono::seconds(45)), 1) << server.Console();
    EXPECT_NE(server.Console().find("não existe, mas já foi criado e preparado nesta pasta"),
              std::string::npos)
        << server.Console();
    EXPECT_NE(server.Console().find("Restaure o arquivo do banco"), std::string::npos);
    EXPECT_FALSE(fs::exists(DatabaseOf(server)));
    EXPECT_FALSE(fs::exists(Beside(server, ".novo")));
    EXPECT_FALSE(testing_support::PortAnswers(server.Port));

    // Restored: the same administrator logs in, nothing is created.
    fs::copy_file(backup, DatabaseOf(server));
    ExpectServingStart(server);
    EXPECT_EQ(server.Console().find("Banco de dados criado"), std::string::npos);

    // Without the mark a missing database is a new start.
    fs::remove(DatabaseOf(server));
    fs::remove(Beside(server, ".criado"));
    ExpectServingStart(server);
    EXPECT_NE(server.Console().find("Banco de dados criado"), std::string::npos);
}

// A second server on a port already taken ends with code 1 and the listener's line, as the
// service and as the desktop program without a terminal; the first one keeps serving.
TEST_F(StartupTest, BusyPortEndsTheServerWithAFailure) {
    TServerProcess first;
    ASSERT_TRUE(first.StartListening(kAdminEnvironment)) << first.Console();
    const std::vector<std::string> roles[] = {{"-RunService"}, {}};
    for (const auto& role : roles) {
        SCOPED_TRACE(role.empty() ? "desktop" : role[0]);
        TServerProcess second;
        second.Port = first.Port;
        std::ofstream(second.Home / "Vuvivova.ini")
            << "[TORVANE_CONTABIL]\nport=" << first.Port
            << "\nAccessTokenKey=test-access-key\nRefreshTokenKey=test-refresh-key\n";
        second.Start(role, {{"TERM", "dumb"}});
        EXPECT_EQ(second.WaitExit(std::chrono::seconds(45)), 1) << second.Console();
        EXPECT_NE(second.Console().find("[Tserver.StartSever] Não foi possível abrir a porta " +
                                        std::to_string(first.Port)),
                  std::string::npos)
            << second.Console();
        EXPECT_EQ(second.Console().find("Server rodando"), std::string::npos);
        EXPECT_EQ(LoginStatus(first), 201);
    }
}

// Settings the server cannot serve with stop the start with code 1 and a line that names the
// file and what is wrong, before any database is opened; a file that is not there too.
TEST_F(StartupTest, SettingsThatCannotServeStopTheStart) {
    const std::string keys = "AccessTokenKey=test-access-key\nRefreshTokenKey=test-refresh-key\n";
    std::string garbage = "\x7f" "ELF";
    for (int i = 0; i < 512; ++i) garbage += static_cast<char>((i * 151 + 7) % 256);
    const struct {
        const char* Label;
        std::string Content;
        std::string Says;
    } cases[] = {
        {"binary", garbage, "não é uma linha de configuração"},
        {"no section", "port=21000\n" + keys, "não tem a seção [TORVANE_CONTABIL]"},
        {"port past 65535", "[TORVANE_CONTABIL]\nport=70000\n" + keys,
         "port=70000 não é uma porta válida (de 1 a 65535)."},
        {"port not a number", "[TORVANE_CONTABIL]\nport=21000x\n" + keys,
         "port=21000x não é uma porta válida"},
        {"empty access key", "[TORVANE_CONTABIL]\nAccessTokenKey=\nRefreshTokenKey=r\n",
         "a chave AccessTokenKey está vazia. Remova a linha e execute tools/setup.sh"},
        {"blank refresh key", "[TORVANE_CONTABIL]\nAccessTokenKey=a\nRefreshTokenKey=  \n",
         "a chave RefreshTokenKey está vazia."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        TServerProcess server;
        std::ofstream(server.Home / "Vuvivova.ini", std::ios::binary | std::ios::trunc) << c.Content;
        server.Start({"-RunService"});
        EXPECT_EQ(server.WaitExit(std::chrono::seconds(45)), 1) << server.Console();
        const std::string console = server.Console();
        EXPECT_NE(console.find("[Tserver.initialize:] Configuração inválida em " +
                               (server.Home / "Vuvivova.ini").string()),
                  std::string::npos)
            << console;
        EXPECT_NE(console.find(c.Says), std::string::npos) << console;
        EXPECT_EQ(console.find("Server rodando"), std::string::npos) << console;
        EXPECT_FALSE(fs::exists(DatabaseOf(server))) << "a start that refuses opens nothing";
    }
    // Without the file there are no token-signing keys, and no login could be accepted: the
    // start is refused the same way, saying how to make the file.
    TServerProcess server;
    fs::remove(server.Home / "Vuvivova.ini");
    server.Start({"-RunService"});
    EXPECT_EQ(server.WaitExit(std::chrono::seconds(45)), 1) << server.Console();
    const std::string console = server.Console();
    EXPECT_NE(console.find("[Tserver.initialize:] Configuração inválida em " +
                           (server.Home / "Vuvivova.ini").string() +
                           ": o arquivo não existe, e sem ele o servidor não tem as chaves de "
                           "assinatura de tokens (nenhum login seria aceito). Execute "
                           "tools/setup.sh, que escreve o arquivo com as chaves AccessTokenKey e "
                           "RefreshTokenKey."),
              std::string::npos)
        << console;
    EXPECT_EQ(console.find("Server rodando"), std::string::npos) << console;
    EXPECT_FALSE(fs::exists(DatabaseOf(server))) << "a start that refuses opens nothing";
}

// One server serves a program folder: a second start on a folder another running server serves
// ends with code 1 and says which process serves it, before it touches the folder's databases
// or port; the first goes on serving, and once it stops the folder can be served again.
TEST_F(StartupTest, ASecondServerOnTheSameFolderEnds) {
    TServerProcess first;
    ASSERT_TRUE(first.StartListening(kAdminEnvironment)) << first.Console();
    const std::vector<std::string> roles[] = {{"-RunService"}, {}};
    for (const auto& role : roles) {
        SCOPED_TRACE(role.empty() ? "desktop" : role[0]);
        TServerProcess second;
        second.Start(role, {{"TORVANE_HOME", first.Home.string()}, {"TERM", "dumb"}});
        EXPECT_EQ(second.WaitExit(std::chrono::seconds(45)), 1) << second.Console();
        EXPECT_NE(second.Console().find("O servidor não será iniciado: outro servidor (processo " +
                                        std::to_string(first.Pid) + ") já atende a pasta " +
                                        first.Home.string()),
                  std::string::npos)
            << second.Console();
        EXPECT_EQ(second.Console().find("Não foi possível abrir a porta"), std::string::npos)
            << second.Console();
        EXPECT_EQ(LoginStatus(first), 201);
    }
    first.Signal(SIGTERM);
    ASSERT_EQ(first.WaitExit(), 0) << first.Console();
    ExpectServingStart(first);
}

// A start whose database does not answer (here a "Firebird server" that takes the connection
// and never replies) ends within its bound with code 1 and says what to look at.
TEST_F(StartupTest, AStartThatWaitsOnItsDatabaseEndsWithinItsBound) {
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    ASSERT_EQ(listen(silent, 16), 0);
    const int port = ntohs(address.sin_port);

    TServerProcess server("StartLimitSeconds=3\n");
    std::ofstream(server.Home / "ZoZUredidu.ini")
        << "1=127.0.0.1/" << port << ":/dados/TORVANE_CONTABIL.FDB|3\n";
    const auto started = std::chrono::steady_clock::now();
    server.Start({"-RunService"});
    EXPECT_EQ(server.WaitExit(std::chrono::seconds(60)), 1) << server.Console();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 30s);
    EXPECT_NE(server.Console().find("A inicialização foi interrompida: o banco de dados "
                                    "/dados/TORVANE_CONTABIL.FDB não respondeu em 3 s. Verifique "
                                    "o servidor Firebird 127.0.0.1:" + std::to_string(port)),
              std::string::npos)
        << server.Console();
    close(silent);
}

// A request that needs the database of a server at APort is answered 503 in the one pt-BR
// text of a database out of reach, never the client library's; the server goes on answering.
void ExpectOutOfReach(int APort, const std::string& AEngineText) {
    TServerProcess server;
    std::ofstream(server.Home / "ZoZUredidu.ini")
        << "1=127.0.0.1/" << APort << ":/dados/TORVANE_CONTABIL.FDB|3\n";
    ASSERT_TRUE(server.StartListening()) << server.Console();
    httplib::Client client("127.0.0.1", server.Port);
    client.set_read_timeout(30, 0);
    client.set_bearer_token_auth(testing_support::TestAccessToken());
    const auto answer = client.Get("/api/v1/torvane/contabil/empenho/",
                                   {{"entidade", "1"}, {"exercicio", "2024"}});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 503) << answer->body;
    const auto body = nlohmann::json::parse(answer->body, nullptr, false);
    EXPECT_EQ(body.value("message", ""), TDatabaseError::kUnavailableText) << answer->body;
    EXPECT_EQ(body.value("error", ""), TDatabaseError::kUnavailableText) << answer->body;
    EXPECT_EQ(answer->body.find(AEngineText), std::string::npos) << answer->body;
    const auto alive = client.Get("/checkStatus");
    ASSERT_TRUE(alive);
    EXPECT_EQ(alive->status, 200);
}

// No Firebird server at the database's address.
TEST_F(StartupTest, ADatabaseOutOfReachIsAnswered503) {
    ExpectOutOfReach(testing_support::FreePort(), "network request");
}

// A "Firebird server" that answers every connection as a server stopping or starting does, when
// it cannot check the login (its security database closed): "Error occurred during login".
class TLoginUncheckedServer {
public:
    TLoginUncheckedServer() {
        FSocket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(FSocket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(FSocket, reinterpret_cast<sockaddr*>(&address), &length);
        listen(FSocket, 16);
        Port = ntohs(address.sin_port);
        FThread = std::thread([this] {
            for (;;) {
                const int client = accept(FSocket, nullptr, nullptr);
                if (client < 0)
                    return;
                char request[4096];
                if (recv(client, request, sizeof request, 0) > 0) {
                    // op_response: object, blob id, no data, and the status isc_login_error.
                    const uint32_t words[] = {9, 0, 0, 0, 0, 1, 335545106, 0};
                    uint32_t packet[std::size(words)];
                    for (size_t i = 0; i < std::size(words); ++i) packet[i] = htonl(words[i]);
                    send(client, packet, sizeof packet, MSG_NOSIGNAL);
                }
                close(client);
            }
        });
    }
    ~TLoginUncheckedServer() {
        shutdown(FSocket, SHUT_RDWR);
        close(FSocket);
        FThread.join();
    }
    int Port = 0;

private:
    int FSocket = -1;
    std::thread FThread;
};

TEST_F(StartupTest, ALoginTheDatabaseServerCouldNotCheckIsAnswered503) {
    TLoginUncheckedServer firebird;
    ExpectOutOfReach(firebird.Port, "Error occurred during login");
}

// Whether a process whose parent is AParent is alive (a job child of the server).
bool HasChildren(pid_t AParent) {
    std::error_code ec;
    const fs::directory_iterator end;
    for (fs::directory_iterator it("/proc", ec); !ec && it != end; it.increment(ec)) {
        std::ifstream stat(it->path() / "stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
            continue;
        // pid (name) state ppid ...: the name may hold blanks, so read after its ")".
        char state = 0;
        long parent = 0;
        if (sscanf(line.c_str() + line.rfind(')') + 1, " %c %ld", &state, &parent) == 2 &&
            parent == AParent && state != 'Z')
            return true;
    }
    return false;
}

// What gfix -v -full says of a database file no process holds: empty when it is clean.
std::string ValidationOf(const fs::path& ADatabase) {
    // gfix runs on the test executable's engine root, as the test's own attachments do.
    const fs::path report = ADatabase.string() + ".validacao.txt";
    const std::string database = ADatabase.string();
    std::vector<char*> argv{const_cast<char*>("gfix"), const_cast<char*>("-v"),
                            const_cast<char*>("-full"), const_cast<char*>("-n"),
                            const_cast<char*>("-user"), const_cast<char*>("SYSDBA"),
                            const_cast<char*>(database.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, report.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t gfix = 0;
    const int spawned = posix_spawnp(&gfix, "gfix", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return "gfix não iniciou";
    int status = 0;
    waitpid(gfix, &status, 0);
    std::ifstream in(report);
    std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        said += "\ngfix terminou com " + std::to_string(status);
    return said;
}

// A disk that fills under the server (another program takes its space) stops the server's
// writes before the embedded engine meets it: while the free space is under the server's
// reserve (MinFreeDiskMB, 32 by default) every save, print and book generation is answered
// 503 in pt-BR, naming no folder of the machine, and reads go on; once space is freed they
// succeed again without a restart, no job child is left behind, every acknowledged save is
// there and the database file validates clean. The program folder is a small tmpfs of its own
// (which needs the right to mount one); the log databases are on it too.
TEST_F(StartupTest, AFullDiskFailsRequestsUntilSpaceIsFreed) {
    TServerProcess server("ShowLogs=1\n");
    const fs::path kept = server.Home.string() + ".antes";
    fs::rename(server.Home, kept);
    fs::create_directories(server.Home);
    if (mount("tmpfs", server.Home.c_str(), "tmpfs", 0, "size=96m") != 0) {
        fs::remove_all(server.Home);
        fs::rename(kept, server.Home);
        GTEST_SKIP() << "sem permissão para montar um tmpfs";
    }
    fs::copy(kept, server.Home, fs::copy_options::recursive);
    fs::remove_all(kept);
    // The console is kept off the full disk, so that what the server says stays readable.
    const fs::path console = server.Home.string() + ".console.txt";
    fs::create_symlink(console, server.Home / "console.txt");
    struct TUnmount {
        TServerProcess& Server;
        fs::path Console;
        ~TUnmount() {
            Server.Signal(SIGKILL);
            Server.WaitExit(std::chrono::seconds(15));
            umount2(Server.Home.c_str(), MNT_DETACH);
            std::error_code ec;
            fs::remove(Console, ec);
        }
    } unmount{server, console};
    ASSERT_TRUE(server.StartListening()) << server.Console();
    httplib::Client client("127.0.0.1", server.Port);
    client.set_read_timeout(60, 0);
    client.set_bearer_token_auth(testing_support::TestAccessToken());
    const httplib::Headers context{
        {"entidade", "1"}, {"exercicio", "2024"}, {"competencia", "1"}, {"idusuario", "1"}};
    const std::string printBody =
        nlohmann::json{{"tagRelatorio", 97}, {"enchimento", std::string(20000, 'y')}}.dump();
    const std::string generationBody =
        nlohmann::json{{"entidade", 1},  {"exercicio", 2024}, {"mesSelecionado", 1},
                       {"ultimoMes", 1}, {"Geracao", 0},      {"usuario", "ana"},
                       {"meses", nlohmann::json::array({{{"mes", 1}}})}}
            .dump();
    int sent = 0;
    std::vector<int> acknowledged;  // the codes of the saves answered 200
    struct TCase {
        const char* What;
        std::function<httplib::Result()> Send;
    };
    const TCase cases[] = {
        {"impressão",
         [&] {
             return client.Post("/api/v1/torvane/contabil/print/", context, printBody,
                                "application/json");
         }},
        {"gravação",
         [&] {
             const int code = 9000 + sent++;
             const nlohmann::json row = {{"subCodigo", code},
                                         {"subSubfuncao", std::to_string(code)},
                                         {"subDescricao", std::string(100, 'z')},
                                         {"funCodigo", 4},
                                         {"mde", "N"},
                                         {"tipoEnsino", ""},
                                         {"relatorioGastos", "N"},
                                         {"demonstraDemMde", "N"}};
             auto answer = client.Post("/api/v2/torvane/contabil/tbo_subfuncao", context,
                                       row.dump(), "application/json");
             if (answer && answer->status == 200)
                 acknowledged.push_back(code);
             return answer;
         }},
        {"geração dos livros",
         [&] {
             return client.Post(
                 "/api/v1/torvane/contabil/contabilizar/?entidade=1&exercicio=2024&idusuario=1",
                 context, generationBody, "application/json");
         }},
    };
    const auto freeBytes = [&] {
        struct statvfs disk {};
        statvfs(server.Home.c_str(), &disk);
        return static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize;
    };
    ASSERT_GT(freeBytes(), 40ull << 20) << "a home of 96 MB has room above the reserve";
    const auto save = cases[1].Send();
    ASSERT_TRUE(save);
    ASSERT_EQ(save->status, 200) << save->body;
    // Another program takes the disk down to 8 MB, under the reserve of 32. The server reads
    // the free space at most once a second: past that second its next write sees it.
    {
        std::ofstream filler(server.Home / "enchimento", std::ios::binary);
        const std::string block(1 << 20, '\0');
        while (freeBytes() > (9ull << 20) && filler.write(block.data(), block.size()))
            filler.flush();
    }
    std::this_thread::sleep_for(1100ms);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const auto answer = c.Send();
        ASSERT_TRUE(answer) << "sem resposta com o disco cheio\n" << server.Console();
        EXPECT_EQ(answer->status, 503) << answer->body << "\n" << server.Console();
        const auto refusal = nlohmann::json::parse(answer->body, nullptr, false);
        EXPECT_EQ(refusal.value("message", ""),
                  "Espaço em disco insuficiente no servidor; libere espaço e tente novamente.")
            << answer->body;
        EXPECT_EQ(answer->body.find(server.Home.string()), std::string::npos) << answer->body;
    }
    for (const char* read : {"/checkStatus", "/api/v2/torvane/contabil/tbo_subfuncao"}) {
        const auto answer = client.Get(read, context);
        ASSERT_TRUE(answer) << server.Console();
        EXPECT_EQ(answer->status, 200) << read << ": " << answer->body;
    }

    // Once space is freed the next writes succeed, without a restart.
    fs::remove(server.Home / "enchimento");
    std::this_thread::sleep_for(1100ms);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const auto again = c.Send();
        ASSERT_TRUE(again) << server.Console();
        EXPECT_EQ(again->status, 200) << again->body << "\n" << server.Console();
    }
    const std::string said = server.Console();
    for (const char* line : {"Espaço em disco abaixo da reserva de 32 MB",
                             "Espaço em disco acima da reserva de 32 MB outra vez"}) {
        const size_t at = said.find(line);
        EXPECT_NE(at, std::string::npos) << line << "\n" << said;
        EXPECT_EQ(said.find(line, at + 1), std::string::npos) << "logged once: " << line;
    }
    // The jobs started after it end by themselves.
    const auto until = std::chrono::steady_clock::now() + 90s;
    while (HasChildren(server.Pid) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(HasChildren(server.Pid)) << "um processo de trabalho ficou\n" << server.Console();
    server.Signal(SIGTERM);
    ASSERT_EQ(server.WaitExit(), 0) << server.Console();

    // Every acknowledged save is there and no refused one, and the file is clean.
    ASSERT_EQ(acknowledged.size(), 2u);
    EXPECT_EQ(TDatabase::Create(testing_support::EmbeddedDatabaseParams(DatabaseOf(server)))
                  ->GetValueFromSql("SELECT COUNT(*) QTD FROM TBO_SUBFUNCAO "
                                    "WHERE SUB_CODIGO BETWEEN 9000 AND 9999")
                  .at("QTD")
                  .AsInteger(),
              2);
    EXPECT_EQ(ValidationOf(DatabaseOf(server)), "");
}

}  // namespace
