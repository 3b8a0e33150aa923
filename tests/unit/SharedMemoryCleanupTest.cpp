// The start's removal of the embedded engine's shared memory that no process uses: a file some
// process holds its lock on stays, as do the set-up lock and the trace sessions' files; a file
// whose last user died (its lock gone with it) goes, so the engine builds it anew, also while
// the system has not yet released the lock of a user that was killed a moment ago.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/FirebirdEnvironment.hpp"
#include "support/ScopedEnv.hpp"

namespace {

namespace fs = std::filesystem;

TEST(SharedMemoryCleanup, RemovesOnlyTheFilesNoProcessHoldsItsLockOn) {
    const fs::path folder =
        fs::temp_directory_path() / ("torvane-shm-cleanup-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* name : {"fb_user_mapping", "fb_lock_00fe00", "fb12_trace", "fb_init",
                             "fb_trace_a1b2c3", "outro.txt"})
        std::ofstream(folder / name) << "x";
    // A live user of the trace store: its shared lock, on a description of its own.
    const int user = ::open((folder / "fb12_trace").c_str(), O_RDWR);
    ASSERT_GE(user, 0);
    ASSERT_EQ(::flock(user, LOCK_SH), 0);

    testing_support::TScopedEnv lock("FIREBIRD_LOCK");
    lock.Set(folder.string());
    EXPECT_EQ(TFirebirdEnvironment::LockFolder(), folder);
    EXPECT_EQ(TFirebirdEnvironment::RemoveUnusedSharedMemory(), 2);
    for (const char* name : {"fb_user_mapping", "fb_lock_00fe00"})
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const char* name : {"fb12_trace", "fb_init", "fb_trace_a1b2c3", "outro.txt"})
        EXPECT_TRUE(fs::exists(folder / name)) << name;

    // Once its user is gone, the trace store goes too.
    ::close(user);
    EXPECT_EQ(TFirebirdEnvironment::RemoveUnusedSharedMemory(), 1);
    EXPECT_FALSE(fs::exists(folder / "fb12_trace"));
    fs::remove_all(folder);
}

void* Sleeps(void*) {
    ::pause();
    return nullptr;
}

// The user of a lock table, killed as a start that is killed: a process with threads, whose lock
// the system still shows held a moment after its parent collected it. The next start's removal
// waits for that moment, instead of leaving the file to the engine (which would wait for ever
// on the mutex its dead user left taken); a file a live process holds is not waited for.
TEST(SharedMemoryCleanup, AFileOfAUserKilledAMomentAgoGoes) {
    const fs::path folder =
        fs::temp_directory_path() / ("torvane-shm-killed-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    testing_support::TScopedEnv lock("FIREBIRD_LOCK");
    lock.Set(folder.string());
    for (int round = 0; round < 5; ++round) {
        const fs::path table = folder / "fb_lock_00fe00";
        std::ofstream(table) << std::string(4096, '\0');
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t user = ::fork();
        ASSERT_GE(user, 0);
        if (user == 0) {
            // Mapped as the engine maps it: the mapping keeps the file, and so its lock, until
            // the system has taken the dead process's memory down.
            const int file = ::open(table.c_str(), O_RDWR);
            if (file < 0 || ::flock(file, LOCK_SH) != 0 ||
                ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0) == MAP_FAILED)
                ::_exit(1);
            for (int i = 0; i < 8; ++i) {
                pthread_t thread;
                pthread_create(&thread, nullptr, Sleeps, nullptr);
            }
            const char byte = 1;
            (void)!::write(ready[1], &byte, 1);
            for (;;) ::pause();
        }
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        ::kill(user, SIGKILL);
        ASSERT_EQ(::waitpid(user, nullptr, 0), user);
        EXPECT_EQ(TFirebirdEnvironment::RemoveUnusedSharedMemory(), 1) << "rodada " << round;
        EXPECT_FALSE(fs::exists(table)) << "rodada " << round;
    }

    // A live user's file stays, and the start does not wait for it.
    std::ofstream(folder / "fb_user_mapping") << "x";
    const int live = ::open((folder / "fb_user_mapping").c_str(), O_RDWR);
    ASSERT_GE(live, 0);
    ASSERT_EQ(::flock(live, LOCK_SH), 0);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(TFirebirdEnvironment::RemoveUnusedSharedMemory(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_TRUE(fs::exists(folder / "fb_user_mapping"));
    ::close(live);
    fs::remove_all(folder);
}

}  // namespace
