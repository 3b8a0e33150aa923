#pragma once
#include <chrono>

// The server's side of the engine watch (framework/EngineWatch.hpp): after a job child ends by
// a signal, a fresh attachment of the embedded database reads a row within ALimit; when it does
// not come back, the server says so on its console and stops as SIGTERM stops it, with exit
// code 1, so that its service manager starts it again on a lock table made anew. A database
// on a Firebird server is not checked: the server keeps its locks to itself.
namespace TEngineCheck {

// Arms the check for the server's database (nothing for a Firebird server or a zero limit).
void Arm(std::chrono::seconds ALimit);

// The exit code the stop owes: 1 once the check found the database stalled, 0 before.
int ExitCode();

}  // namespace TEngineCheck
