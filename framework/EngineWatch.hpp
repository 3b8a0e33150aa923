#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

// The embedded database engine keeps its locks in memory shared by every process on a database
// (the server and its job children), guarded by mutexes it does not recover when their holder
// dies. A child killed by a signal at the wrong moment can leave one taken, and from then on
// every attachment of the server waits for ever; only a fresh start of every process on the
// database frees it. So after a child ends by a signal the server checks, within a bound, that
// its database still answers, and when it does not it is told (OnStall) and ends, for its
// service manager to start it again.
namespace TEngineWatch {

struct TSetup {
    // Opens an attachment of its own and reads a row; raises when the database refuses it (an
    // error is an answer: only a check that does not end is a stall).
    std::function<void()> Probe;
    // How long a check may take; zero or less arms nothing.
    std::chrono::milliseconds Limit{0};
    // Called once, on a thread of its own, when a check has not ended within Limit, with the
    // command lines (the executable and its arguments) of the children whose end it checked.
    std::function<void(const std::vector<std::vector<std::string>>& AEnded)> OnStall;
};

// From now on a child's abrupt end is checked with ASetup. A later call replaces it and forgets
// a stall the earlier setup found.
void Arm(TSetup ASetup);
// No more checks (the server stops, or a test ends).
void Disarm();

// A child (AWords: the executable and its arguments) ended by a signal: a check starts, unless
// none is armed or one is under way (the children killed together are checked once).
void AfterAbruptEnd(const std::vector<std::string>& AWords);

// The checks started and the ones that ended in time since the start of the process.
struct TCounts {
    int Started = 0;
    int Answered = 0;
};
TCounts Counts();

}  // namespace TEngineWatch
