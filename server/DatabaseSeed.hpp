#pragma once
#include "framework/Connection.hpp"

// The first rows of the embedded database, so that a fresh install can be logged into:
// entity 1 ("ENTIDADE"), the client information row 1 and, when TORVANE_ADMIN_LOGIN and
// TORVANE_ADMIN_PASSWORD are both set and not blank and no administrator exists yet (no user
// below 9000 in the group "ADMINISTRADOR"), that group with one user in it (USER_NAME the login
// upper-cased, USER_PWSHASH and USER_PWS the lower-case hexadecimal MD5 of the password, the
// hash the front-end sends), linked to entity 1 and granted the database role. Without them,
// while no administrator exists, one log line says how to create one; the password is never
// logged.
namespace TDatabaseSeed {

// Runs at every start and completes what is missing, all of it in one transaction: a start
// killed at any moment leaves either nothing of a run or all of it, and the next start
// finishes. Rows that exist (entity 1, row 1, a group named ADMINISTRADOR) are left as they
// are; a user of the login's name that is no administrator is left as it is and logged.
// Raises TDatabaseError (or std::invalid_argument for a login that cannot be a database
// login), with the transaction rolled back.
void SeedFreshDatabase(IConnection& AConnection);

}  // namespace TDatabaseSeed
