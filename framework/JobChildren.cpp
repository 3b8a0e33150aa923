#include "framework/JobChildren.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "framework/ProgramFolder.hpp"

namespace JobChildrenDetail {

namespace fs = std::filesystem;

const char* const kHomeMark = "TORVANE_JOB_HOME";
const char* const kServerMark = "TORVANE_JOB_SERVER";

// The fields of /proc/<pid>/stat from the third on (state, parent, ...): the name before them
// may hold blanks, so they are read after its ")". Empty when there is no such process.
std::vector<std::string> StatFields(pid_t APid) {
    std::ifstream stat("/proc/" + std::to_string(APid) + "/stat");
    std::string line;
    std::vector<std::string> fields;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
        return fields;
    std::istringstream rest(line.substr(line.rfind(')') + 1));
    for (std::string field; rest >> field;) fields.push_back(field);
    return fields;
}

// The moment a process started, in clock ticks since boot (field 22); empty when there is no
// such process. With the id it names one process for good: an id the system gives again
// later comes with another start time.
std::string StartTime(pid_t APid) {
    const auto fields = StatFields(APid);
    return fields.size() > 22 - 3 ? fields[22 - 3] : std::string();
}

// Whether a process has ended: gone, or a zombie nobody collected yet (it holds nothing).
bool Ended(pid_t APid) {
    const auto fields = StatFields(APid);
    return fields.empty() || fields.front() == "Z";
}

// The process id of a server mark "pid.start"; 0 when it names none.
pid_t ServerPidOf(const std::string& AMark) {
    const size_t dot = AMark.find('.');
    return dot == std::string::npos ? 0 : static_cast<pid_t>(std::atol(AMark.substr(0, dot).c_str()));
}

std::string HomeText() {
    std::error_code error;
    const fs::path home = fs::weakly_canonical(TProgramFolder::Path(), error);
    return (error ? TProgramFolder::Path() : home).string();
}

std::string ServerText() {
    return std::to_string(getpid()) + "." + StartTime(getpid());
}

// A file of /proc/<pid> whose entries are separated by NUL characters.
std::vector<std::string> NulSeparated(const std::string& APath) {
    std::ifstream in(APath, std::ios::binary);
    std::vector<std::string> entries;
    for (std::string entry; std::getline(in, entry, '\0');) entries.push_back(entry);
    return entries;
}

std::string CommandLineOf(pid_t APid) {
    std::string text;
    for (const std::string& word : NulSeparated("/proc/" + std::to_string(APid) + "/cmdline"))
        text += (text.empty() ? "" : " ") + word;
    return text;
}

// The value of NAME in a process's environment; empty when it has none.
std::string MarkOf(const std::vector<std::string>& AEnvironment, const std::string& AName) {
    const std::string prefix = AName + "=";
    for (const std::string& entry : AEnvironment)
        if (entry.rfind(prefix, 0) == 0)
            return entry.substr(prefix.size());
    return {};
}

// Whether a server mark "pid.start" names a process alive now.
bool ServerAlive(const std::string& AMark) {
    const pid_t pid = ServerPidOf(AMark);
    return pid > 0 && !Ended(pid) && StartTime(pid) == AMark.substr(AMark.find('.') + 1);
}

std::vector<pid_t> OtherProcesses() {
    std::vector<pid_t> pids;
    DIR* proc = opendir("/proc");
    if (proc == nullptr)
        return pids;
    while (const dirent* entry = readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atol(entry->d_name));
        if (pid > 0 && pid != getpid())
            pids.push_back(pid);
    }
    closedir(proc);
    return pids;
}

}  // namespace JobChildrenDetail

namespace TJobChildren {

std::vector<std::string> Marks() {
    using namespace JobChildrenDetail;
    const char* home = std::getenv(kHomeMark);
    const char* server = std::getenv(kServerMark);
    if (home != nullptr && server != nullptr)
        return {std::string(kHomeMark) + "=" + home, std::string(kServerMark) + "=" + server};
    return {std::string(kHomeMark) + "=" + HomeText(), std::string(kServerMark) + "=" + ServerText()};
}

void WatchServer(std::function<void()> AOnGone) {
    using namespace JobChildrenDetail;
    const char* given = std::getenv(kServerMark);
    if (given == nullptr)
        return;
    const std::string mark = given;
    const pid_t server = ServerPidOf(mark);
    // The handle is taken first and the start time checked after: the handle then names the
    // server itself, never a later process given its id.
    const int handle = server > 0 ? static_cast<int>(syscall(SYS_pidfd_open, server, 0)) : -1;
    if (handle < 0 || !ServerAlive(mark)) {
        if (handle >= 0)
            close(handle);
        std::thread(std::move(AOnGone)).detach();
        return;
    }
    std::thread([handle, onGone = std::move(AOnGone)] {
        pollfd watched{handle, POLLIN, 0};
        while (poll(&watched, 1, -1) < 0 && errno == EINTR) {
        }
        close(handle);
        onGone();
    }).detach();
}

std::vector<TProcess> EndOrphans(std::chrono::milliseconds AGrace) {
    using namespace JobChildrenDetail;
    const std::string home = HomeText();
    std::vector<TProcess> orphans;
    for (const pid_t pid : OtherProcesses()) {
        const auto environment = NulSeparated("/proc/" + std::to_string(pid) + "/environ");
        if (MarkOf(environment, kHomeMark) != home)
            continue;
        const std::string server = MarkOf(environment, kServerMark);
        if (server.empty() || ServerAlive(server) || Ended(pid))
            continue;
        orphans.push_back(
            {pid, CommandLineOf(pid), NulSeparated("/proc/" + std::to_string(pid) + "/cmdline")});
    }
    for (const TProcess& orphan : orphans) kill(orphan.Pid, SIGTERM);
    auto allEnded = [&] {
        for (const TProcess& orphan : orphans)
            if (!Ended(orphan.Pid))
                return false;
        return true;
    };
    const auto until = std::chrono::steady_clock::now() + AGrace;
    while (!allEnded() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (const TProcess& orphan : orphans)
        if (!Ended(orphan.Pid))
            kill(orphan.Pid, SIGKILL);
    const auto killedBy = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!allEnded() && std::chrono::steady_clock::now() < killedBy)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return orphans;
}

namespace {
std::filesystem::path UnendedFile() { return TProgramFolder::File("log/protocolos-sem-fim.txt"); }
}  // namespace

void RecordUnended(const std::string& AProtocolId) {
    if (AProtocolId.empty())
        return;
    std::error_code error;
    std::filesystem::create_directories(UnendedFile().parent_path(), error);
    // One short write in append mode: lines of processes writing at once do not mix.
    const std::string line = AProtocolId + "\n";
    const int file = ::open(UnendedFile().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0)
        return;
    const ssize_t written = ::write(file, line.data(), line.size());
    (void)written;
    ::close(file);
}

std::vector<std::string> TakeUnended() {
    // Renamed first, so that a line written meanwhile goes to a new file, not to a lost one.
    const std::filesystem::path taken = UnendedFile().string() + ".lendo";
    std::error_code error;
    std::filesystem::rename(UnendedFile(), taken, error);
    std::vector<std::string> ids;
    std::ifstream in(taken);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            ids.push_back(line);
    in.close();
    std::filesystem::remove(taken, error);
    return ids;
}

std::vector<TProcess> HoldersOf(const std::filesystem::path& AFile) {
    using namespace JobChildrenDetail;
    std::error_code error;
    const fs::path file = fs::weakly_canonical(AFile, error);
    const std::string target = (error ? AFile : file).string();
    std::vector<TProcess> holders;
    for (const pid_t pid : OtherProcesses()) {
        const fs::path descriptors = "/proc/" + std::to_string(pid) + "/fd";
        std::error_code listing;
        for (fs::directory_iterator entry(descriptors, listing), end; !listing && entry != end;
             entry.increment(listing)) {
            std::error_code reading;
            const std::string opened = fs::read_symlink(entry->path(), reading).string();
            if (!reading && (opened == target || opened.rfind(target + "/", 0) == 0)) {
                holders.push_back({pid, CommandLineOf(pid)});
                break;
            }
        }
    }
    return holders;
}

}  // namespace TJobChildren
