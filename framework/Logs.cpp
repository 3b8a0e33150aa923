#include "Logs.hpp"

#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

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
    // the thread that writes a batch, and Clear).
    std::mutex StoreLock;
    std::unique_ptr<TLocalStorage> Store;
    std::string LastLog;
    std::function<TTimePoint()> Clock;
};

// Never destroyed: a line may be written while the process ends, and the store's connection
// must not be closed after the Firebird client it came from was unloaded (objects of static
// life end in no order that both would agree on). The process's end closes the attachment.
TLogState& State() {
    static TLogState* state = new TLogState();
    return *state;
}

// True while this thread writes a line into the store, holding Lock. The database layer logs
// its own failures, and such a line cannot go into the store that is failing: it goes to the
// console only (and waiting for Lock would never end).
thread_local bool tWriting = false;

class TWritingScope {
public:
    TWritingScope() { tWriting = true; }
    ~TWritingScope() { tWriting = false; }
    TWritingScope(const TWritingScope&) = delete;
    TWritingScope& operator=(const TWritingScope&) = delete;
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

// The lines waiting for the store, numbered in the order they were logged. A line's caller
// returns once its line is in the store, as before; but the lines that arrive while one batch
// is written go together in the next one, written by whichever of their callers comes first:
// one transaction for many requests' lines, instead of each request waiting for every other
// request's transaction in turn.
struct TBatches {
    std::mutex Lock;
    std::condition_variable Written;
    std::vector<std::pair<fs::path, std::string>> Waiting;
    uint64_t Queued = 0;   // sequence of the last line queued
    uint64_t Stored = 0;   // sequence of the last line whose batch has been written
    bool Writing = false;  // a caller writes a batch now
};

TBatches& Batches() {
    static TBatches* batches = new TBatches();  // never destroyed, as State()
    return *batches;
}

// Call with State().Lock held: lines are queued in the order of their numbers. Answers the
// line's sequence.
uint64_t Queue(fs::path AFile, std::string ALine) {
    auto& batches = Batches();
    std::lock_guard lock(batches.Lock);
    batches.Waiting.emplace_back(std::move(AFile), std::move(ALine));
    return ++batches.Queued;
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

// Returns once the line of sequence ASequence is in the store: written by this caller with the
// others waiting, or by another caller that took it into its batch.
void WaitStored(uint64_t ASequence) {
    auto& batches = Batches();
    std::unique_lock lock(batches.Lock);
    while (batches.Stored < ASequence) {
        if (batches.Writing) {
            batches.Written.wait(lock);
            continue;
        }
        batches.Writing = true;
        std::vector<std::pair<fs::path, std::string>> lines;
        lines.swap(batches.Waiting);
        const uint64_t last = batches.Queued;
        lock.unlock();
        try {
            WriteBatch(lines);
        } catch (...) {
        }
        lock.lock();
        batches.Stored = last;
        batches.Writing = false;
        batches.Written.notify_all();
    }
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
        std::unique_lock lock(state.Lock);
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
            if (!nested) {
                const uint64_t sequence = LogLines::Queue(file, line);
                lock.unlock();
                LogLines::WaitStored(sequence);
            }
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

bool FlushLogs(std::chrono::milliseconds) {
    // A caller returns once its line is in the store: nothing waits after it.
    return true;
}

void EndLogs() {
    Clear();
}

void Clear() {
    auto& state = LogLines::State();
    {
        std::lock_guard store(state.StoreLock);
        try {
            LogLines::TWritingScope writing;
            state.Store.reset();
        } catch (...) {
            // A store that fails to close is gone all the same.
        }
    }
    std::lock_guard lock(state.Lock);
    state.Counter = 0;
}

std::string DefaultLogFileName() {
    auto& state = LogLines::State();
    std::lock_guard lock(state.Lock);
    return LogLines::DefaultFileName(LogLines::ToLocalTime(LogLines::Now()));
}

void SetClockForTests(std::function<TTimePoint()> AClock) {
    auto& state = LogLines::State();
    std::lock_guard lock(state.Lock);
    state.Clock = std::move(AClock);
}

}  // namespace TLibFunctions
