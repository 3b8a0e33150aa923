#pragma once
#include "framework/Connection.hpp"

// The first rows of an embedded database the server has just created, so that a fresh install
// can be logged into: entity 1 ("ENTIDADE"), the client information row 1 and, when
// TORVANE_ADMIN_LOGIN and TORVANE_ADMIN_PASSWORD are both set and not blank, the group
// "ADMINISTRADOR" with one user in it (USER_NAME the login upper-cased, USER_PWSHASH and
// USER_PWS the lower-case hexadecimal MD5 of the password, the hash the front-end sends),
// linked to entity 1. Without them no user is created and one log line says how to create
// one; the password is never logged.
namespace TDatabaseSeed {

// Idempotent: rows that exist (entity 1, row 1, a group named ADMINISTRADOR, a user of that
// name, the link) are left as they are. Raises TDatabaseError.
void SeedFreshDatabase(IConnection& AConnection);

}  // namespace TDatabaseSeed
