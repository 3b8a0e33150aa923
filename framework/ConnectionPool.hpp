#pragma once
#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/FirebirdClient.hpp"
#include "framework/StatementCache.hpp"

// Idle database attachments kept for reuse, per definition: one definition per system, login,
// password and database (and the library, character set and role they were opened with). A
// request takes an idle attachment of its definition instead of attaching again, and gives it
// back when its connection is released. Shared by every request thread.
class TConnectionPool {
public:
    // Idle attachments kept per definition, and how long one may stay idle.
    static constexpr size_t kMaxIdlePerDefinition = 50;
    static constexpr std::chrono::seconds kIdleTimeout{90};

    // The definition's name: readable system and login, then a SHA-256 digest of everything
    // (the password among it), so that the password is never kept or shown in clear.
    static std::string DefinitionName(const std::string& ASystemName,
                                      const TConnectionParams& AParams,
                                      const std::string& ALocation, const std::string& ACharSet,
                                      const std::string& ARole);

    // An idle attachment of the definition that still answers, with the statements it keeps
    // prepared; empty when there is none. Registers the definition when it is new.
    TPooledAttachment Acquire(const std::string& ADefinition);
    // Takes an attachment back (its transactions already ended). Beyond the idle limit, or when
    // Clear ran since AGeneration (the Generation() of when it was attached or taken), its
    // statements are freed and it is detached instead.
    void Release(const std::string& ADefinition, TPooledAttachment AAttachment,
                 unsigned AGeneration);
    unsigned Generation() const;
    // Frees the prepared statements and ends the read transactions of every idle attachment:
    // they hold the tables they read, and a statement that drops or recreates one is about to
    // run.
    void ForgetPrepared();
    // Detaches every idle attachment and forgets the definitions; attachments in use are
    // detached when they come back.
    void Clear();

    size_t DefinitionCount() const;
    size_t IdleCount(const std::string& ADefinition) const;

private:
    struct TIdle {
        TPooledAttachment Attachment;
        std::chrono::steady_clock::time_point Since;
    };
    struct TDefinition {
        std::vector<TIdle> Idle;
    };

    // Attachments that are detached once the lock is let go (detaching waits for the server).
    void TakeExpired(std::vector<TPooledAttachment>& AOut);

    mutable std::mutex FLock;
    std::map<std::string, TDefinition> FDefinitions;
    // Bumped by Clear: attachments taken before it are not pooled again.
    unsigned FGeneration = 0;
    // A forked child must never use or detach the parent's attachments.
    int FOwnerPid = 0;
};
