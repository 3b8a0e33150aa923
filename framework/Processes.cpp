#include "framework/Processes.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "framework/BackgroundRuns.hpp"
#include "framework/EngineWatch.hpp"
#include "framework/JobChildren.hpp"
#include "framework/ProgramFolder.hpp"

extern char** environ;

namespace ProcessesDetail {

std::vector<char*> ArgumentVector(const std::string& program,
                                  const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& arg : arguments) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// The children started and not yet collected, and whether the process stops (from then on no
// child's end is reported: the stop ends them and records what they leave).
struct TChildren {
    std::mutex Lock;
    std::map<pid_t, std::vector<std::string>> Running;
    bool Stopping = false;
};

TChildren& Children() {
    static auto* children = new TChildren;  // never destroyed: waiter threads outlive main
    return *children;
}

// How long a child past its bound has, from SIGTERM, to end by itself (a job child ends within
// 25 s of the signal even when stuck in the database engine).
constexpr std::chrono::seconds kStopGrace{30};

// Waits for the child's end for at most ALimit (0: without a bound); false when it is still
// running then. The child is not collected here.
bool EndsWithin(pid_t AChild, std::chrono::seconds ALimit) {
    if (ALimit.count() <= 0)
        return true;
    const int handle = static_cast<int>(syscall(SYS_pidfd_open, AChild, 0));
    if (handle < 0)
        return true;  // already collected, or the kernel has no handles: waitpid decides
    const auto until = std::chrono::steady_clock::now() + ALimit;
    bool ended = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd watched{handle, POLLIN, 0};
        const int ready = poll(&watched, 1, static_cast<int>(std::min<long long>(left.count(), 60000)));
        if (ready > 0) {
            ended = true;
            break;
        }
        if (ready < 0 && errno != EINTR) {
            ended = true;  // cannot watch: waitpid waits
            break;
        }
    }
    close(handle);
    return ended;
}

}  // namespace ProcessesDetail

namespace TLibFunctions {

std::vector<std::string> SplitCommandLine(const std::string& ACommandLine) {
    std::vector<std::string> args;
    std::string current;
    bool quoted = false, inToken = false;
    for (char c : ACommandLine) {
        if (c == '"') {
            quoted = !quoted;
            inToken = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inToken) args.push_back(current);
            current.clear();
            inToken = false;
        } else {
            current += c;
            inToken = true;
        }
    }
    if (inToken) args.push_back(current);
    return args;
}

bool StartSelfDetached(const std::vector<std::string>& AArguments) {
    return StartSelfDetached(AArguments, nullptr);
}

bool StartSelfDetached(const std::vector<std::string>& AArguments,
                       std::function<void(bool AEndedWell)> AOnEnd) {
    return StartSelfDetached(AArguments, {}, std::move(AOnEnd));
}

bool StartSelfDetached(const std::vector<std::string>& AArguments,
                       const std::vector<std::string>& AEnvironment,
                       std::function<void(bool AEndedWell)> AOnEnd) {
    std::function<void(TChildEnd)> onEnd;
    if (AOnEnd)
        onEnd = [onEnd = std::move(AOnEnd)](TChildEnd AEnd) { onEnd(AEnd == TChildEnd::Well); };
    return StartSelfDetached(AArguments, AEnvironment, std::chrono::seconds(0), std::move(onEnd));
}

bool StartSelfDetached(const std::vector<std::string>& AArguments,
                       const std::vector<std::string>& AEnvironment, std::chrono::seconds ALimit,
                       std::function<void(TChildEnd AEnd)> AOnEnd) {
    using namespace ProcessesDetail;
    const std::string exe = TProgramFolder::ExecutablePath().string();
    auto argv = ProcessesDetail::ArgumentVector(exe, AArguments);
    // The server's environment, then the marks of a job child of this server and the child's
    // own "NAME=value" entries. A name given here replaces the server's entry of that name.
    std::vector<std::string> added = TJobChildren::Marks();
    added.insert(added.end(), AEnvironment.begin(), AEnvironment.end());
    auto replaced = [&](const char* AEntry) {
        for (const std::string& entry : added) {
            const size_t equals = entry.find('=');
            if (equals != std::string::npos && std::strncmp(AEntry, entry.c_str(), equals + 1) == 0)
                return true;
        }
        return false;
    };
    std::vector<char*> envp;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry)
        if (!replaced(*entry))
            envp.push_back(*entry);
    for (const std::string& entry : added) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The child keeps its standard streams only: the server's sockets (its clients' connections
    // and its listening port), database and log files stay the server's, so a client sees its
    // connection close when the server ends, whatever children live on.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    std::vector<std::string> words{exe};
    words.insert(words.end(), AArguments.begin(), AArguments.end());
    pid_t child = 0;
    int result = 0;
    {
        // Registered under the lock it was started under: a stop that begins meanwhile sees it.
        std::lock_guard lock(Children().Lock);
        if (Children().Stopping)
            result = ECANCELED;
        else
            result = posix_spawn(&child, exe.c_str(), &files, &attributes, argv.data(), envp.data());
        if (result == 0)
            Children().Running[child] = words;
    }
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (result != 0) return false;
    // Nobody waits for a job, but its exit must be collected so it leaves no zombie behind; a
    // child past its bound is killed with its group (it leads one: it started its own session).
    std::thread([child, ALimit, onEnd = std::move(AOnEnd)] {
        // A child past its bound is asked to stop first (it ends its protocol and leaves the
        // database engine, whose shared locks a killed process can leave taken) and killed
        // when it has not ended after kStopGrace.
        const bool pastLimit = !EndsWithin(child, ALimit);
        if (pastLimit) {
            kill(-child, SIGTERM);
            if (!EndsWithin(child, kStopGrace))
                kill(-child, SIGKILL);
        }
        int status = 0;
        pid_t ended = 0;
        while ((ended = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
        }
        const bool endedWell = ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        const bool bySignal = ended == child && WIFSIGNALED(status);
        const TChildEnd end =
            pastLimit ? TChildEnd::PastLimit : endedWell ? TChildEnd::Well : TChildEnd::Failed;
        // What follows a child's end works on the database: it is a counted run, started under
        // the lock a stop is marked under, so the end of the process waits for it (or a stop
        // begun first skips it).
        std::lock_guard lock(Children().Lock);
        const std::vector<std::string> words = Children().Running[child];
        Children().Running.erase(child);
        if (Children().Stopping)
            return;
        // A child killed inside the database engine may have left its shared memory locked.
        if (bySignal)
            TEngineWatch::AfterAbruptEnd(words);
        if (onEnd)
            TBackgroundRuns::Start([onEnd, end] { onEnd(end); });
    }).detach();
    return true;
}

std::vector<TStartedChild> EndStartedChildren(std::chrono::milliseconds AGrace) {
    using namespace ProcessesDetail;
    std::map<pid_t, std::vector<std::string>> running;
    {
        std::lock_guard lock(Children().Lock);
        Children().Stopping = true;
        running = Children().Running;
    }
    // The children are collected by their waiter threads; a child still registered has not
    // been collected, so its id (and its group's) is still its own.
    const auto stillRunning = [&](pid_t APid) {
        std::lock_guard lock(Children().Lock);
        return Children().Running.count(APid) > 0;
    };
    {
        std::lock_guard lock(Children().Lock);
        for (const auto& entry : Children().Running) kill(-entry.first, SIGTERM);
    }
    const auto until = std::chrono::steady_clock::now() + AGrace;
    const auto anyRunning = [&] {
        for (const auto& entry : running)
            if (stillRunning(entry.first))
                return true;
        return false;
    };
    while (anyRunning() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::vector<TStartedChild> killed;
    {
        std::lock_guard lock(Children().Lock);
        for (const auto& [pid, words] : running)
            if (Children().Running.count(pid) > 0) {
                kill(-pid, SIGKILL);
                killed.push_back({pid, words});
            }
    }
    const auto killedBy = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (anyRunning() && std::chrono::steady_clock::now() < killedBy)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return killed;
}

void CaptureConsoleOutput(const std::string& ACommand, const std::string& AParameters,
                          const std::string& Afolder, bool aWait) {
    StartSelfDetached(SplitCommandLine(AParameters));
}

int RunAndCapture(const std::string& AProgram, const std::vector<std::string>& AArguments,
                  std::string& AOutput) {
    AOutput.clear();
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return -1;
    auto argv = ProcessesDetail::ArgumentVector(AProgram, AArguments);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t child = 0;
    const int result =
        posix_spawnp(&child, AProgram.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(pipeEnds[1]);
    if (result != 0) {
        close(pipeEnds[0]);
        return -1;
    }
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        AOutput.append(buffer, static_cast<size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace TLibFunctions
