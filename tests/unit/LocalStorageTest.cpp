/*
 * Runs TLocalStorage against real Firebird files and checks what reaches the disk, the console and
 * the caller. The fixture gives each of its tests a home folder of its own through TORVANE_HOME
 * and resets the state the process shares: the log server settings, the clock and the memory of
 * databases already prepared. A store opened with an empty name works on the queue file under that
 * folder, and a second, direct connection looks at or ages its rows where the store has no call
 * for it. Other tests replace the file with a log server that is down, one that is no Firebird
 * server, or a real one over TCP. One test also starts this executable again as a child, which has
 * to inherit the home folder to reach the same queue.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../support/Ports.hpp"
#include "../support/TestDatabase.hpp"
#include "framework/Connection.hpp"
#include "framework/LocalStorage.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"

namespace fs = std::filesystem;
using TSteadyTime = std::chrono::steady_clock::time_point;

namespace local_storage_tests {

// Upper-case hexadecimal in groups of 8-4-4-4-12 with the braces included. regex_match needs the
// whole text to fit, so anything before or after the braces fails.
bool IsBracedGuid(const std::string& AText) {
    static const std::regex shape(
        R"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\})");
    return std::regex_match(AText, shape);
}

// SYSDBA on a store's file with the embedded engine, for what the store itself does not offer.
std::shared_ptr<IConnection> Direct(const fs::path& AFile) {
    // The connection stays open as long as the caller holds the pointer. Used as a temporary, as
    // in AgeRow, it ends with the statement.
    TConnectionParams p;
    p.UserName = "SYSDBA";
    p.charSet = "ISO8859_1";
    p.Protocol = TProtocolConnection::pcLocal;
    p.Database = fs::absolute(AFile).string();
    auto connection = TDatabase::Create(p);
    connection->Connect();
    return connection;
}

// A row made older than it is, as a child that died long ago would leave it.
void AgeRow(const fs::path& AFile, const std::string& AId, int ASeconds) {
    // The age counts back from the present and not from the row's earlier date, so ageing the same
    // row twice does not add up: 600 and then 240 leaves it 240 seconds old.
    Direct(AFile)->ExecuteSql(
        "UPDATE ACOES SET DATA_CRIACAO = DATEADD(? SECOND TO CURRENT_TIMESTAMP) "
        "WHERE INTERNAL_ID = ?",
        {-ASeconds, AId});
}

// Answers -1 when the title has no row with that identifier, which cannot be mistaken for the
// statuses 0 and 1 used here.
int StatusOf(TLocalStorage& AStore, const std::string& ATitle, const std::string& AId) {
    for (const auto& row : AStore.Get(ATitle))
        if (row.InternalId == AId)
            return row.Status;
    return -1;
}

// Isolates each test in its own folder and puts back the process-wide settings afterwards, since
// later tests of the same executable read them too.
class LocalStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_database::PrepareEnvironment();
        const char* previous = std::getenv("TORVANE_HOME");
        // Copied into a string at once, because the setenv below may invalidate the pointer getenv
        // gave. An empty optional means the variable was not set, which TearDown has to tell apart
        // from set but empty.
        FPreviousHome = previous ? std::optional<std::string>(previous) : std::nullopt;
        static int sequence = 0;
        // The process id keeps test runs going on at the same time apart, and the sequence does
        // the same for the tests of one run.
        FHome = fs::temp_directory_path() / ("torvane-localstorage-" + std::to_string(getpid()) +
                                             "-" + std::to_string(++sequence));
        fs::remove_all(FHome);
        fs::create_directories(FHome);
        setenv("TORVANE_HOME", FHome.c_str(), 1);
        // Saved before the server is cleared, for TearDown to put back. With no server named, a
        // test works on local files unless it sets one itself.
        FSavedServer = Settings().LogServer;
        FSavedPassword = Settings().LogServerPassword;
        Settings().LogServer.clear();
        TLibFunctions::Clear();
        // Without this, a database prepared by an earlier test would count as known, and the steps
        // of a first connection would not run again.
        TLocalStorage::ForgetPreparedDatabasesForTests();
    }

    void TearDown() override {
        // The log and the stores let go of the test's clock, settings and folder before these are
        // taken away.
        TLibFunctions::Clear();
        TLocalStorage::SetClockForTests(nullptr);
        TLocalStorage::ForgetPreparedDatabasesForTests();
        Settings().LogServer = FSavedServer;
        Settings().LogServerPassword = FSavedPassword;
        if (FPreviousHome)
            setenv("TORVANE_HOME", FPreviousHome->c_str(), 1);
        else
            unsetenv("TORVANE_HOME");
        // The form of remove_all that takes an error code does not throw over a file it cannot
        // delete, so a leftover does not fail the test.
        std::error_code ec;
        TLibFunctions::FlushLogs();  // the lines logged into the folder go first
        fs::remove_all(FHome, ec);
    }

    fs::path Queue() const { return FHome / "sdb" / "sfb3.qdb"; }

    // Files of the folder whose names show a copy or a creation left half-way.
    static std::vector<std::string> TemporaryFiles(const fs::path& AFolder) {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(AFolder))
            if (entry.path().filename().string().find(".tmp") != std::string::npos)
                found.push_back(entry.path().filename().string());
        return found;
    }

    fs::path FHome;
    std::optional<std::string> FPreviousHome;
    std::string FSavedServer, FSavedPassword;
};

TEST_F(LocalStorageTest, FirstUseCopiesTheTemplateCreatesTheTableAndAnswersABracedGuid) {
    // Confirms that the home starts without a template, so the file found further down was put
    // there by this first use.
    ASSERT_FALSE(fs::exists(FHome / "log" / "TORVANE.BKP"));
    testing::internal::CaptureStderr();
    std::string first, second;
    {
        // The inner block closes the store before its file is examined from outside.
        TLocalStorage store("");
        EXPECT_EQ(store.FileName(), Queue().string());
        first = store.add("contabilizacao", "{\"acao\":\"gerar livros\"}", 1);
        second = store.add("contabilizacao", "ação com acentuação", 0);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "no failure on the way";

    EXPECT_TRUE(IsBracedGuid(first)) << first;
    EXPECT_TRUE(IsBracedGuid(second)) << second;
    EXPECT_NE(first, second);
    EXPECT_TRUE(fs::is_regular_file(FHome / "log" / "TORVANE.BKP"));
    EXPECT_TRUE(fs::is_regular_file(Queue()));
    // A copy under a temporary name would remain here if it had not been renamed or removed at the
    // end.
    EXPECT_EQ(TemporaryFiles(FHome / "log"), std::vector<std::string>{});
    EXPECT_EQ(TemporaryFiles(FHome / "sdb"), std::vector<std::string>{});

    // The engine's own catalogue is asked, so the checks do not depend on what the store reports.
    // A count of 1 confirms the constraint's name, its table and its type together.
    auto db = Direct(Queue());
    EXPECT_EQ(db->GetValueFromSql("SELECT COUNT(*) AS N FROM RDB$RELATION_CONSTRAINTS "
                                  "WHERE RDB$CONSTRAINT_NAME = 'PK_ACOES' AND "
                                  "RDB$RELATION_NAME = 'ACOES' AND "
                                  "RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'")["N"]
                  .AsInteger(),
              1);
    EXPECT_EQ(db->GetValueFromSql("SELECT MON$FORCED_WRITES AS F FROM MON$DATABASE")["F"]
                  .AsInteger(),
              0)
        << "a log line must not wait for a synchronous write";
    // Inserts an identifier that is already there; the engine itself has to refuse the duplicate.
    EXPECT_THROW(db->ExecuteSql("INSERT INTO ACOES (INTERNAL_ID) VALUES (?)", {first}),
                 TDatabaseError)
        << "INTERNAL_ID is the primary key";

    // A second store reads back what the first one wrote, so the accents and quotes have been
    // through the file and not just through memory.
    TLocalStorage again("");
    auto rows = again.Get("contabilizacao");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].InternalId, first) << "status 1 first";
    EXPECT_EQ(rows[0].Content, "{\"acao\":\"gerar livros\"}");
    EXPECT_EQ(rows[1].Content, "ação com acentuação");
    EXPECT_EQ(rows[1].Title, "contabilizacao");
    EXPECT_EQ(rows[1].Status, 0);
    // Both dates arrive as text. The test asks that they can be read as dates and leaves their
    // values to the update test.
    EXPECT_TRUE(TryStrToDateTime(rows[1].DataCriacao)) << rows[1].DataCriacao;
    EXPECT_TRUE(TryStrToDateTime(rows[1].Agora)) << rows[1].Agora;
}

TEST_F(LocalStorageTest, ALaterProcessOpensTheExistingDatabaseAsItIs) {
    std::string id;
    {
        TLocalStorage store("");
        id = store.add("contabilizacao", "primeira", 0);
    }
    // Another process: the table is checked again, and found.
    TLocalStorage::ForgetPreparedDatabasesForTests();
    testing::internal::CaptureStderr();
    TLocalStorage store("");
    auto rows = store.Get("contabilizacao");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].InternalId, id);

    // A log database of another name is a copy of the same template.
    TLocalStorage log((FHome / "log" / "OUTRO_01012026.log").string());
    log.add("log", "[1]-> linha", 0);
    ASSERT_EQ(log.Get("log").size(), 1u);
    EXPECT_EQ(store.Get("log").size(), 0u);
}

TEST_F(LocalStorageTest, GetMatchesTheExactTitleWithRunningRowsFirstThenOldestFirst) {
    TLocalStorage store("");
    // The apostrophe would break a statement that pasted the title into its text, and the accent
    // tests the character set.
    const std::string title = "d'água";
    const std::string waiting1 = store.add(title, "espera 1", 0);
    const std::string running = store.add(title, "rodando", 1);
    const std::string waiting2 = store.add(title, "espera 2", 0);
    // Near misses: one letter short, one letter long, upper case, a doubled quote and a bare
    // prefix. They have status 1, so one matched by mistake would also come out among the first
    // rows.
    for (const char* other : {"d'águ", "d'águas", "D'ÁGUA", "d''água", "d"}) store.add(other, other, 1);
    // Creation times far apart, so the order cannot come from chance.
    AgeRow(Queue(), waiting1, 30);
    // The first waiting row is now 30 seconds old and the second 20, so the first comes earlier.
    // The running row is the youngest of the three and still leads, because status is compared
    // before age.
    AgeRow(Queue(), waiting2, 20);

    auto rows = store.Get(title);
    std::vector<std::string> ids;
    for (const auto& row : rows) {
        EXPECT_EQ(row.Title, title);
        ids.push_back(row.InternalId);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{running, waiting1, waiting2}));
    EXPECT_TRUE(store.Get("nenhum").empty());
}

TEST_F(LocalStorageTest, UpdateRefreshesTheRowAndRemoveDeletesIt) {
    TLocalStorage store("");
    const std::string id = store.add("contabilizacao", "x", 0);
    const std::string kept = store.add("contabilizacao", "y", 0);
    // An hour of age makes the refresh visible: an update that changed the status alone would
    // leave a gap of 3600 seconds.
    AgeRow(Queue(), id, 3600);

    store.update(id, 1);
    auto rows = store.Get("contabilizacao");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].InternalId, id);
    EXPECT_EQ(rows[0].Status, 1);
    const auto created = TryStrToDateTime(rows[0].DataCriacao);
    const auto now = TryStrToDateTime(rows[0].Agora);
    ASSERT_TRUE(created && now);
    // The difference is in days, so multiplying by 86400 turns it into seconds. Both dates come
    // from the same row, which keeps this process's clock out of the comparison.
    EXPECT_LT((now->Value - created->Value) * 86400, 5) << "DATA_CRIACAO refreshed";

    store.Remove(id);
    store.Remove("{00000000-0000-0000-0000-000000000000}");  // no such row: nothing happens
    rows = store.Get("contabilizacao");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].InternalId, kept);
}

TEST_F(LocalStorageTest, AStaleRunningActionIsReleasedWhenAProcessFirstConnects) {
    std::string id;
    {
        TLocalStorage store("");
        id = store.add("contabilizacao", "ação de um filho que morreu", 1);
    }
    struct TCase {
        const char* what;
        int ageSeconds;
        bool newProcess;
        int expected;
    };
    // The cases share one row and their order matters: the first two must leave it at 1, and the
    // last one moves it to 0. At 600 seconds the row is well past the limit, but no first
    // connection happens, so it stays.
    const TCase cases[] = {
        {"3 min 59 s stays", 239, true, 1},
        {"old, but the process had connected already", 600, false, 1},
        {"4 min goes back to the queue", 240, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AgeRow(Queue(), id, c.ageSeconds);
        // Stands in for a new process: the next store connects as if it were the first, and that
        // is when stale rows are released.
        if (c.newProcess)
            TLocalStorage::ForgetPreparedDatabasesForTests();
        TLocalStorage store("");
        EXPECT_EQ(StatusOf(store, "contabilizacao", id), c.expected);
    }
}

// Accepts connections and closes them at once, counting them: a port that answers without
// being a Firebird server.
class TCountingListener {
public:
    // Does not throw when the port cannot be taken; the test has to ask Bound() before it relies
    // on the count.
    explicit TCountingListener(int APort) {
        // Non-blocking, so that accept returns at once when nobody is waiting and the loop gets to
        // look at FStop. With a blocking accept the destructor's join could wait forever.
        FSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        int yes = 1;
        ::setsockopt(FSocket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(APort));
        FBound = ::bind(FSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                 ::listen(FSocket, 16) == 0;
        // Started last, once the socket is bound and listening, because the thread uses it from
        // its first step.
        FThread = std::thread([this] {
            while (!FStop) {
                const int client = ::accept(FSocket, nullptr, nullptr);
                if (client >= 0) {
                    ++FAccepted;
                    ::close(client);
                } else {
                    // Nobody was waiting: a short pause keeps the loop from taking a whole
                    // processor.
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            }
        });
    }
    // The thread is stopped and joined before the socket is closed; otherwise accept could run on
    // a descriptor already closed or given to something else.
    ~TCountingListener() {
        FStop = true;
        FThread.join();
        ::close(FSocket);
    }
    bool Bound() const { return FBound; }
    int Accepted() const { return FAccepted; }

private:
    int FSocket = -1;
    bool FBound = false;
    // Written by one thread and read by another, hence atomic, like the counter below.
    std::atomic<bool> FStop{false};
    std::atomic<int> FAccepted{0};
    std::thread FThread;
};

TEST_F(LocalStorageTest, ALogServerThatDoesNotAnswerIsAskedAgainOnlyAfterFiveMinutes) {
    // A port with nobody listening, so the first attempts to connect are refused.
    const int port = test_ports::FreePort();
    Settings().LogServer = "127.0.0.1/" + std::to_string(port);
    // The clock function holds a copy of the pointer, so adding to *moment moves the store's time
    // and the test need not wait for minutes to pass. The shared ownership keeps the value alive
    // for as long as the function is installed.
    auto moment = std::make_shared<TSteadyTime>(std::chrono::steady_clock::now());
    TLocalStorage::SetClockForTests([moment] { return *moment; });
    const std::string notRunning = "Firebird de log não iniciado";

    testing::internal::CaptureStderr();
    TLocalStorage store("");
    // All four operations run against the missing server. Each has to return normally and report
    // its own line on the console.
    const std::string id = store.add("contabilizacao", "conteúdo", 0);
    EXPECT_TRUE(store.Get("contabilizacao").empty());
    store.update(id, 1);
    store.Remove(id);
    const std::string console = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(IsBracedGuid(id)) << "add answers its identifier all the same";
    for (const std::string& expected :
         {"[TLocalStorage.create] => " + notRunning + "\n",
          "[TLocalStorage.add]=>" + notRunning + " ||| conteúdo\n",
          "TTypeLocalStorage.Get =>" + notRunning + "\n",
          ":TTypeLocalStorage.update " + notRunning + " \n",
          ":TTypeLocalStorage.Remove " + notRunning + " \n"})
        EXPECT_NE(console.find(expected), std::string::npos) << expected << "\n" << console;
    EXPECT_FALSE(fs::exists(Queue())) << "nothing reached the disk";
    // The log's own writer keeps a store on the same log server and writes the lines above
    // through it on its thread: it has asked (and been refused) before the port answers, and
    // each count below is read once it has written what came before, so that only when the
    // stores ask decides what the listener counts.
    TLibFunctions::FlushLogs();

    // The port answers from now on; the store asks again only once more than five whole
    // minutes have passed since it asked.
    TCountingListener listener(port);
    ASSERT_TRUE(listener.Bound());
    *moment += std::chrono::minutes(5) + std::chrono::seconds(59);
    // At 5 min 59 s only five whole minutes have passed, which is not more than five, so the store
    // fails at once without touching the port. One second later the count is six and it asks.
    testing::internal::CaptureStderr();
    store.Get("contabilizacao");
    std::string later = testing::internal::GetCapturedStderr();
    EXPECT_NE(later.find("Get =>" + notRunning), std::string::npos) << later;
    TLibFunctions::FlushLogs();
    EXPECT_EQ(listener.Accepted(), 0);

    *moment += std::chrono::seconds(1);
    testing::internal::CaptureStderr();
    store.Get("contabilizacao");
    later = testing::internal::GetCapturedStderr();
    // At least one, since the test does not fix how many connections a single attempt opens.
    EXPECT_GE(listener.Accepted(), 1) << "asked again at 6 minutes";
    EXPECT_NE(later.find("[TLocalStorage.ConfigureConnection] => "), std::string::npos) << later;

    // What answered is no Firebird server: the store waits again.
    TLibFunctions::FlushLogs();
    // The count is taken after the flush and the clock stays where it is, so a single further
    // connection would show that the failed attempt had not started a new wait.
    const int asked = listener.Accepted();
    testing::internal::CaptureStderr();
    store.Get("contabilizacao");
    later = testing::internal::GetCapturedStderr();
    EXPECT_NE(later.find("Get =>" + notRunning), std::string::npos) << later;
    TLibFunctions::FlushLogs();
    EXPECT_EQ(listener.Accepted(), asked);
    TLibFunctions::Clear();
}

TEST_F(LocalStorageTest, ThreadsAndAnotherProcessWriteTheSameQueue) {
    constexpr int kChildRows = 60;
    constexpr int kThreads = 4;
    constexpr int kRowsPerThread = 30;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child goes straight on to run this executable again with a filter for the one test that
    // writes rows. _exit is reached only if execv fails, and its 127 then fails the exit status
    // check in the parent.
    if (child == 0) {
        ::setenv("TORVANE_TEST_LOCALSTORAGE_CHILD", std::to_string(kChildRows).c_str(), 1);
        const char* args[] = {"unit_tests",
                              "--gtest_filter=LocalStorageChildProcess.WritesTheQueue", nullptr};
        ::execv("/proc/self/exe", const_cast<char* const*>(args));
        ::_exit(127);
    }

    TLocalStorage first("");
    TLocalStorage second("");
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
        writers.emplace_back([&, t] {
            // Even threads share one store and odd threads the other, so the test covers threads
            // within a store as well as two stores on one file.
            TLocalStorage& store = t % 2 == 0 ? first : second;
            for (int i = 0; i < kRowsPerThread; ++i)
                store.add("thread", std::to_string(t) + "-" + std::to_string(i), 0);
        });
    for (auto& writer : writers) writer.join();
    int status = 0;
    // The child has to end before its rows are counted, or the 60 expected below might not all be
    // written yet.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // Sets drop repeated values, so 4 threads of 30 rows give 120 in both only if no row was lost
    // and no identifier was given twice.
    std::set<std::string> ids, contents;
    for (const auto& row : first.Get("thread")) {
        ids.insert(row.InternalId);
        contents.insert(row.Content);
    }
    EXPECT_EQ(ids.size(), static_cast<size_t>(kThreads * kRowsPerThread));
    EXPECT_EQ(contents.size(), static_cast<size_t>(kThreads * kRowsPerThread));
    EXPECT_EQ(second.Get("filho").size(), static_cast<size_t>(kChildRows));
}

// The child of ThreadsAndAnotherProcessWriteTheSameQueue (skipped when run on its own).
TEST(LocalStorageChildProcess, WritesTheQueue) {
    // The variable carries the number of rows and also marks the run as the child's. The test does
    // without the fixture on purpose of reach: SetUp would move TORVANE_HOME to a new folder, and
    // the rows would miss the parent's queue.
    const std::string rows = test_database::Env("TORVANE_TEST_LOCALSTORAGE_CHILD");
    if (rows.empty())
        GTEST_SKIP() << "only as the child of another test";
    test_database::PrepareEnvironment();
    TLocalStorage store("");
    std::set<std::string> ids;
    for (int i = 0; i < std::stoi(rows); ++i) ids.insert(store.add("filho", std::to_string(i), 0));
    EXPECT_EQ(ids.size(), static_cast<size_t>(std::stoi(rows)));
}

// The log server as a Firebird server reached over TCP: the machine's server when the tests
// have one. It writes the files itself, so the program folder is open to it.
TEST_F(LocalStorageTest, OnALogServerOverTcp) {
    if (!test_database::ServerConfigured())
        GTEST_SKIP() << "TORVANE_TEST_FB_SERVER não definido";
    std::string server = test_database::Env("TORVANE_TEST_FB_SERVER");
    // A server given without a port gets 3050, Firebird's usual one: "host" becomes "host/3050".
    if (server.find('/') == std::string::npos)
        server += "/3050";
    Settings().LogServer = server;
    Settings().LogServerPassword = test_database::Env("TORVANE_TEST_FB_PASSWORD");
    // Made and opened up before the first store, because the server may run under another user and
    // has to create files there. The home folder is included, since the way to the other two goes
    // through it.
    for (const fs::path& folder : {FHome, FHome / "log", FHome / "sdb"}) {
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::all);
    }

    testing::internal::CaptureStderr();
    std::string id;
    {
        // The first store is gone before the second one reads, so the row has to come back from
        // the server. The captured console is shown if the count is wrong.
        TLocalStorage store("");
        id = store.add("contabilizacao", "pelo servidor", 1);
    }
    TLocalStorage store("");
    auto rows = store.Get("contabilizacao");
    const std::string console = testing::internal::GetCapturedStderr();
    ASSERT_EQ(rows.size(), 1u) << console;
    EXPECT_EQ(rows[0].InternalId, id);
    EXPECT_EQ(rows[0].Content, "pelo servidor");
    EXPECT_EQ(rows[0].Status, 1);
    // The server wrote to the path the embedded engine would use, which means it sees the same
    // file system as the test.
    EXPECT_TRUE(fs::is_regular_file(Queue()));
}

}  // namespace
