/*
 * Checks the numbered log lines of TLibFunctions: their text, the file they go to, what the
 * console shows and what happens when the store behind them fails or falls behind. PrintLogs hands
 * a line over and a writer stores it later, so a test that looks at the outcome flushes or reads
 * through the log_database helper first. The line counter, the last message, the clock and the
 * queue bound belong to the whole process. For that reason the fixture calls Clear around each of
 * its tests and gives each one a home folder of its own, and a test that changes the bound sets it
 * back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../support/LogDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"

namespace fs = std::filesystem;
using TTimePoint = std::chrono::system_clock::time_point;

namespace logs_tests {

// A local date and time, as the clock override needs it.
TTimePoint LocalTime(int year, int month, int day, int hour, int minute, int second,
                     int millisecond) {
    // std::tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11.
    // With tm_isdst at -1, mktime works out for itself whether daylight saving applies. The
    // milliseconds are added afterwards because time_t here carries whole seconds.
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&fields)) +
           std::chrono::milliseconds(millisecond);
}

// The rows of a log database, in the order of their numbers.
std::vector<std::string> ReadLines(const fs::path& file) {
    return log_database::ReadLines(file, true);
}

int LineNumber(const std::string& line) {
    return static_cast<int>(log_database::LineNumber(line));
}

// Built from ServerVersion(), so the expected text follows the version of the program.
std::string Header() {
    return "[TORVANE_CONTABIL v. " + ServerVersion() + "] - ";
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "HH:MM:SS:ZZZ"
bool HasTimeShape(const std::string& text) {
    // A 9 stands for any digit and a colon for itself. Only the form is checked, not the range, so
    // "99:99:99:999" would pass too.
    const std::string shape = "99:99:99:999";
    if (text.size() != shape.size())
        return false;
    for (size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == ':' ? text[i] != ':' : !IsDigit(text[i]))
            return false;
    }
    return true;
}

// Moves the log into a new folder for each test and restarts the numbering, so that a test can
// expect its first line to be number 1.
class LogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine's root beside the test executable, before TORVANE_HOME moves.
        test_database::PrepareEnvironment();
        const char* previous = std::getenv("TORVANE_HOME");
        // Kept as a copy, since setenv may invalidate what getenv returned. An empty optional
        // means that TearDown has to unset the variable.
        FPreviousHome = previous ? std::optional<std::string>(previous) : std::nullopt;
        static int sequence = 0;
        FHome = fs::temp_directory_path() /
                ("torvane-logs-" + std::to_string(getpid()) + "-" + std::to_string(++sequence));
        fs::remove_all(FHome);
        fs::create_directories(FHome);
        setenv("TORVANE_HOME", FHome.c_str(), 1);
        TLibFunctions::Clear();
    }

    void TearDown() override {
        // The log lets go of its file before the folder is deleted, and the test clock is dropped
        // so that it does not reach the next test.
        TLibFunctions::Clear();
        TLibFunctions::SetClockForTests(nullptr);
        if (FPreviousHome)
            setenv("TORVANE_HOME", FPreviousHome->c_str(), 1);
        else
            unsetenv("TORVANE_HOME");
        fs::remove_all(FHome);
    }

    // The name contains the day, so it is asked for at each call and follows a clock set by the
    // test.
    fs::path DefaultFile(const std::string& folder = "log") const {
        return FHome / folder / TLibFunctions::DefaultLogFileName();
    }

    // The moment is captured by value: time stands still until FixClock is called again.
    void FixClock(TTimePoint moment) {
        TLibFunctions::SetClockForTests([moment] { return moment; });
    }

    fs::path FHome;
    std::optional<std::string> FPreviousHome;
};

TEST_F(LogsTest, LineHasNumberHeaderTimeAndItemsEachFollowedByABlank) {
    TLibFunctions::PrintLogs({"[TConEmpenhoController.doInsertUpdate]", "Valor digitado inválido!"},
                             true);

    auto lines = ReadLines(DefaultFile());
    ASSERT_EQ(lines.size(), 1u);
    // The line is checked in three pieces: this prefix, 12 characters of time that can only be
    // checked for their form, and the tail. Comparing the total length first rules out anything
    // extra between them and keeps the substr calls within the text.
    const std::string prefix = "[1]-> " + Header();
    const std::string tail = ":[TConEmpenhoController.doInsertUpdate] Valor digitado inválido! ";
    const std::string& line = lines[0];
    ASSERT_EQ(line.size(), prefix.size() + 12 + tail.size());
    EXPECT_EQ(line.substr(0, prefix.size()), prefix);
    EXPECT_TRUE(HasTimeShape(line.substr(prefix.size(), 12))) << line;
    EXPECT_EQ(line.substr(prefix.size() + 12), tail);
}

TEST_F(LogsTest, HiddenLineWritesNothingButRemembersTheMessage) {
    TLibFunctions::PrintLogs({"[T.hidden]", "hidden message", "context"}, false);

    // The second item is the message that is remembered; the first names the place and the third
    // is ignored.
    EXPECT_EQ(TLibFunctions::GetLastLog(), "hidden message");
    // A hidden line does not even create the folder, so nothing was opened on its behalf.
    EXPECT_FALSE(fs::exists(FHome / "log"));

    TLibFunctions::PrintLogs({"[T.shown]", "shown"}, true);
    EXPECT_EQ(LineNumber(ReadLines(DefaultFile()).at(0)), 1) << "a hidden line takes no number";
}

TEST_F(LogsTest, OneItemCallsNeverChangeTheLastMessage) {
    TLibFunctions::PrintLogs({"[T.m]", "kept"}, false);

    // A plain text, a list of one item and an empty list all lack a second item, so there is no
    // message to take from them, whether the line is shown or not.
    TLibFunctions::PrintLogs("a single text", true);
    TLibFunctions::PrintLogs(Tlogs{"[T.m]"}, false);
    TLibFunctions::PrintLogs(Tlogs{}, true);

    EXPECT_EQ(TLibFunctions::GetLastLog(), "kept");
}

TEST_F(LogsTest, ClearRestartsTheNumbering) {
    TLibFunctions::PrintLogs("first", true);
    TLibFunctions::PrintLogs("second", true);
    TLibFunctions::Clear();
    TLibFunctions::PrintLogs("after clear", true);

    auto lines = ReadLines(DefaultFile());
    ASSERT_EQ(lines.size(), 3u);
    // Looks a line up by its text, because "first" and "after clear" both have number 1 and
    // sorting by number does not say which comes first. Answers -1 if the text is missing.
    auto numberOf = [&](const std::string& text) {
        for (const auto& line : lines)
            if (line.ends_with(":" + text + " "))
                return LineNumber(line);
        return -1;
    };
    EXPECT_EQ(numberOf("second"), 2);
    EXPECT_EQ(numberOf("after clear"), 1);
}

TEST_F(LogsTest, EachLineGoesToTheFileOfItsFolderAndNameWithOneCounter) {
    const std::string today = TLibFunctions::DefaultLogFileName();
    struct Case {
        std::string folder, name;
        fs::path expected;
    };
    // Folder and name are chosen independently, and an empty one falls back to the default. The
    // four lines take numbers 1 to 4 across three files, so the daily file holds 1 and 4 and the
    // gap belongs to the other two.
    const std::vector<Case> cases = {
        {"", "", fs::path("log") / today},
        {"socket", "", fs::path("socket") / today},
        {"", "requests.log", fs::path("log") / "requests.log"},
        {"", "", fs::path("log") / today},  // back to the first file after two others
    };
    for (const auto& c : cases) TLibFunctions::PrintLogs("line", true, c.folder, c.name);

    EXPECT_EQ(ReadLines(FHome / "socket" / today).size(), 1u);
    EXPECT_EQ(LineNumber(ReadLines(FHome / "socket" / today).at(0)), 2);
    EXPECT_EQ(LineNumber(ReadLines(FHome / "log" / "requests.log").at(0)), 3);
    auto daily = ReadLines(FHome / "log" / today);
    ASSERT_EQ(daily.size(), 2u);
    EXPECT_EQ(LineNumber(daily[0]), 1);
    EXPECT_EQ(LineNumber(daily[1]), 4);
}

TEST_F(LogsTest, OnlyLinesOfTheDefaultFolderReachTheConsole) {
    testing::internal::CaptureStderr();
    TLibFunctions::PrintLogs("for the socket folder", true, "socket");
    TLibFunctions::PrintLogs("for the console", true);
    std::string console = testing::internal::GetCapturedStderr();

    EXPECT_EQ(console.find("for the socket folder"), std::string::npos);
    // Looking for the text at position 0 checks that the console starts with it. The number is 2
    // because the socket line took number 1 although it was not shown.
    EXPECT_EQ(console.rfind("[2]-> ", 0), 0u) << console;
    EXPECT_NE(console.find(":for the console \n"), std::string::npos) << console;
}

TEST(LogsItemTest, ValuesAreWrittenInThePtBrFormat) {
    struct Case {
        TLogItem item;
        std::string expected;
    };
    // The decimal mark is a comma, thousands are not grouped, and a whole double loses its
    // decimals. Booleans must be recognised before they turn into numbers, or true would come out
    // as "1".
    const std::vector<Case> cases = {
        {3.5, "3,5"}, {2.0, "2"},  {-0.25, "-0,25"}, {0.1, "0,1"},     {1234567.5, "1234567,5"},
        {42, "42"},   {-7L, "-7"}, {true, "True"},   {false, "False"}, {"texto", "texto"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.item.ToText(), c.expected);
}

TEST_F(LogsTest, NumberItemsAreWrittenInThePtBrFormat) {
    TLibFunctions::PrintLogs({"[T.m]", 3.5, 7, true}, true);

    auto line = ReadLines(DefaultFile()).at(0);
    EXPECT_TRUE(line.ends_with(":[T.m] 3,5 7 True ")) << line;
}

TEST_F(LogsTest, ControlCharactersCannotForgeASecondLine) {
    TLibFunctions::PrintLogs({"[T.m]",
                              "a\r\n[2]-> forged\tb\x7F"
                              "c",
                              "inválido\x1b"},
                             true);

    auto lines = ReadLines(DefaultFile());
    ASSERT_EQ(lines.size(), 1u);
    // Each control character becomes one blank: the carriage return and line feed give the two
    // after "a", the tab and 0x7F one each. The escape at the end gives a blank followed by the
    // one that closes the item. The accented letter comes through whole.
    EXPECT_TRUE(lines[0].ends_with(":[T.m] a  [2]-> forged b c inválido  ")) << lines[0];
}

TEST_F(LogsTest, LinesOnEitherSideOfMidnightGoToTwoFiles) {
    // Milliseconds 7 and 45 show the padding to three digits, 007 and 045. The day changes the
    // file, named by day, month and year, but the counter goes on from 1 to 2.
    FixClock(LocalTime(2026, 12, 15, 23, 59, 59, 7));
    TLibFunctions::PrintLogs("before", true);
    FixClock(LocalTime(2026, 12, 16, 0, 0, 0, 45));
    TLibFunctions::PrintLogs("after", true);

    auto before = ReadLines(FHome / "log" / "TORVANE_CONTABIL_15122026.log");
    auto after = ReadLines(FHome / "log" / "TORVANE_CONTABIL_16122026.log");
    ASSERT_EQ(before.size(), 1u);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(before[0], "[1]-> " + Header() + "23:59:59:007:before ");
    EXPECT_EQ(after[0], "[2]-> " + Header() + "00:00:00:045:after ");
}

TEST_F(LogsTest, FailuresGoToTheConsoleAndNeverToTheCaller) {
    struct Case {
        std::string what;
        fs::path blocker;  // a file or folder standing where the log needs the other kind
        bool blockerIsFolder;
        std::string name;
        std::string consoleStart;
        bool lineShown;  // the store reports the line it could not write, and it is shown
    };
    // In the first case a plain file sits where the log folder should be. In the second a folder
    // has the name of the log file, so the folder is fine and the database cannot be opened.
    const std::vector<Case> cases = {
        {"folder is a file", "log", false, "", "[*******]", false},
        {"file is a folder", "log/blocked.log", true, "blocked.log", "[TLocalStorage.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's blocker, which would otherwise decide this case as well.
        fs::remove_all(FHome / "log");
        if (c.blockerIsFolder)
            fs::create_directories(FHome / c.blocker);
        else
            std::ofstream(FHome / c.blocker) << "not a folder";

        testing::internal::CaptureStderr();
        EXPECT_NO_THROW(TLibFunctions::PrintLogs("lost line", true, "", c.name));
        // The store's failure happens in the writer, so the capture has to stay open until the
        // queue has been dealt with.
        TLibFunctions::FlushLogs();
        std::string console = testing::internal::GetCapturedStderr();

        // The line is shown at once; the store's failure follows when its writer meets it.
        EXPECT_FALSE(console.empty());
        EXPECT_NE(console.find(c.consoleStart), std::string::npos) << console;
        EXPECT_EQ(console.find("lost line") != std::string::npos, c.lineShown) << console;
    }

    // With the blockers gone the next line is stored, so an earlier failure does not switch the
    // log off.
    fs::remove_all(FHome / "log");
    TLibFunctions::PrintLogs("written again", true);
    EXPECT_EQ(ReadLines(DefaultFile()).size(), 1u);
}

// A store that does not answer (a full disk, a stalled engine) never holds the callers: their
// lines are shown at once and wait; past the bound of waiting lines the rest are counted, and
// once the store answers again the waiting lines and that count are written.
TEST_F(LogsTest, AStoreThatDoesNotAnswerNeverHoldsTheCallers) {
    TLibFunctions::PrintLogs("before", true);
    // Stores this line before the pause, so that it is neither among the waiting lines nor in the
    // count of those left out.
    ASSERT_TRUE(TLibFunctions::FlushLogs());
    TLibFunctions::SetQueueBoundForTests(100);
    // The writer takes at most 1,000 lines into the batch the paused store holds, and 100 wait:
    // more than both are sure to be counted.
    const int lines = 1000 + 100 + 400;
    {
        // The store stays paused for as long as this object lives and goes on at the end of the
        // block, which is why the second flush comes after it.
        auto paused = TLibFunctions::PauseStoreForTests();
        testing::internal::CaptureStderr();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < lines; ++i) TLibFunctions::PrintLogs({"[teste]", i}, true);
        const auto took = std::chrono::steady_clock::now() - start;
        // Nothing can be written during the pause, so the flush has to give up after its 200 ms
        // and say so instead of waiting on.
        EXPECT_FALSE(TLibFunctions::FlushLogs(std::chrono::milliseconds(200)));
        const std::string console = testing::internal::GetCapturedStderr();
        EXPECT_LT(took, std::chrono::seconds(5));
        EXPECT_NE(console.find("[teste] " + std::to_string(lines - 1) + " "), std::string::npos)
            << "shown at once";
    }
    ASSERT_TRUE(TLibFunctions::FlushLogs(std::chrono::seconds(60)));
    TLibFunctions::SetQueueBoundForTests(0);
    long written = 0, counted = 0, countLines = 0, before = 0;
    for (const std::string& line : ReadLines(DefaultFile())) {
        if (line.find("before") != std::string::npos)
            ++before;
        if (line.find("[teste]") != std::string::npos)
            ++written;
        const auto count = line.find(" linhas do log não foram gravadas");
        if (count != std::string::npos) {
            ++countLines;
            // The match starts at the blank after the number, so the search goes back from the
            // last digit to the blank before it. stol then reads the digits and stops at the next
            // blank.
            counted = std::stol(line.substr(line.rfind(' ', count - 1) + 1));
        }
    }
    EXPECT_EQ(before, 1);
    EXPECT_EQ(countLines, 1);
    // Of the 1500 lines at most 1000 are in the batch and 100 in the queue, which leaves at least
    // 400 to be counted. The sum below matters more: each line was either written or counted, so
    // none vanished silently.
    EXPECT_GE(counted, 400);
    EXPECT_EQ(written + counted, lines);
}

// A store that answers but is slower than its callers for a while (here: many threads against
// a bound of 50 waiting lines) loses no line: a caller waits for room while the writer takes
// its batches.
TEST_F(LogsTest, AStoreSlowerThanItsCallersLosesNoLine) {
    // 8 threads of 400 lines make 3200 against 50 places, so the queue is under pressure for most
    // of the run.
    TLibFunctions::SetQueueBoundForTests(50);
    const int threads = 8, linesPerThread = 400;
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t)
        writers.emplace_back([t] {
            for (int i = 0; i < linesPerThread; ++i)
                TLibFunctions::PrintLogs({"[thread " + std::to_string(t) + "]", i}, true);
        });
    for (auto& writer : writers) writer.join();
    ASSERT_TRUE(TLibFunctions::FlushLogs(std::chrono::seconds(60)));
    TLibFunctions::SetQueueBoundForTests(0);
    const auto stored = ReadLines(DefaultFile());
    ASSERT_EQ(stored.size(), static_cast<size_t>(threads * linesPerThread));
    // Position i has to hold number i + 1, which rules out a gap, a repeated number and a line for
    // the dropped ones all at once.
    for (size_t i = 0; i < stored.size(); ++i)
        ASSERT_EQ(LineNumber(stored[i]), static_cast<int>(i + 1)) << stored[i];
}

TEST_F(LogsTest, ConcurrentWritersGetUniqueConsecutiveNumbers) {
    const int threads = 8;
    const int linesPerThread = 100;
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < linesPerThread; ++i) {
                // Alternating folders makes the writers replace the shared store under each other.
                std::string folder = i % 2 == 0 ? "socket" : "threads";
                TLibFunctions::PrintLogs({"[thread " + std::to_string(t) + "]", i}, true, folder);
            }
        });
    }
    for (auto& writer : writers) writer.join();

    // The numbers of both folders are gathered in one set, because the counter is common to them
    // and neither file is consecutive by itself.
    std::set<int> numbers;
    size_t lineCount = 0;
    for (const char* folder : {"socket", "threads"}) {
        for (const auto& line : ReadLines(DefaultFile(folder))) {
            ++lineCount;
            // A line cut short would lack the blank that closes its last item.
            ASSERT_TRUE(line.ends_with(" ")) << line;
            numbers.insert(LineNumber(line));
        }
    }
    const int total = threads * linesPerThread;
    EXPECT_EQ(lineCount, static_cast<size_t>(total));
    // 800 different whole numbers with 1 as the smallest and 800 as the largest leave no room for
    // a gap.
    ASSERT_EQ(numbers.size(), static_cast<size_t>(total));
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), total);
}

}  // namespace
