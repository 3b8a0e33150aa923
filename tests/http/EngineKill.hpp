#pragma once
// Killing a process at one exact point of the embedded database engine: right after one of its
// threads took a mutex the engine shares between processes (a database's lock table, the
// user-mapping store), which the engine does not recover when its holder dies. A gdb script
// stops it there and kills it. The tests that use it skip without gdb.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace engine_kill {

// Whether gdb is here and may look at a process that is not its child.
inline bool Available() {
    if (std::system("gdb --version > /dev/null 2>&1") != 0)
        return false;
    std::ifstream scope("/proc/sys/kernel/yama/ptrace_scope");
    int ptraceScope = 0;
    return !(scope >> ptraceScope && ptraceScope > 0 && geteuid() != 0);
}

// The range ("start-end") a process maps a file whose path holds ANameFragment in; empty while it
// has not.
inline std::string MappingOf(pid_t APid, const std::string& ANameFragment) {
    std::ifstream maps("/proc/" + std::to_string(APid) + "/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(ANameFragment) != std::string::npos)
            return line.substr(0, line.find(' '));
    return "";
}

// Runs gdb on APid with the script AScript within ALimit (killed past it), its output to
// AOutput; its exit code or -1.
inline int RunGdb(pid_t APid, const std::string& AScript, const std::filesystem::path& AOutput,
                  std::chrono::seconds ALimit) {
    const std::filesystem::path script = AOutput.string() + ".gdb";
    std::ofstream(script) << AScript;
    std::vector<std::string> words{"gdb",          "-batch", "-nx", "--readnever", "-p",
                                   std::to_string(APid), "-x",     script.string()};
    const pid_t gdb = fork();
    if (gdb == 0) {
        const int output = ::open(AOutput.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        execvp("gdb", argv.data());
        _exit(127);
    }
    const auto until = std::chrono::steady_clock::now() + ALimit;
    int status = 0;
    while (waitpid(gdb, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(gdb, SIGKILL);
            waitpid(gdb, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The gdb script that stops the process APid right after one of its threads took the mutex of
// the shared memory whose path holds ANameFragment, and kills it. The mutex is one the process
// shares (its kind has the shared bit, 128) and lies in the header at the start of that memory's
// mapping as /proc names it at that moment (the engine maps a lock table anew when it grows):
// the memory holds other shared mutexes further in (each lock owner's wake-up event, taken by a
// process while it waits for a lock), and a holder killed there stalls only a process that comes
// to wake that owner, which the server's check may never meet. The engine tries such a
// mutex first (trylock) and waits for it (lock) only when another process holds it: a call
// holds it once it returned 0, and only the calling thread runs until it returns.
inline std::string KillHoldingSharedMutex(pid_t APid, const std::string& ANameFragment) {
    return "python\n"
           "import gdb\n"
           "PID = " + std::to_string(APid) + "\n"
           "NAME = '" + ANameFragment + "'\n" +
           R"(HEADER = 64
def in_memory(address):
    kind = int.from_bytes(gdb.selected_inferior().read_memory(address + 16, 4), 'little')
    if not kind & 128:
        return False
    with open('/proc/%d/maps' % PID) as maps:
        for line in maps:
            if NAME in line:
                start, end = (int(x, 16) for x in line.split()[0].split('-'))
                if start <= address < min(end, start + HEADER):
                    return True
    return False
class Take(gdb.Breakpoint):
    def stop(self):
        return in_memory(int(gdb.parse_and_eval('$rdi')))
Take('pthread_mutex_trylock')
Take('pthread_mutex_lock')
gdb.execute('set pagination off')
while True:
    gdb.execute('continue')
    gdb.execute('set scheduler-locking on')
    gdb.execute('finish')
    gdb.execute('set scheduler-locking off')
    if int(gdb.parse_and_eval('$rax')) == 0:
        break
gdb.execute('kill')
end
)";
}

}  // namespace engine_kill
