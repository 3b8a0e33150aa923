#include "framework/DiskSpaceGuard.hpp"

#include <sys/statvfs.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "framework/Connection.hpp"
#include "framework/Logs.hpp"

namespace DiskSpaceGuardDetail {

constexpr std::chrono::seconds kCheckEvery{1};

struct TState {
    std::mutex Lock;  // held by the one thread that reads the disks, and by Configure
    std::vector<std::filesystem::path> Folders;
    uint64_t Reserve = 0;
    std::chrono::steady_clock::time_point CheckedAt{};
    bool Checked = false;
    std::atomic<bool> Low{false};
};

TState& State() {
    static TState* state = new TState();  // never destroyed: read until the process ends
    return *state;
}

// The bytes an unprivileged writer may still take on the file system of AFolder; nullopt
// when it cannot be read (the folder is gone, or a remote database's).
std::optional<uint64_t> FreeBytes(const std::filesystem::path& AFolder) {
    struct statvfs disk {};
    if (::statvfs(AFolder.c_str(), &disk) != 0)
        return std::nullopt;
    return static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize;
}

std::string Megabytes(uint64_t ABytes) {
    return std::to_string(ABytes / (1024 * 1024)) + " MB";
}

// Reads the disks when the last reading is older than kCheckEvery. Call with Lock held.
void Refresh(TState& AState) {
    const auto now = std::chrono::steady_clock::now();
    if (AState.Checked && now - AState.CheckedAt < kCheckEvery)
        return;
    AState.Checked = true;
    AState.CheckedAt = now;
    bool low = false;
    std::string where;
    uint64_t least = 0;
    for (const auto& folder : AState.Folders) {
        const std::optional<uint64_t> free = FreeBytes(folder);
        if (free && *free < AState.Reserve && (!low || *free < least)) {
            low = true;
            least = *free;
            where = folder.string();
        }
    }
    if (low == AState.Low.exchange(low))
        return;
    if (low)
        TLibFunctions::PrintLogs(
            Tlogs{"[TDiskSpaceGuard]", "Espaço em disco abaixo da reserva de " +
                                           Megabytes(AState.Reserve) + " (" + Megabytes(least) +
                                           " livres em " + where +
                                           "): as gravações serão recusadas até que haja espaço."},
            true);
    else
        TLibFunctions::PrintLogs(Tlogs{"[TDiskSpaceGuard]",
                                       "Espaço em disco acima da reserva de " +
                                           Megabytes(AState.Reserve) +
                                           " outra vez: as gravações voltam a ser aceitas."},
                                 true);
}

}  // namespace DiskSpaceGuardDetail

namespace TDiskSpaceGuard {

const char* const kRefusalText =
    "Espaço em disco insuficiente no servidor; libere espaço e tente novamente.";

void Configure(std::vector<std::filesystem::path> AFolders, uint64_t AReserveBytes) {
    auto& state = DiskSpaceGuardDetail::State();
    std::lock_guard guard(state.Lock);
    state.Folders = std::move(AFolders);
    state.Reserve = AReserveBytes;
    state.Checked = false;
    if (state.Reserve == 0 || state.Folders.empty())
        state.Low = false;
}

bool Low() {
    auto& state = DiskSpaceGuardDetail::State();
    // A thread that finds another reading the disks takes the last reading.
    std::unique_lock guard(state.Lock, std::try_to_lock);
    if (guard.owns_lock() && state.Reserve > 0)
        DiskSpaceGuardDetail::Refresh(state);
    return state.Low;
}

void RefuseWhenLow() {
    if (!Low())
        return;
    throw TDatabaseError::Unavailable(kRefusalText);
}

}  // namespace TDiskSpaceGuard
