#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

// One item of a log line: a text, a whole number, a decimal number or a Boolean.
class TLogItem {
public:
    TLogItem(const char* text) : FValue(std::string(text ? text : "")) {}
    TLogItem(std::string text) : FValue(std::move(text)) {}
    TLogItem(std::string_view text) : FValue(std::string(text)) {}
    TLogItem(bool value) : FValue(value) {}
    TLogItem(char value) : FValue(std::string(1, value)) {}
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
        TLogItem(T value)
        : FValue(static_cast<int64_t>(value)) {}
    template <typename T>
    requires std::is_floating_point_v<T> TLogItem(T value) : FValue(static_cast<double>(value)) {}

    // The item as written in a line: numbers in the pt-BR format (decimal comma).
    std::string ToText() const;

private:
    std::variant<std::string, int64_t, double, bool> FValue;
};

// The items of one log line. By convention item 1 names the class and method in brackets,
// item 2 is the message.
using Tlogs = std::vector<TLogItem>;

// Log lines: "[n]-> [SYSTEM v. version] - HH:MM:SS:ZZZ:item1 item2 ... ".
// A line is written only when Ashow is on (as a rule the configuration's ShowLogs). It goes to
// the day's log database (TLocalStorage) in the folder (default "log") of the program's folder,
// written by a thread of its own, and at once to the console, which plays the status window's
// memo. Logging never raises, and never waits for a store that does not answer.
namespace TLibFunctions {

// The shortest text that reads back as the same double, with the pt-BR decimal comma and no
// thousands separator: 0.1 is "0,1", 2.0 is "2".
std::string FloatToStr(double AValue);

void PrintLogs(const Tlogs& Alogs, bool Ashow, const std::string& Afolder = "",
               const std::string& AnameFile = "");

template <typename TText>
requires std::is_convertible_v<const TText&, std::string>
void PrintLogs(const TText& Alog, bool Ashow, const std::string& Afolder = "",
               const std::string& AnameFile = "") {
    PrintLogs(Tlogs{TLogItem(std::string(Alog))}, Ashow, Afolder, AnameFile);
}

// Appends a text to the console memo; does nothing for lines of another folder. The memo is
// the standard error output, or the status screen's log while one is registered.
void printMemo(const std::string& Atext, const std::string& Afolder);

// Registers (an empty function: removes) the window output of the log: it receives each memo
// line, from any thread, and must not log itself.
void SetMemoOutput(std::function<void(const std::string&)> AOutput);

// Item 2 of the most recent call that passed at least two items, shown or not.
std::string GetLastLog();

// Waits, at most ALimit, until every line logged before the call has been through the store
// (written, or shown on the console when the store refused it). False when the store did not
// take them in time.
bool FlushLogs(std::chrono::milliseconds ALimit = std::chrono::seconds(10));

// The end of the log for the process, before the database client is shut down: the lines that
// wait are written (within a bound), the writer thread closes the store and ends, and is
// joined. Later lines go to the console only. Every end of a process that logged calls it
// before it shuts the client down (TFirebirdClient::ShutdownAll) or exits.
// False when the writer was still inside the store at the bound: it is left running, and the
// process must then end without the client's own end at exit, which would run under it (_exit
// after the shutdown). A later call answers as the first did.
bool EndLogs();

// Writes the lines logged so far (within a bound), closes the current log file and restarts
// the line counter at 0.
void Clear();

// The file a line written now would go to (for tests and the request log).
std::string DefaultLogFileName();

// Holds the store as a store that does not answer would, until the lock is released. Tests only.
std::unique_lock<std::mutex> PauseStoreForTests();

// How many lines may wait for the store (0: the program's bound). Tests only.
void SetQueueBoundForTests(size_t ALines);

// Replaces the clock that dates and times the lines; an empty function restores the system
// clock. Tests only.
void SetClockForTests(std::function<std::chrono::system_clock::time_point()> AClock);

}  // namespace TLibFunctions
