// Firebird's embedded engine keeps the shared memory of every process on the machine (the
// lock tables, the trace and user-mapping stores) in one folder, guarded by mutexes that a
// killed process can leave taken. The tests kill servers all the time: each test program
// gives itself and the servers and jobs it starts (they inherit the variable) a folder of its
// own, so a kill can stall only the program that made it, and nothing piles up in the
// machine's folder. A test that wants another folder sets FIREBIRD_LOCK before it opens a
// database; the folder goes when the program ends. A test program started by another one (a
// child sharing its parent's database) finds the variable set and keeps its parent's folder:
// two processes on one database file must share one lock table.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace private_firebird_lock {

class TPrivateFirebirdLock {
public:
    TPrivateFirebirdLock() {
        if (::getenv("FIREBIRD_LOCK") != nullptr)
            return;
        const auto folder = std::filesystem::temp_directory_path() /
                            ("torvane-fblock-" + std::to_string(::getpid()));
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (!ec && ::setenv("FIREBIRD_LOCK", folder.c_str(), 1) == 0) {
            FFolder = folder;
            FOwner = ::getpid();
        }
    }
    ~TPrivateFirebirdLock() {
        std::error_code ec;
        // A forked copy of the program that ends leaves its parent's folder alone.
        if (!FFolder.empty() && ::getpid() == FOwner)
            std::filesystem::remove_all(FFolder, ec);
    }

private:
    std::filesystem::path FFolder;  // empty: the folder is not this program's
    pid_t FOwner = 0;
};

const TPrivateFirebirdLock kFolder;

}  // namespace private_firebird_lock
