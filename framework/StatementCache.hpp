#pragma once
#include <atomic>
#include <cstddef>
#include <list>
#include <string>
#include <utility>

#include "framework/FirebirdClient.hpp"

// The prepared statements of one attachment, by statement text, most recently used first.
// Preparing costs a round trip and the server's compilation of the statement, most of a short
// keyed query or of a one-row write; a pooled attachment keeps its queries for the next request
// that runs the same text, and a connection that asks for it the writes of its open transaction
// until it ends. The
// cache belongs to its attachment: it is cleared before the attachment is detached. Used by one
// thread at a time.
class TStatementCache {
public:
    static constexpr size_t kCapacity = 64;

    // The statement prepared for ASql, taken out of the cache (an empty owner when there is none).
    // The caller gives it back with Put once it ran, or lets it go when it failed.
    TFbOwner<Firebird::IStatement> Take(const std::string& ASql);
    // Keeps AStatement for ASql as the most recent; beyond the capacity the least recently used
    // one is freed.
    void Put(const std::string& ASql, TFbOwner<Firebird::IStatement> AStatement);
    // Frees every statement (its attachment still attached).
    void Clear();
    // Forgets every statement without a call to the server (a forked child's copy of the
    // parent's attachments).
    void Abandon();
    size_t Size() const { return FEntries.size(); }

    // A kept query does not see objects changed after it was prepared (a column added to the
    // table of a "SELECT *"). Statements that change objects bump the process's metadata
    // generation when they end; a cache prepared under another generation is cleared first.
    static void MetadataChanged();
    void ClearWhenOutdated();

private:
    unsigned FGeneration = 0;
    std::list<std::pair<std::string, TFbOwner<Firebird::IStatement>>> FEntries;
};

// An attachment with its prepared statements and its read transaction, as the pool keeps it.
struct TPooledAttachment {
    TFbAttachment Attachment;
    // The read-only read-committed transaction the queries outside an explicit transaction
    // share (see TConnectionFirebird::RunOnce).
    TFbOwner<Firebird::ITransaction> ReadTransaction;
    // Declared after the attachment, so that both are ended first when all end together.
    TStatementCache Statements;

    explicit operator bool() const { return static_cast<bool>(Attachment); }
};
