#pragma once
#include <chrono>
#include <functional>

// The work a route hands to a thread of its own, which outlives the request and nobody joins
// (a remote statement run, a hub message, the protocol exercise, the end of a job child's
// protocol). Such a thread may be inside the database client when the process ends: the end
// asks these runs to end and waits for them before it shuts the client down, and a process
// with a run still alive after the shutdown ends without the client's own end at exit.
namespace TBackgroundRuns {

// Runs ARun on a new thread; it is counted from this call until it returns. What it raises is
// its own to log: it is dropped here.
void Start(std::function<void()> ARun);

// True while an end is asked for (End): a run that loops checks it and returns.
bool Ending();

// Asks every run to end and waits at most ALimit until none is counted; true when none is.
// Once none is, later runs start as before (the desktop program stops and starts its server).
bool End(std::chrono::milliseconds ALimit);

}  // namespace TBackgroundRuns
