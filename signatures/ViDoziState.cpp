/*
 * Holds the daily run's state in an ini file behind an advisory lock that lives as long as the
 * object. Construction blocks until it has the lock, and only then is the ini opened. A decision
 * by Due and the SetClaim after it are therefore one critical section as long as both use the same
 * object.
 */
#include "signatures/ViDoziState.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "framework/ProgramFolder.hpp"
#include "signatures/ViDoziController.hpp"

namespace ViDoziStateDetail {

// The lock file's descriptor, locked; -1 when it cannot be opened.
int TakeLock() {
    const std::filesystem::path lock = TProgramFolder::File("ViDozi.lock");
    // O_CLOEXEC keeps the descriptor out of programs started meanwhile, whose copy would hold the
    // lock past the destructor.
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0)
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    return fd;
}

}  // namespace ViDoziStateDetail

// The file is read once the lock is held: FLock comes before FIni.
TViDoziState::TViDoziState() : FLock(ViDoziStateDetail::TakeLock()), FIni(File()) {}

TViDoziState::~TViDoziState() {
    if (FLock >= 0)
        ::close(FLock);
}

std::filesystem::path TViDoziState::File() {
    return TProgramFolder::File("ViDozi.ini");
}

bool TViDoziState::InProcess() const {
    return FIni.ReadBool("VIDOZI", "IN_PROCESS", false);
}

bool TViDoziState::SendFiles() const {
    return FIni.ReadBool("VIDOZI", "SEND_FILES", false);
}

std::string TViDoziState::LastUpdate() const {
    const std::string last = FIni.ReadString("VIDOZI", "LAST_UPDATE", "");
    return ViDoziParseDate(last) ? last : ViDoziDate(-1);
}

bool TViDoziState::Due(const std::string& AToday) const {
    // The dates compare as (year, month, day): after 10/03/2024 the run is due from 11/03/2024. An
    // unreadable AToday is an empty optional, which is greater than nothing, so never due.
    return !InProcess() && SendFiles() && ViDoziParseDate(AToday) > ViDoziParseDate(LastUpdate());
}

std::string TViDoziState::Claim() const {
    return FIni.ReadString("VIDOZI", "CLAIM", "");
}

void TViDoziState::SetClaim(const std::string& AClaim) {
    FIni.WriteBool("VIDOZI", "IN_PROCESS", true);
    FIni.WriteString("VIDOZI", "CLAIM", AClaim);
}

void TViDoziState::Release(const std::string& AClaim) {
    if (!AClaim.empty() && Claim() != AClaim)
        return;
    FIni.WriteBool("VIDOZI", "IN_PROCESS", false);
    FIni.WriteString("VIDOZI", "CLAIM", "");
}
