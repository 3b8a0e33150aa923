#pragma once
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// Starting processes: the program's own executable as a detached job child, and commands whose
// console output is wanted. Arguments always travel as an argument list; no shell is involved.
namespace TLibFunctions {

// Starts the program's own executable again with AParameters as its command line and returns
// at once, without waiting and without capturing anything. The parameters are split at blanks
// (double quotes group a value with blanks). ACommand, Afolder and aWait are kept for the
// callers' sake and not used.
void CaptureConsoleOutput(const std::string& ACommand, const std::string& AParameters,
                          const std::string& Afolder, bool aWait);

// The same, with the arguments already split: the child runs in a session of its own, with
// no terminal input, in the server's current folder. False when it could not be started.
bool StartSelfDetached(const std::vector<std::string>& AArguments);
// The same, and AOnEnd runs on a thread of its own when the child has ended, told whether it
// ended normally with exit code 0 (false for another code or a signal).
bool StartSelfDetached(const std::vector<std::string>& AArguments,
                       std::function<void(bool AEndedWell)> AOnEnd);
// The same, with the entries "NAME=value" of AEnvironment added to the child's environment.
bool StartSelfDetached(const std::vector<std::string>& AArguments,
                       const std::vector<std::string>& AEnvironment,
                       std::function<void(bool AEndedWell)> AOnEnd);

// How a child started by StartSelfDetached ended.
enum class TChildEnd {
    Well,       // exit code 0
    Failed,     // another exit code, or a signal
    PastLimit,  // still running at its time bound: it was ended, with its process group
};

// The same, with the child's time bound: a child still running ALimit after its start gets
// SIGTERM, and SIGKILL 30 s later when it still runs (both to its process group, which it
// leads), and AOnEnd is told PastLimit. A limit of
// 0 leaves it unbounded. AOnEnd is not called for a child that EndStartedChildren ended.
bool StartSelfDetached(const std::vector<std::string>& AArguments,
                       const std::vector<std::string>& AEnvironment, std::chrono::seconds ALimit,
                       std::function<void(TChildEnd AEnd)> AOnEnd);

// A child of this process started by StartSelfDetached: its id and its command line.
struct TStartedChild {
    pid_t Pid = 0;
    std::vector<std::string> Words;  // the executable and its arguments
};

// Ends every child this process started that is still running (the server stops): SIGTERM to
// each child's process group, SIGKILL to those still running after AGrace. From the call on, no
// AOnEnd of a child runs. The children that had to be killed.
std::vector<TStartedChild> EndStartedChildren(std::chrono::milliseconds AGrace);

// Splits a command line the way CaptureConsoleOutput does.
std::vector<std::string> SplitCommandLine(const std::string& ACommandLine);

// Runs a program (looked up in PATH) to its end and gives what it wrote to its output and
// error streams; the exit code, or -1 when it could not be run.
int RunAndCapture(const std::string& AProgram, const std::vector<std::string>& AArguments,
                  std::string& AOutput);

}  // namespace TLibFunctions
