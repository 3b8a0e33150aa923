#pragma once
#include <chrono>
#include <condition_variable>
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
    // Idle attachments kept per definition, and how long one may stay idle. The limit is above
    // what a busy server has in use at once (a request may hold more than one attachment, and
    // the transport serves far more connections than 64): an attachment given back beyond it
    // is detached and the next request attaches again, which with Srp costs tens of ms and the
    // prepares of its statements. Those a burst left behind age out (Configure).
    static constexpr size_t kMaxIdlePerDefinition = 512;
    // How long an attachment may stay idle before it is detached, and how many idle ones of the
    // whole pool (the most recently given back, whatever their definition) stay however long
    // they wait: each embedded attachment keeps 12-15 MB of page and metadata caches, so what a
    // burst left behind goes, while a quiet server's requests (one at a time, up to two
    // connections each) still find theirs attached. A limit of 0 keeps every idle attachment.
    static constexpr std::chrono::seconds kIdleTimeout{30};
    static constexpr size_t kKeptIdle = 2;
    // The kept ones go too once nothing came back to the pool for this long (the server was
    // quiet): a first request after it attaches again (a first save some 130 ms more), and a
    // quiet server holds no attachment. 0 keeps them however long the server is quiet.
    static constexpr std::chrono::seconds kKeptIdleLimit{45};
    // An attachment idle for longer is pinged (a round trip) before it is handed out: its server
    // may have gone meanwhile. One given back more recently is used at once; when it is broken
    // all the same, the request's first statement fails with the lost connection and the
    // attachment is detached instead of coming back.
    static constexpr std::chrono::seconds kPingAfterIdle{5};
    // New attachments of one definition made at the same time. Attaching costs the server a
    // login (Srp) that it does not run in parallel: when a burst of requests finds no idle
    // attachment, the others wait for one that a request gives back (a request is far shorter
    // than a login) or for their turn, at most kAttachTurnWait.
    static constexpr size_t kMaxAttachingPerDefinition = 4;
    static constexpr std::chrono::seconds kAttachTurnWait{30};

    // The turn to make a new attachment of a definition, held while it is made.
    class TAttachTurn {
    public:
        TAttachTurn() = default;
        TAttachTurn(const TAttachTurn&) = delete;
        TAttachTurn& operator=(const TAttachTurn&) = delete;
        ~TAttachTurn() { End(); }
        // Gives the turn back (the attachment was made, or failed).
        void End();

    private:
        friend class TConnectionPool;
        TConnectionPool* FPool = nullptr;
        std::string FDefinition;
        unsigned FGeneration = 0;
    };

    // The definition's name: readable system and login, then a SHA-256 digest of everything
    // (the password among it), so that the password is never kept or shown in clear.
    static std::string DefinitionName(const std::string& ASystemName,
                                      const TConnectionParams& AParams,
                                      const std::string& ALocation, const std::string& ACharSet,
                                      const std::string& ARole);

    // An idle attachment of the definition (pinged when it was idle for more than
    // kPingAfterIdle), with the statements it keeps prepared; empty when there is none. Registers the definition when it is new.
    // When there is none, ATurn takes the turn to attach a new one: at once while fewer than
    // kMaxAttachingPerDefinition attach, otherwise once an attachment comes back (then given
    // instead) or a turn frees.
    TPooledAttachment Acquire(const std::string& ADefinition, TAttachTurn& ATurn);
    // Takes an attachment back (its transactions already ended). Beyond the idle limit, or when
    // Clear ran since AGeneration (the Generation() of when it was attached or taken), its
    // statements are freed and it is detached instead.
    void Release(const std::string& ADefinition, TPooledAttachment AAttachment,
                 unsigned AGeneration);
    unsigned Generation() const;
    // The idle limit, the count kept past it and how long the kept ones stay once nothing comes
    // back (kIdleTimeout, kKeptIdle and kKeptIdleLimit until set).
    void Configure(std::chrono::seconds AIdleLimit, size_t AKept,
                   std::chrono::seconds AKeptLimit = kKeptIdleLimit);
    std::chrono::seconds IdleLimit() const;
    // Detaches the idle attachments past the limit beyond the kept ones, and with AQuiet (no
    // request is being served) the kept ones too once nothing came back for their limit (the
    // server runs it every few seconds; taking and giving back do the former too) and answers
    // how many went. Only
    // attachments in the pool are touched: one in use, or with a transaction of its own, is
    // not there, and a taker takes its attachment out under the lock this closing holds.
    size_t CloseIdle(bool AQuiet = false);
    // How many idle attachments the closings detached since the start (the server gives the
    // memory they freed back once they stop going).
    size_t Detached() const;
    // Frees the prepared statements and ends the read transactions of every idle attachment:
    // they hold the tables they read, and a statement that drops or recreates one is about to
    // run.
    void ForgetPrepared();
    // Detaches every idle attachment and forgets the definitions; attachments in use are
    // detached when they come back.
    void Clear();

    size_t DefinitionCount() const;
    size_t IdleCount(const std::string& ADefinition) const;
    // Idle attachments of every definition.
    size_t IdleCount() const;

private:
    struct TIdle {
        TPooledAttachment Attachment;
        std::chrono::steady_clock::time_point Since;
    };
    struct TDefinition {
        std::vector<TIdle> Idle;
        size_t Attaching = 0;
    };

    // Attachments that are detached once the lock is let go (detaching waits for the server).
    // AQuiet: the kept ones too when nothing came back for their limit (the periodic closing
    // alone: a taker takes a kept one instead).
    void TakeExpired(std::vector<TPooledAttachment>& AOut, bool AQuiet = false);

    void EndTurn(TAttachTurn& ATurn);

    mutable std::mutex FLock;
    // An attachment came back or a turn ended.
    std::condition_variable FChanged;
    std::map<std::string, TDefinition> FDefinitions;
    std::chrono::seconds FIdleLimit = kIdleTimeout;
    size_t FKept = kKeptIdle;
    std::chrono::seconds FKeptLimit = kKeptIdleLimit;
    size_t FDetached = 0;
    // Bumped by Clear: attachments taken before it are not pooled again.
    unsigned FGeneration = 0;
    // A forked child must never use or detach the parent's attachments.
    int FOwnerPid = 0;
};
