#include "framework/FirebirdEnvironment.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <thread>

#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"

namespace fs = std::filesystem;

namespace FirebirdEnvironmentDetail {

const char* const kDefaultSystemRoot = "/usr/lib/x86_64-linux-gnu/firebird/3.0";

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

bool gPrepared = false;
fs::path gRoot;

bool IsRoot(const fs::path& ADir) {
    std::error_code ec;
    return !ADir.empty() && fs::is_directory(ADir / "plugins", ec) &&
           fs::exists(ADir / "firebird.msg", ec);
}

std::string ReadFile(const fs::path& APath) {
    std::ifstream in(APath, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Another process of ours (a job child starting with the server) may prepare the same folder
// at the same moment: every file is written aside and renamed into place, so a reader never sees
// half a file.
std::string TempName(const fs::path& ATarget) {
    return ATarget.string() + ".tmp" + std::to_string(::getpid());
}

void WriteFileIfDifferent(const fs::path& ATarget, const std::string& AContent) {
    if (ReadFile(ATarget) == AContent)
        return;
    const fs::path temp = TempName(ATarget);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << AContent;
        out.close();
        if (!out)
            throw std::runtime_error("não foi possível gravar " + temp.string());
    }
    fs::rename(temp, ATarget);
}

void SymlinkIfDifferent(const fs::path& ATarget, const fs::path& ALink) {
    std::error_code ec;
    if (fs::is_symlink(ALink, ec) && fs::read_symlink(ALink, ec) == ATarget)
        return;
    const fs::path temp = TempName(ALink);
    fs::remove(temp, ec);
    fs::create_symlink(ATarget, temp);
    // rename() replaces a file or a symlink; a real folder in the way is removed first.
    if (fs::is_directory(ALink, ec) && !fs::is_symlink(ALink, ec))
        fs::remove_all(ALink);
    fs::rename(temp, ALink);
}

// With a symlink to the system's copy the engine reports character sets such as ISO8859_1 as
// "not installed": the module has to be a real copy.
void CopyIfDifferent(const fs::path& ASource, const fs::path& ATarget) {
    std::error_code ec;
    if (fs::is_regular_file(ATarget, ec) && !fs::is_symlink(ATarget, ec) &&
        fs::file_size(ATarget, ec) == fs::file_size(ASource) &&
        fs::last_write_time(ATarget, ec) >= fs::last_write_time(ASource))
        return;
    const fs::path temp = TempName(ATarget);
    fs::remove(temp, ec);
    fs::copy_file(ASource, temp, fs::copy_options::overwrite_existing);
    fs::rename(temp, ATarget);
}

void PrepareFolder(const fs::path& ARoot, const fs::path& ASystemRoot) {
    fs::create_directories(ARoot / "intl");
    WriteFileIfDifferent(ARoot / "firebird.conf", TFirebirdEnvironment::ConfText());
    SymlinkIfDifferent(ASystemRoot / "plugins", ARoot / "plugins");
    SymlinkIfDifferent(ASystemRoot / "firebird.msg", ARoot / "firebird.msg");
    std::error_code ec;
    if (fs::exists(ASystemRoot / "plugins.conf", ec))
        SymlinkIfDifferent(fs::canonical(ASystemRoot / "plugins.conf"), ARoot / "plugins.conf");
    CopyIfDifferent(ASystemRoot / "intl" / "libfbintl.so", ARoot / "intl" / "libfbintl.so");
    // The module's configuration names it as "$(root)/intl/fbintl", so our root must hold it.
    WriteFileIfDifferent(ARoot / "intl" / "fbintl.conf",
                         ReadFile(ASystemRoot / "intl" / "fbintl.conf"));
}

}  // namespace FirebirdEnvironmentDetail

namespace TFirebirdEnvironment {

std::string ConfText() {
    return "# Written by the server at start: the server and its job children open the same\n"
           "# database files at once, which needs SuperClassic.\n"
           "ServerMode = SuperClassic\n"
           "Providers = Remote, Engine12, Loopback\n"
           "# A process that died holding locks (a killed server or job child) stalls the\n"
           "# others until the lock manager's scan finds it dead: it scans after 3 s of a\n"
           "# wait instead of 10.\n"
           "DeadlockTimeout = 3\n";
}

fs::path SystemRoot(const fs::path& ALibraryPath) {
    using namespace FirebirdEnvironmentDetail;
    std::error_code ec;
    fs::path library = ALibraryPath;
    if (!library.empty() && fs::exists(library, ec))
        library = fs::canonical(library, ec);
    if (!library.empty() && library.has_parent_path()) {
        const fs::path dir = library.parent_path();
        // Firebird's own layout keeps the library in <root>/lib.
        if (IsRoot(dir.parent_path()))
            return dir.parent_path();
        if (IsRoot(dir))
            return dir;
        // Debian's layout: <libdir>/firebird/<version>.
        if (fs::is_directory(dir / "firebird", ec)) {
            for (const auto& entry : fs::directory_iterator(dir / "firebird", ec))
                if (IsRoot(entry.path()))
                    return entry.path();
        }
    }
    return kDefaultSystemRoot;
}

fs::path Prepare(const fs::path& AProgramFolder, const fs::path& ALibraryPath) {
    using namespace FirebirdEnvironmentDetail;
    std::lock_guard<std::mutex> guard(Lock());
    if (gPrepared)
        return gRoot;
    gPrepared = true;
    if (const char* current = std::getenv("FIREBIRD"); current && *current)
        return gRoot;
    const fs::path root = AProgramFolder / "firebird";
    try {
        PrepareFolder(root, SystemRoot(ALibraryPath));
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(
            Tlogs{"[TFirebirdEnvironment.Prepare]", "Pasta do Firebird não preparada: ", e.what()},
            true);
        return gRoot;
    }
    ::setenv("FIREBIRD", root.c_str(), 0);
    gRoot = root;
    return gRoot;
}

fs::path Root() {
    std::lock_guard<std::mutex> guard(FirebirdEnvironmentDetail::Lock());
    return FirebirdEnvironmentDetail::gRoot;
}

std::filesystem::path LockFolder() {
    const char* folder = std::getenv("FIREBIRD_LOCK");
    return folder != nullptr && *folder != '\0' ? fs::path(folder) : fs::path("/tmp/firebird");
}

namespace {

// How long a start waits for the locks a process that has just ended still holds: the system
// releases a killed process's locks some milliseconds after its parent saw it end when it had
// threads (up to about a tenth of a second on a busy machine).
constexpr std::chrono::milliseconds kDeadHoldersWait{2000};

// Whether a process is there (a process of another user answers EPERM).
bool ProcessExists(pid_t APid) {
    return APid > 0 && (::kill(APid, 0) == 0 || errno == EPERM);
}

// The processes holding each lock (flock) of the system, by the file as /proc/locks names it
// ("fe:00:11043636": device and inode); none when the list cannot be read.
std::multimap<std::string, pid_t> FlockHolders() {
    std::multimap<std::string, pid_t> holders;
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        // "1: FLOCK  ADVISORY  READ 929 fe:00:11043636 0 EOF"
        std::istringstream words(line);
        std::string number, kind, mode, access, file;
        pid_t holder = 0;
        if (words >> number >> kind >> mode >> access >> holder >> file && kind == "FLOCK")
            holders.emplace(file, holder);
    }
    return holders;
}

// Whether the locks on the file AFile has open are all held by processes that no longer exist:
// the ones a process that has just ended leaves for a moment. Also true when the list names no
// lock on the file although it names others: the lock that refused this process was released
// between the two looks, so the file is worth another try. False when some holder lives, or
// when the list could not be read (AHolders empty).
bool HeldOnlyByTheEnded(int AFile, const std::multimap<std::string, pid_t>& AHolders) {
    struct stat info {};
    if (::fstat(AFile, &info) != 0)
        return false;
    char file[64];
    std::snprintf(file, sizeof file, "%02x:%02x:%llu", major(info.st_dev), minor(info.st_dev),
                  static_cast<unsigned long long>(info.st_ino));
    const auto [first, last] = AHolders.equal_range(file);
    if (first == last)
        return !AHolders.empty();
    for (auto holder = first; holder != last; ++holder)
        if (ProcessExists(holder->second))
            return false;
    return true;
}

}  // namespace

int RemoveUnusedSharedMemory() {
    const fs::path folder = LockFolder();
    const auto until = std::chrono::steady_clock::now() + kDeadHoldersWait;
    int removed = 0;
    for (;;) {
        // Every process of the engine takes fb_init alone while it opens and sets up a file of
        // the folder, and keeps a shared lock (flock) on each file it uses: holding fb_init, a
        // file this process can lock alone is one no process uses, and none can start to
        // meanwhile.
        const int init = ::open((folder / "fb_init").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0660);
        if (init < 0)
            return removed;
        bool held = false;
        for (int attempt = 0; attempt < 500 && !held; ++attempt) {
            held = ::flock(init, LOCK_EX | LOCK_NB) == 0;
            if (!held)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!held) {
            ::close(init);
            return removed;
        }
        // A file still locked by a process that has ended only (its locks not yet released)
        // is tried again in a moment: the engine would take it for one in use and wait for a
        // mutex its dead user left taken.
        bool leftByTheEnded = false;
        std::optional<std::multimap<std::string, pid_t>> holders;  // read once a round, if needed
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            const std::string name = entry.path().filename().string();
            std::error_code type;
            // The trace sessions' files (fb_trace_*) follow no such locks: they stay.
            if (name.rfind("fb", 0) != 0 || name == "fb_init" || name.rfind("fb_trace_", 0) == 0 ||
                !entry.is_regular_file(type))
                continue;
            const int file = ::open(entry.path().c_str(), O_RDWR | O_CLOEXEC);
            if (file < 0)
                continue;
            if (::flock(file, LOCK_EX | LOCK_NB) == 0) {
                if (::unlink(entry.path().c_str()) == 0)
                    ++removed;
            } else {
                if (!holders)
                    holders = FlockHolders();
                leftByTheEnded = leftByTheEnded || HeldOnlyByTheEnded(file, *holders);
            }
            ::close(file);
        }
        ::flock(init, LOCK_UN);
        ::close(init);
        if (!leftByTheEnded || std::chrono::steady_clock::now() >= until)
            return removed;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace TFirebirdEnvironment
