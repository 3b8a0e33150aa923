#pragma once
#include <string>
#include <vector>

#include "framework/Connection.hpp"

// Creates and updates a database from the schema files compiled into the program (schema/*.sql,
// applied in name order). Applying is idempotent, so every start can do it:
//  - CREATE TABLE of a missing table runs; of an existing one, only the columns it lacks are
//    added (ALTER TABLE ... ADD);
//  - CREATE INDEX, ROLE, DOMAIN, SEQUENCE/GENERATOR and EXCEPTION run only when the object is
//    missing;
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

// Creates the database file (or server database) of AParams with the server's character set
// and collation when it does not exist yet, then applies the schema. True when it was created.
bool CreateOrUpdate(const TConnectionParams& AParams);

}  // namespace TSchemaUpdater
