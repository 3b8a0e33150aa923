/*
 * Keeps idle database attachments for reuse, grouped by definition name, behind one lock. Acquire
 * hands out an idle attachment, or an empty one together with a turn that lets the caller attach
 * by itself; ending the turn or giving an attachment back through Release wakes the waiters.
 * Expiry has no thread here: TakeExpired runs inside Acquire, Release, Clear and CloseIdle, and
 * moves old attachments into a list that the caller destroys once the lock is let go. A generation
 * number, raised by Clear, keeps attachments and turns from before it out of the new state.
 */
#include "framework/ConnectionPool.hpp"

#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "framework/Ascii.hpp"

namespace ConnectionPoolDetail {

// Two lowercase hex digits per byte, high half first: a byte 0xA7 gives "a7", so the 32 bytes of
// SHA-256 give 64 characters.
std::string Sha256HexNow(const std::string& AText) {
    unsigned char digest[EVP_MAX_MD_SIZE] = {};
    unsigned length = 0;
    EVP_Digest(AText.data(), AText.size(), digest, &length, EVP_sha256(), nullptr);
    static const char* const hex = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned i = 0; i < length; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 0x0F]);
    }
    return out;
}

// Every request names its pool definition, and a process has only a few: each thread keeps the
// digests it has made, so the digest is not made again per request.
std::string Sha256Hex(const std::string& AText) {
    // One map per thread, so lookups need no lock.
    thread_local std::unordered_map<std::string, std::string> made;
    auto found = made.find(AText);
    if (found != made.end())
        return found->second;
    // Bounds the map: the 65th distinct text empties it first, and a dropped text is simply
    // digested again when next asked for.
    if (made.size() >= 64)
        made.clear();
    return made.emplace(AText, Sha256HexNow(AText)).first->second;
}

}  // namespace ConnectionPoolDetail

// The digest covers every part that must separate two definitions, so a changed password or role
// leads to another idle list. The readable part has the user in upper case, but the digest takes
// it as given: "joao" and "JOAO" get different names. Host, Port and Database are not read from
// AParams; the place counts only through ALocation.
std::string TConnectionPool::DefinitionName(const std::string& ASystemName,
                                            const TConnectionParams& AParams,
                                            const std::string& ALocation,
                                            const std::string& ACharSet, const std::string& ARole) {
    // Without a separator, neighbouring parts could run together: user "ab" with password "c"
    // would give the same material as "a" with "bc".
    const char sep = '\x1F';
    std::string material = ASystemName;
    for (const std::string* part : {&AParams.UserName, &AParams.Password, &ALocation, &ACharSet,
                                    &ARole, &AParams.PathVendorLib}) {
        material += sep;
        material += *part;
    }
    return ASystemName + "_" + TAscii::Upper(AParams.UserName) + "_" +
           ConnectionPoolDetail::Sha256Hex(material) + "_Pooled";
}

// Call with FLock held. Expired attachments are moved to AOut, not destroyed here, so that the
// slow detach does not hold up other threads. AQuiet lets the kept reserve go too, but only those
// past FIdleLimit.
void TConnectionPool::TakeExpired(std::vector<TPooledAttachment>& AOut, bool AQuiet) {
    const int pid = static_cast<int>(::getpid());
    if (FOwnerPid != pid) {
        // A forked child: the parent's attachments are the parent's; leave them alone.
        for (auto& [name, definition] : FDefinitions)
            for (auto& idle : definition.Idle) {
                // Lets go of the handles without closing them; otherwise the clear below would
                // destroy them and act on connections the parent still uses.
                idle.Attachment.Statements.Abandon();
                idle.Attachment.ReadTransaction.Release();
                idle.Attachment.Attachment.Release();
            }
        FDefinitions.clear();
        FOwnerPid = pid;
        return;
    }
    if (FIdleLimit.count() <= 0)
        return;
    // Each definition's idle list is in the order its attachments came back, so its expired
    // ones come first. The kept ones are the newest of the whole pool: of those past the limit,
    // the oldest go until only the kept count would be left.
    const auto now = std::chrono::steady_clock::now();
    size_t total = 0;
    std::vector<std::chrono::steady_clock::time_point> expired;
    std::chrono::steady_clock::time_point newest{};
    for (auto& [name, definition] : FDefinitions) {
        total += definition.Idle.size();
        if (!definition.Idle.empty())
            newest = std::max(newest, definition.Idle.back().Since);
        for (const TIdle& idle : definition.Idle) {
            if (now - idle.Since <= FIdleLimit)
                break;
            expired.push_back(idle.Since);
        }
    }
    // Nothing came back for the kept ones' limit: the server is quiet, and they go as well.
    const bool quiet = AQuiet && FKeptLimit.count() > 0 && now - newest > FKeptLimit;
    // Quiet only lowers the reserve to zero; an attachment still has to be past the idle limit to
    // be closed.
    const size_t kept = quiet ? 0 : FKept;
    if (expired.empty() || total <= kept)
        return;
    // With 8 idle, 5 of them expired and 6 kept, min(5, 8 - 6) = 2 are closed. The return above
    // guarantees at least 1, so closing - 1 cannot wrap around.
    const size_t closing = std::min(expired.size(), total - kept);
    // A partial sort is enough: it puts the time of the last one to close in its place, 2nd oldest
    // in that example, and that time becomes the cut-off for every definition.
    std::nth_element(expired.begin(), expired.begin() + static_cast<std::ptrdiff_t>(closing - 1),
                     expired.end());
    const auto newestClosed = expired[closing - 1];
    // Several attachments may share the cut-off time; this count stops the loop from closing more
    // than planned.
    size_t left = closing;
    for (auto& [name, definition] : FDefinitions) {
        auto& idle = definition.Idle;
        auto end = idle.begin();
        while (left > 0 && end != idle.end() && now - end->Since > FIdleLimit &&
               end->Since <= newestClosed) {
            AOut.push_back(std::move(end->Attachment));
            ++end;
            --left;
        }
        idle.erase(idle.begin(), end);
    }
    FDetached += closing - left;
}

// An empty result means that the caller must attach by itself and that ATurn now holds one of the
// definition's places until it ends. When an idle attachment is returned, ATurn is left untouched.
TPooledAttachment TConnectionPool::Acquire(const std::string& ADefinition,
                                           TAttachTurn& ATurn) {
    std::vector<TPooledAttachment> expired;
    TPooledAttachment candidate;
    // One deadline for the whole call, failed pings included. Once it has passed, the caller gets
    // a turn even above the limit, so a slow attach elsewhere delays it but does not block it for
    // good.
    const auto giveUpWaiting = std::chrono::steady_clock::now() + kAttachTurnWait;
    for (;;) {
        std::chrono::steady_clock::time_point since;
        {
            std::unique_lock<std::mutex> lock(FLock);
            for (;;) {
                TakeExpired(expired);
                // Looked up again on each pass: the wait lets go of the lock, and a Clear
                // meanwhile empties the map, which would leave an older reference dangling.
                auto& definition = FDefinitions[ADefinition];
                if (!definition.Idle.empty())
                    break;
                if (definition.Attaching < kMaxAttachingPerDefinition ||
                    std::chrono::steady_clock::now() >= giveUpWaiting) {
                    ++definition.Attaching;
                    ATurn.FPool = this;
                    ATurn.FDefinition = ADefinition;
                    ATurn.FGeneration = FGeneration;
                    return {};
                }
                FChanged.wait_until(lock, giveUpWaiting);
            }
            // The most recently returned one: the warmest, and the others age out.
            auto& idle = FDefinitions[ADefinition].Idle;
            candidate = std::move(idle.back().Attachment);
            since = idle.back().Since;
            idle.pop_back();
        }
        expired.clear();
        // A recently returned attachment skips the ping. The ping runs without the lock, since the
        // candidate is already out of the list and belongs to this call alone.
        if (std::chrono::steady_clock::now() - since <= kPingAfterIdle ||
            FbPing(candidate.Attachment))
            return candidate;
        // The ping failed: what depends on the attachment goes before the attachment itself, then
        // the loop tries the next idle one or takes a turn.
        candidate.Statements.Clear();
        candidate.ReadTransaction.reset();
        candidate.Attachment.reset();
    }
}

void TConnectionPool::TAttachTurn::End() {
    // The exchange clears FPool first, so a second End does nothing and the place is given back
    // once.
    if (TConnectionPool* pool = std::exchange(FPool, nullptr))
        pool->EndTurn(*this);
}

void TConnectionPool::EndTurn(TAttachTurn& ATurn) {
    {
        std::lock_guard<std::mutex> guard(FLock);
        // After a Clear the definition's count started again.
        auto found = FDefinitions.find(ATurn.FDefinition);
        if (ATurn.FGeneration == FGeneration && found != FDefinitions.end() &&
            found->second.Attaching > 0)
            --found->second.Attaching;
    }
    // Waiters of all definitions share this condition; waking just one could pick a thread that
    // waits for another definition.
    FChanged.notify_all();
}

// AGeneration is compared with the pool's current one: an attachment from before a Clear, or one
// beyond the definition's idle limit, is not kept and is destroyed on return.
void TConnectionPool::Release(const std::string& ADefinition, TPooledAttachment AAttachment,
                              unsigned AGeneration) {
    if (!AAttachment)
        return;
    std::vector<TPooledAttachment> expired;
    {
        std::lock_guard<std::mutex> guard(FLock);
        TakeExpired(expired);
        auto& idle = FDefinitions[ADefinition].Idle;
        if (AGeneration == FGeneration && idle.size() < kMaxIdlePerDefinition) {
            idle.push_back(TIdle{std::move(AAttachment), std::chrono::steady_clock::now()});
            FChanged.notify_all();
            return;
        }
    }
    // Detached here, outside the lock, with the expired ones.
}

void TConnectionPool::Clear() {
    // Both are detached when they go out of scope, after the lock is let go.
    std::vector<TPooledAttachment> expired;
    std::map<std::string, TDefinition> old;
    {
        std::lock_guard<std::mutex> guard(FLock);
        // Also does the fork check, so that a child does not detach the parent's attachments
        // through the swap below.
        TakeExpired(expired);
        old.swap(FDefinitions);
        ++FGeneration;
    }
    FChanged.notify_all();
}

// Reaches idle attachments only; those handed out keep their statements. The attachments stay open
// and pooled.
void TConnectionPool::ForgetPrepared() {
    std::lock_guard<std::mutex> guard(FLock);
    // In a forked child these handles are still the parent's, and clearing them would act on its
    // connections.
    if (FOwnerPid != static_cast<int>(::getpid()))
        return;
    for (auto& [name, definition] : FDefinitions)
        for (auto& idle : definition.Idle) {
            idle.Attachment.Statements.Clear();
            idle.Attachment.ReadTransaction.reset();
        }
}

// Negative limits become zero. A zero idle limit turns expiry off altogether, and a zero kept
// limit means the pool never counts as quiet. New values apply from the next TakeExpired.
void TConnectionPool::Configure(std::chrono::seconds AIdleLimit, size_t AKept,
                                std::chrono::seconds AKeptLimit) {
    std::lock_guard<std::mutex> guard(FLock);
    FIdleLimit = std::max(std::chrono::seconds(0), AIdleLimit);
    FKept = AKept;
    FKeptLimit = std::max(std::chrono::seconds(0), AKeptLimit);
}

std::chrono::seconds TConnectionPool::IdleLimit() const {
    std::lock_guard<std::mutex> guard(FLock);
    return FIdleLimit;
}

size_t TConnectionPool::CloseIdle(bool AQuiet) {
    // Detached when they go out of scope, after the lock is let go.
    std::vector<TPooledAttachment> expired;
    {
        std::lock_guard<std::mutex> guard(FLock);
        TakeExpired(expired, AQuiet);
    }
    return expired.size();
}

// Counts what TakeExpired moved out for closing; attachments dropped by Clear's swap, a failed
// ping or a refused Release are not in it.
size_t TConnectionPool::Detached() const {
    std::lock_guard<std::mutex> guard(FLock);
    return FDetached;
}

unsigned TConnectionPool::Generation() const {
    std::lock_guard<std::mutex> guard(FLock);
    return FGeneration;
}

// Includes definitions with no idle attachment: Acquire creates the entry on first use, and it
// stays until a Clear or a fork.
size_t TConnectionPool::DefinitionCount() const {
    std::lock_guard<std::mutex> guard(FLock);
    return FDefinitions.size();
}

size_t TConnectionPool::IdleCount(const std::string& ADefinition) const {
    std::lock_guard<std::mutex> guard(FLock);
    // Uses find, since indexing would add an entry for a name that was only asked about.
    auto found = FDefinitions.find(ADefinition);
    return found == FDefinitions.end() ? 0 : found->second.Idle.size();
}

size_t TConnectionPool::IdleCount() const {
    std::lock_guard<std::mutex> guard(FLock);
    size_t count = 0;
    for (const auto& [name, definition] : FDefinitions) count += definition.Idle.size();
    return count;
}
