// Firebird's embedded engine keeps the shared memory of every process on the machine (the
// lock tables, the trace and user-mapping stores) in one folder, guarded by mutexes that a
// killed process can leave taken. The tests kill servers all the time: each test program
// gives itself and the servers and jobs it starts (they inherit the variable) a folder of its
// own, so a kill can stall only the program that made it, and nothing piles up in the
// machine's folder. A test that wants another folder sets FIREBIRD_LOCK before it opens a
// database; the folder goes when the program ends.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace private_firebird_lock {

class TPrivateFirebirdLock {
public:
    TPrivateFirebirdLock()
        : FFolder(std::filesystem::temp_directory_path() /
                  ("torvane-fblock-" + std::to_string(::getpid()))) {
        std::error_code ec;
        std::filesystem::create_directories(FFolder, ec);
        if (!ec)
            ::setenv("FIREBIRD_LOCK", FFolder.c_str(), 1);
    }
    ~TPrivateFirebirdLock() {
        std::error_code ec;
        std::filesystem::remove_all(FFolder, ec);
    }

private:
    std::filesystem::path FFolder;
};

const TPrivateFirebirdLock kFolder;

}  // namespace private_firebird_lock
