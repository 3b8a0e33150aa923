// The start's removal of the embedded engine's shared memory that no process uses: a file some
// process holds its lock on stays, as do the set-up lock and the trace sessions' files; a file
// whose last user died (its lock gone with it) goes, so the engine builds it anew.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

}  // namespace
