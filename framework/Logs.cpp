#include "Logs.hpp"

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include "FirebirdClient.hpp"
#include "LocalStorage.hpp"
#include "ProgramFolder.hpp"
#include "SystemConfig.hpp"

namespace fs = std::filesystem;
using TTimePoint = std::chrono::system_clock::time_point;

// ---------------------------------------------------------------------------------------------
// Items

std::string TLibFunctions::FloatToStr(double AValue) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, AValue);
    std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("0");
    for (char& c : text) {
        if (c == '.') c = ',';
    }
    return text;
}

std::string TLogItem::ToText() const {
    if (const auto* text = std::get_if<std::string>(&FValue))
        return *text;
    if (const auto* whole = std::get_if<int64_t>(&FValue))
        return std::to_string(*whole);
    if (const auto* decimal = std::get_if<double>(&FValue))
        return TLibFunctions::FloatToStr(*decimal);
    return std::get<bool>(FValue) ? "True" : "False";
}

// ---------------------------------------------------------------------------------------------
// Store and process-wide state

namespace LogLines {

// The numbering is guarded by Lock: lines come from every worker thread at once. The store is
// guarded by StoreLock: it must never be replaced while another thread writes through it.
struct TLogState {
    std::mutex Lock;
    int64_t Counter = 0;
    // The day's log database of the last line written, and the lock of its writes (held by
    // the writer thread while it writes a batch or closes the store).
    std::mutex StoreLock;
    std::unique_ptr<TLocalStorage> Store;
    std::string LastLog;
    std::function<TTimePoint()> Clock;
};

// Never destroyed: a line may be written while the process ends, and the store's connection
// must not be closed after the Firebird client it came from was unloaded (objects of static
// life end in no order that both would agree on). The writer thread closes the attachment at
// the end of the log (EndLogs).
TLogState& State() {
    static TLogState* state = new TLogState();
    return *state;
}

// True in the writer thread (and while a store is closed). The database layer logs its own
// failures, and such a line cannot go into the store that is failing: it goes to the console
// only (and waiting for the writer from the writer would never end).
thread_local bool tWriting = false;

class TWritingScope {
public:
    TWritingScope() : FBefore(std::exchange(tWriting, true)) {}
    ~TWritingScope() { tWriting = FBefore; }
    TWritingScope(const TWritingScope&) = delete;
    TWritingScope& operator=(const TWritingScope&) = delete;

private:
    bool FBefore;
};

// Call with the lock held.
TTimePoint Now() {
    auto& state = State();
    return state.Clock ? state.Clock() : std::chrono::system_clock::now();
}

// ---------------------------------------------------------------------------------------------
// Formatting

struct TLocalTime {
    std::tm Fields{};
    int Milliseconds = 0;
};

TLocalTime ToLocalTime(TTimePoint moment) {
    auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(moment);
    TLocalTime local;
    local.Milliseconds = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(moment - wholeSeconds).count());
    std::time_t seconds = std::chrono::system_clock::to_time_t(wholeSeconds);
    localtime_r(&seconds, &local.Fields);
    return local;
}

// "HH:MM:SS:ZZZ"
std::string FormatTime(const TLocalTime& local) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d:%03d", local.Fields.tm_hour,
                  local.Fields.tm_min, local.Fields.tm_sec, local.Milliseconds);
    return buffer;
}

// SYSTEMNAME_ddmmYYYY.log
std::string DefaultFileName(const TLocalTime& local) {
    char date[32];
    std::snprintf(date, sizeof date, "%02d%02d%04d", local.Fields.tm_mday, local.Fields.tm_mon + 1,
                  local.Fields.tm_year + 1900);
    return Settings().SystemName + "_" + date + ".log";
}

// A value from outside (a header, a path) must not be able to start a line of its own.
std::string WithoutControlCharacters(std::string text) {
    for (char& c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            c = ' ';
    }
    return text;
}

// Everything of the line after its number: "[SYSTEM v. version] - time:item1 item2 ... ".
std::string LineBody(const Tlogs& Alogs, const TLocalTime& local) {
    std::string line =
        "[" + Settings().SystemName + " v. " + ServerVersion() + "] - " + FormatTime(local) + ":";
    for (const auto& item : Alogs) {
        line += WithoutControlCharacters(item.ToText());
        line += ' ';
    }
    return line;
}

fs::path LogFile(const std::string& Afolder, const std::string& AnameFile,
                 const TLocalTime& local) {
    fs::path folder = TProgramFolder::Path() / (Afolder.empty() ? "log" : Afolder);
    return folder / (AnameFile.empty() ? DefaultFileName(local) : AnameFile);
}

// Call with StoreLock held. The store follows the lines' file: a new day, another folder or
// another name closes the current one.
void WriteLines(const fs::path& file, const std::vector<std::string>& lines) {
    auto& state = State();
    TWritingScope writing;
    if (state.Store && state.Store->FileName() != file.string())
        state.Store.reset();
    if (!state.Store)
        state.Store = std::make_unique<TLocalStorage>(file.string());
    // Never raises: rows that cannot be written are shown on the console by the store.
    state.Store->addAll("log", lines, 0);
}

// The lines waiting for the store, numbered in the order they were logged. One writer thread
// of the process takes them in batches (one transaction per file for the lines that arrived
// meanwhile, at most kBatchLines at a time); a caller never waits for the store: a request must
// not wait for its log line, and a store that stalls (a full disk, an engine that does not
// answer) must not hold every request. The writer owns the store and its attachment: it opens
// it, closes it when Clear asks, and at the end of the process (EndLogs) writes what waits,
// closes the store and ends, and is joined, before the database client is shut down.
//
// At most kMaxWaiting lines wait. A caller that finds the queue full while the writer is taking
// batches in good time waits for room (the store is slower than the callers for a moment; no
// line is lost while it answers); when the writer is held inside one batch for kStalledBatch
// (the store does not answer), the line is counted instead, and the count is written once the
// queue drains.
constexpr size_t kMaxWaiting = 50000;
// How long the end of the log, and Clear, wait for the lines that wait and the store's close.
constexpr std::chrono::seconds kEndLimit{3};
constexpr size_t kBatchLines = 1000;
// A batch that has taken longer than this is a store that does not answer.
constexpr std::chrono::milliseconds kStalledBatch{2000};

using TSteadyTime = std::chrono::steady_clock::time_point;

struct TBatches {
    std::mutex Lock;
    std::condition_variable Arrived;  // lines queued, a close or the end asked for
    std::condition_variable Written;  // a batch written, the store closed, the writer ended
    std::deque<std::pair<fs::path, std::string>> Waiting;
    uint64_t Queued = 0;   // lines queued since the process started
    uint64_t Stored = 0;   // lines the writer has taken through the store
    uint64_t Dropped = 0;  // lines not queued since the count was last written
    uint64_t CloseAsked = 0, Closed = 0;  // Clear's requests that the writer close the store
    bool InBatch = false;
    TSteadyTime BatchStarted;
    std::thread Writer;
    pid_t WriterProcess = 0;  // the process whose writer thread runs
    bool Ending = false;      // EndLogs: no more lines go to the store
    bool WriterEnded = false;
    bool WriterLeft = false;  // EndLogs found the writer inside the store at its bound
    size_t MaxWaiting = kMaxWaiting;
};

TBatches& Batches() {
    static TBatches* batches = new TBatches();  // never destroyed, as State()
    return *batches;
}

// Call with Batches().Lock held.
bool WriterRuns(const TBatches& ABatches) {
    return ABatches.WriterProcess == ::getpid() && !ABatches.WriterEnded;
}

// Call with Batches().Lock held: the writer works through its batches in good time.
bool WriterKeepsUp(const TBatches& ABatches) {
    return WriterRuns(ABatches) &&
           (!ABatches.InBatch ||
            std::chrono::steady_clock::now() - ABatches.BatchStarted < kStalledBatch);
}

// Writes a batch of the lines of one file in a row, each in one transaction.
void WriteBatch(std::vector<std::pair<fs::path, std::string>>& ALines) {
    std::lock_guard store(State().StoreLock);
    for (size_t first = 0; first < ALines.size();) {
        size_t end = first;
        std::vector<std::string> lines;
        while (end < ALines.size() && ALines[end].first == ALines[first].first)
            lines.push_back(std::move(ALines[end++].second));
        try {
            WriteLines(ALines[first].first, lines);
        } catch (...) {
            // The store shows rows it cannot write on the console itself.
        }
        first = end;
    }
}

void CloseStore() {
    auto& state = State();
    std::lock_guard store(state.StoreLock);
    TWritingScope writing;
    try {
        state.Store.reset();
    } catch (...) {
        // A store that fails to close is gone all the same.
    }
}

std::string DroppedLine(uint64_t ACount) {
    return "[*******]-> " + std::to_string(ACount) +
           " linhas do log não foram gravadas: o armazenamento do log não respondia.";
}

// The writer thread: from the first line of the process to EndLogs.
void WriteWaitingLines() {
    // Stop signals belong to the thread that waits for them; this one takes none.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    // What the database layer logs from inside the store's own write goes to the console.
    tWriting = true;
    auto& batches = Batches();
    std::unique_lock lock(batches.Lock);
    for (;;) {
        batches.Arrived.wait(lock, [&] {
            return !batches.Waiting.empty() || batches.Ending ||
                   batches.CloseAsked != batches.Closed;
        });
        if (!batches.Waiting.empty()) {
            std::vector<std::pair<fs::path, std::string>> lines;
            const size_t count = std::min(batches.Waiting.size(), kBatchLines);
            lines.reserve(count + 1);
            for (size_t i = 0; i < count; ++i) {
                lines.push_back(std::move(batches.Waiting.front()));
                batches.Waiting.pop_front();
            }
            if (batches.Waiting.empty() && batches.Dropped > 0)
                lines.emplace_back(lines.back().first,
                                   DroppedLine(std::exchange(batches.Dropped, 0)));
            batches.InBatch = true;
            batches.BatchStarted = std::chrono::steady_clock::now();
            lock.unlock();
            try {
                WriteBatch(lines);
            } catch (...) {
            }
            lock.lock();
            batches.InBatch = false;
            batches.Stored += count;
            batches.Written.notify_all();
            continue;
        }
        if (batches.CloseAsked != batches.Closed) {
            const uint64_t asked = batches.CloseAsked;
            lock.unlock();
            CloseStore();
            lock.lock();
            batches.Closed = asked;
            batches.Written.notify_all();
            continue;
        }
        // Ending, and nothing waits: the attachment goes with the thread that made it.
        lock.unlock();
        CloseStore();
        lock.lock();
        batches.WriterEnded = true;
        batches.Written.notify_all();
        return;
    }
}

// Call with State().Lock held: lines are queued in the order of their numbers. Starts the
// writer on the first line of the process. False when the line goes to the console only (the
// log has ended, or its writer could not start).
bool Queue(fs::path AFile, std::string ALine) {
    auto& batches = Batches();
    std::unique_lock lock(batches.Lock);
    if (batches.Ending)
        return false;
    if (batches.WriterProcess != ::getpid()) {
        if (TFirebirdClient::EnginesShutDown())
            return false;
        try {
            batches.Writer = std::thread(WriteWaitingLines);
        } catch (const std::system_error&) {
            return false;
        }
        batches.WriterProcess = ::getpid();
    }
    if (batches.Waiting.size() >= batches.MaxWaiting) {
        // The caller waits for room (the other callers for the numbering) only while the
        // writer takes its batches in good time.
        if (WriterKeepsUp(batches))
            batches.Written.wait_for(lock, kStalledBatch, [&] {
                return batches.Waiting.size() < batches.MaxWaiting || !WriterKeepsUp(batches);
            });
        if (batches.Waiting.size() >= batches.MaxWaiting) {
            ++batches.Dropped;
            return true;
        }
    }
    batches.Waiting.emplace_back(std::move(AFile), std::move(ALine));
    ++batches.Queued;
    batches.Arrived.notify_one();
    return true;
}

// Waits, at most ALimit, until every line queued before the call has been through the store.
bool WaitStored(std::chrono::milliseconds ALimit) {
    auto& batches = Batches();
    std::unique_lock lock(batches.Lock);
    const uint64_t target = batches.Queued;
    return batches.Written.wait_for(lock, ALimit, [&] {
        return batches.Stored >= target || !WriterRuns(batches);
    });
}

// Has the writer close the store (a new process would open it again), within ALimit.
bool CloseThroughWriter(std::chrono::milliseconds ALimit) {
    auto& batches = Batches();
    std::unique_lock lock(batches.Lock);
    if (!WriterRuns(batches)) {
        lock.unlock();
        CloseStore();
        return true;
    }
    const uint64_t asked = ++batches.CloseAsked;
    batches.Arrived.notify_one();
    return batches.Written.wait_for(lock, ALimit, [&] {
        return batches.Closed >= asked || !WriterRuns(batches);
    });
}

}  // namespace LogLines

// ---------------------------------------------------------------------------------------------
// Public operations

namespace TLibFunctions {

void PrintLogs(const Tlogs& Alogs, bool Ashow, const std::string& Afolder,
               const std::string& AnameFile) {
    try {
        auto& state = LogLines::State();
        // A line logged from inside the store's own write (the database layer's failure) is
        // shown, never written into the store that is failing.
        const bool nested = LogLines::tWriting;
        // The writer's own line may come while a caller holds the numbering and waits for the
        // writer: it is shown without a number then.
        std::unique_lock lock(state.Lock, std::defer_lock);
        if (!nested) {
            lock.lock();
        } else if (!lock.try_lock()) {
            if (Ashow) {
                std::string text;
                for (const auto& item : Alogs) text += item.ToText() + " ";
                printMemo(LogLines::WithoutControlCharacters(text), Afolder);
            }
            return;
        }
        if (Alogs.size() >= 2)
            state.LastLog = Alogs[1].ToText();
        if (!Ashow)
            return;

        fs::path file;
        std::string line;
        try {
            auto local = LogLines::ToLocalTime(LogLines::Now());
            std::string body = LogLines::LineBody(Alogs, local);
            file = LogLines::LogFile(Afolder, AnameFile, local);
            fs::create_directories(file.parent_path());
            line = "[" + std::to_string(++state.Counter) + "]-> " + body;
        } catch (const std::exception& e) {
            printMemo(std::string("[*******]") + e.what(), Afolder);
            return;
        }

        try {
            if (!nested)
                LogLines::Queue(file, line);
            lock.unlock();
            printMemo(line, Afolder);
        } catch (const std::exception& e) {
            printMemo(e.what(), Afolder);
        }
    } catch (...) {
        // Logging never raises to its caller; with no memory left there is nothing to report.
    }
}

namespace LogsMemo {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

std::shared_ptr<std::function<void(const std::string&)>>& Output() {
    static std::shared_ptr<std::function<void(const std::string&)>> output;
    return output;
}

}  // namespace LogsMemo

void SetMemoOutput(std::function<void(const std::string&)> AOutput) {
    std::lock_guard lock(LogsMemo::Lock());
    LogsMemo::Output() = AOutput ? std::make_shared<std::function<void(const std::string&)>>(
                                       std::move(AOutput))
                                 : nullptr;
}

void printMemo(const std::string& Atext, const std::string& Afolder) {
    if (!Afolder.empty())
        return;
    try {
        std::shared_ptr<std::function<void(const std::string&)>> output;
        {
            std::lock_guard lock(LogsMemo::Lock());
            output = LogsMemo::Output();
        }
        if (output) {
            (*output)(Atext);
            return;
        }
        std::string line = Atext + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fflush(stderr);
    } catch (...) {
    }
}

std::string GetLastLog() {
    auto& state = LogLines::State();
    std::lock_guard lock(state.Lock);
    return state.LastLog;
}

bool FlushLogs(std::chrono::milliseconds ALimit) {
    try {
        return LogLines::WaitStored(ALimit);
    } catch (...) {
        return false;
    }
}

bool EndLogs() {
    try {
        auto& batches = LogLines::Batches();
        std::unique_lock lock(batches.Lock);
        if (std::exchange(batches.Ending, true))
            return !batches.WriterLeft;
        if (batches.WriterProcess != ::getpid()) {
            lock.unlock();
            LogLines::CloseStore();
            return true;
        }
        batches.Arrived.notify_all();
        const bool ended = batches.Written.wait_for(lock, LogLines::kEndLimit,
                                                    [&] { return batches.WriterEnded; });
        batches.WriterLeft = !ended;
        lock.unlock();
        if (ended) {
            if (batches.Writer.joinable())
                batches.Writer.join();
            return true;
        }
        // Held inside the engine: the engine's shutdown, which follows, ends its attachment,
        // and the process ends without running anything the writer may still be using.
        printMemo("[TLibFunctions.EndLogs] O armazenamento do log não respondeu; as linhas "
                  "que esperavam não foram gravadas.",
                  "");
        batches.Writer.detach();
        return false;
    } catch (...) {
        return false;
    }
}

void Clear() {
    auto& state = LogLines::State();
    // The lines logged so far go first; a store that does not take them within the bound is
    // left as it is (the process that clears is most often about to end).
    if (LogLines::WaitStored(LogLines::kEndLimit))
        LogLines::CloseThroughWriter(LogLines::kEndLimit);
    std::lock_guard lock(state.Lock);
    state.Counter = 0;
}

std::string DefaultLogFileName() {
    auto& state = LogLines::State();
    std::lock_guard lock(state.Lock);
    return LogLines::DefaultFileName(LogLines::ToLocalTime(LogLines::Now()));
}

std::unique_lock<std::mutex> PauseStoreForTests() {
    return std::unique_lock<std::mutex>(LogLines::State().StoreLock);
}

void SetQueueBoundForTests(size_t ALines) {
    auto& batches = LogLines::Batches();
    std::lock_guard lock(batches.Lock);
    batches.MaxWaiting = ALines == 0 ? LogLines::kMaxWaiting : ALines;
}

void SetClockForTests(std::function<TTimePoint()> AClock) {
    auto& state = LogLines::State();
    std::lock_guard lock(state.Lock);
    state.Clock = std::move(AClock);
}

}  // namespace TLibFunctions
