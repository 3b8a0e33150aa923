#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class IConnection;

// One row of ACOES: a log line (title "log") or a queued action (title "contabilizacao").
struct TLocalStorageRow {
    std::string InternalId;   // a braced GUID
    std::string Title;
    std::string Content;
    std::string DataCriacao;  // "dd/mm/yyyy hh:nn:ss"
    int Status = 0;           // 0 log line or waiting action, 1 action being run
    std::string Agora;        // the database's CURRENT_TIMESTAMP when the rows were read
};

// The small local databases beside the executable: the day's log databases of the log lines
// and the action queue "sdb/sfb3.qdb" that job children share. Each has the one table ACOES,
// created on first use; a missing file is copied from the template "log/TORVANE.BKP".
// They live on the log server named by the "LogServer" setting, or, without it, on the
// embedded engine (whose files the server and its job children open together).
class TLocalStorage {
public:
    // AFileName: the database file; empty means the queue database. Connects at once; a
    // failure is written to the console and leaves the store usable for later attempts.
    explicit TLocalStorage(const std::string& AFileName);
    ~TLocalStorage();
    TLocalStorage(const TLocalStorage&) = delete;
    TLocalStorage& operator=(const TLocalStorage&) = delete;

    // Inserts a row with a new GUID and the current local time, in its own transaction, and
    // answers the GUID, also when the insert failed (the failure is written to the console).
    std::string add(const std::string& Atitle, const std::string& AContent, int AStatus);
    // The same for many rows, in one transaction (the log's writer: one commit per batch, not
    // per line). When the batch fails, each of its contents is written to the console.
    void addAll(const std::string& Atitle, const std::vector<std::string>& AContents, int AStatus);
    // Every row with that title, rows of status 1 first. A failure is written to the console
    // and answers no rows.
    std::vector<TLocalStorageRow> Get(const std::string& Atitle);
    // Sets the status and refreshes DATA_CRIACAO; failures are logged, never raised.
    void update(const std::string& AInternalID, int AStatus);
    // Deletes the row; failures are logged, never raised.
    void Remove(const std::string& AInternalID);

    // Whether the log server answers now: always with the embedded engine; with a "LogServer"
    // setting, when it accepts a connection. Job children use the queue only then.
    static bool LogServerAnswers();

    // Where a missing template is looked for next: the maker's repository folder (the agent's
    // configuration, TKvServer::pathRepositorio), set by the program at start-up. Without it,
    // or when it gives no folder, an empty template is made.
    static void SetRepositoryFolder(std::function<std::string()> AFolder);

    // Copies AFrom to ATo as a whole or not at all: the copy is written beside ATo under a name of
    // its own and then put in place, unless ATo exists by then (another process was first; its
    // copy stays). A copy a killed process left half-way keeps its own name, which no reader
    // takes; the next copy to ATo removes those of processes that no longer run. Raises, in
    // pt-BR, when the copy fails.
    static void CopyWhole(const std::string& AFrom, const std::string& ATo);

    // The database file the store works on.
    const std::string& FileName() const { return FFileName; }

    using TClock = std::function<std::chrono::steady_clock::time_point()>;
    // Replaces the clock of the 5-minute wait before the log server is asked again; an empty
    // function restores the steady clock. Tests only.
    static void SetClockForTests(TClock AClock);
    // Forgets which databases this process has prepared (table checked, stale action
    // released), as a new process would find it. Tests only.
    static void ForgetPreparedDatabasesForTests();

private:
    // Each operation runs under FLock (the store may be shared by threads) on the one
    // attachment the store keeps; a failure drops it and the next operation attaches again.
    void ConfigureConnection();
    void PrepareDatabase();
    void ReleaseStaleAction();
    void UpdateLocked(const std::string& AInternalID, int AStatus);
    // update and Remove: the statement on the store's connection, under FLock; a failure is
    // written as a shown log line with the tag (the log writer's own store never calls them).
    void RunLogged(const char* ATag, const std::function<void()>& AStatement);
    void Forget();

    std::string FFileName;
    std::string FLogServer;  // the setting when the store was made: empty is the embedded engine
    std::mutex FLock;
    std::shared_ptr<IConnection> FConnection;
    std::chrono::steady_clock::time_point FLastCheckedService;
    bool FServiceRunning = false;
    // The database is known to be there with its table and this store has attached.
    bool FPoolCreated = false;
};
