#pragma once
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Connection.hpp"

// Creates and updates a database from the schema files compiled into the program (schema/*.sql,
// applied in name order). Applying is idempotent, so every start can do it:
//  - CREATE TABLE of a missing table runs; of an existing one, only the columns it lacks are
//    added (ALTER TABLE ... ADD);
//  - CREATE INDEX, ROLE, DOMAIN, SEQUENCE/GENERATOR and EXCEPTION run only when the object is
//    missing, and so do a plain CREATE PROCEDURE and CREATE FUNCTION (stand-ins that give way
//    to the customer's own);
//  - everything else (CREATE OR ALTER PROCEDURE, RECREATE VIEW, GRANT, inserts of fixed rows)
//    runs every time and must be written to allow that.
// Statements end with ";" at the end of a line; "SET TERM ^ ;" changes the terminator for
// procedure bodies, as in isql.
namespace TSchemaUpdater {

// One statement of a file, without its terminator.
std::vector<std::string> SplitStatements(const std::string& ASql);

// The DDL that brings the connection's database up to the schema; each statement in a
// transaction of its own. Raises TDatabaseError naming the file and the statement that failed.
void Apply(IConnection& AConnection);

// What runs each time the preparation of a database moves on (a statement of the schema went
// in, a new database was made or its write mode set): a start bounds the time its database may
// go without answering, not the time the whole schema takes on a slow machine. One for the
// process; empty for none.
void SetProgress(std::function<void()> AProgress);

// The digest of the schema files the program carries (their names and texts).
std::string Digest();
// Whether the connection's database last took, in full, the schema of this digest.
bool UpToDate(IConnection& AConnection);
// Apply, unless the database already took this very schema; then the digest is stored. A
// restart of the same program thus costs one query instead of the whole schema.
void ApplyIfChanged(IConnection& AConnection);

// A local database that this folder shows was created and completed before (its completion
// mark is there) and whose file is gone: it is never created again empty in its place. The
// message (pt-BR) says so and what to do.
class TDatabaseMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The completion mark of a local database: "<file>.criado" beside it, written once the
// database has its schema and what the caller completes (the seed).
std::filesystem::path CompletionMark(const std::string& ADatabase);

// What runs on a prepared database before it is marked complete (the server's seed).
using TComplete = std::function<void(IConnection& AConnection)>;

// Creates the database file (or server database) of AParams with the server's character set
// and collation when it does not exist yet, then applies the schema; AComplete, when given,
// then runs on a connection to it. True when it was created.
// A local database is prepared under the lock file "<file>.lock" (another process preparing the
// same file waits for it), so that a kill at any moment leaves a usable state:
//  - a new one is built as "<file>.novo" with forced writes off, takes the whole schema, gets
//    forced writes back on and only then takes its name: there is either no database or one
//    with the whole schema (a "<file>.novo" left by a killed start is built again);
//  - an existing one takes what it lacks, and forced writes back on when they are off;
//  - after AComplete the completion mark is written; a missing file whose mark exists raises
//    TDatabaseMissing.
bool CreateOrUpdate(const TConnectionParams& AParams, const TComplete& AComplete = {});
// Turns forced writes (a synchronous write of every changed page) of AParams' database on or
// off, through an attachment of its own; no other attachment may be open.
void SetForcedWrites(const TConnectionParams& AParams, bool AOn);

}  // namespace TSchemaUpdater
