// Firebird's embedded engine keeps the shared memory of every process on the machine (the
// lock tables, the trace and user-mapping stores) in one folder, guarded by mutexes that a
// killed process can leave taken. The tests kill servers all the time: each test program
// gives itself and the servers and jobs it starts (they inherit the variable) a folder of its
// own, so a kill can stall only the program that made it, and nothing piles up in the
// machine's folder. A test that wants another folder sets FIREBIRD_LOCK before it opens a
// database. A test program started by another one (a child sharing its parent's database)
// finds the variable set and keeps its parent's folder: two processes on one database file
// must share one lock table.
//
// The folder is not removed when the program ends: the engine shuts down after the program's
// own destructors and may still use it then. Each program instead removes, when it starts,
// the folders of test programs that have ended.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace private_firebird_lock {

const std::string kPrefix = "torvane-fblock-";

// Whether a process of that number exists.
bool Alive(pid_t APid) {
    return ::kill(APid, 0) == 0 || errno == EPERM;
}

// The folders of ended test programs.
void RemoveEnded(const std::filesystem::path& ATemp) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(ATemp, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kPrefix, 0) != 0)
            continue;
        char* end = nullptr;
        const long pid = std::strtol(name.c_str() + kPrefix.size(), &end, 10);
        if (end == nullptr || *end != '\0' || pid <= 0 || Alive(static_cast<pid_t>(pid)))
            continue;
        std::error_code ignored;
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

const bool kFolder = [] {
    std::error_code ec;
    // The temporary folder the build gives the tests (TORVANE_TEST_TMPDIR) is made by the
    // first program that meets it missing: a memory file system starts empty.
    if (const char* tmpdir = ::getenv("TMPDIR"); tmpdir != nullptr && *tmpdir != '\0')
        std::filesystem::create_directories(tmpdir, ec);
    if (::getenv("FIREBIRD_LOCK") != nullptr)
        return false;
    const auto temp = std::filesystem::temp_directory_path(ec);
    if (ec)
        return false;
    RemoveEnded(temp);
    const auto folder = temp / (kPrefix + std::to_string(::getpid()));
    std::filesystem::create_directories(folder, ec);
    return !ec && ::setenv("FIREBIRD_LOCK", folder.c_str(), 1) == 0;
}();

}  // namespace private_firebird_lock
