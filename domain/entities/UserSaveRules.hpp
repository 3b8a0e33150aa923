#pragma once
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;

// The rules both user resources ("user/" and the generic "con_sys_users") apply to a save:
// who may save which user, which login names are accepted, and the order of the writes.
//
// A save runs under SaveLock (one user save of this server at a time: the grants of database
// logins conflict with one another when they run together), validates everything before it
// writes, writes the row and its links in one transaction, grants the database login on the
// administrator's attachment and only then commits; a failure of any step rolls the row back.
namespace TUserSaveRules {

// The unique index of the login names, letter case ignored (schema/03_users.sql).
inline constexpr const char* kNameIndex = "UQ_CON_SYS_USERS_NOME";

std::mutex& SaveLock();

// Why the request may not save ABody (the body of one user) over the stored user AStored
// (nullptr for a user that does not exist yet); nullopt when it may. Administrators save any
// user; any other user only its own row, and there never its login name, group, state or
// flags (the members of ProtectedMembers that differ from the stored ones) nor its entities.
std::optional<std::string> AccessRefusal(const THorseRequest& Req, int AUserId,
                                         const TJson& ABody, const TJson* AStored);
// The JSON names of the members a user may not change in its own row.
const std::vector<std::string>& ProtectedMembers();
// True when the request's user is an administrator.
bool IsAdministrator(const THorseRequest& Req);

// The checks of a login name, added to AErrors under AColumn of AModel (status false): it is
// given, makes a database login of this system (letters without accents, digits and "_",
// starting with a letter, at most 31 characters with the "S" + system code before it; not
// asked of the name the user AUserId already has) and no other user than AUserId has it,
// letter case ignored.
void ValidateLogin(IConnection& AConnection, const std::string& AName, int AUserId,
                   const TModelBase* AModel, const char* AColumn, TReturnError& AErrors);
// The check of the group a user is saved with, added to AErrors under AColumn of AModel
// (status false): a group (GRU_CODIGO) other than AStoredGroup, the one the stored user has (0
// for a new user), must be registered in CON_GRUPOUSUARIO. 0 and no value are no group; a user
// kept in the group it has is not refused for a group removed since.
void ValidateGroup(IConnection& AConnection, int AGroup, int AStoredGroup,
                   const TModelBase* AModel, const char* AColumn, TReturnError& AErrors);
// The check of the id a user is saved under, added to AErrors under AColumn of AModel (status
// false): a save that would create a user with an id of 0 or below is refused, as no token of
// such a user is ever accepted (its password-reset link would be dead). A stored user under
// such an id (from before this rule) may still be saved; no value is left to the required
// check.
void ValidateUserId(IConnection& AConnection, int AUserId, const TModelBase* AModel,
                    const char* AColumn, TReturnError& AErrors);
// The group of the stored user AUserId; 0 when there is no such user or it has none.
int StoredGroup(IConnection& AConnection, int AUserId);
// The message of a name the rules refuse; nullopt for an acceptable one (no database access).
std::optional<std::string> LoginRefusal(const std::string& AName);

// The stored values of ProtectedMembers() of the user AUserId, under their JSON names (texts,
// null for no value); nullopt when there is no such user.
std::optional<TJson> StoredProtected(IConnection& AConnection, int AUserId);

// A unique violation of kNameIndex as the message for the user (std::invalid_argument);
// anything else is rethrown as it is. Call inside a catch block.
[[noreturn]] void RethrowNameConflict(const std::string& AName);

// Grants the database role to the login of AName on the administrator's attachment; a lock
// conflict (another server granting at the same moment) is tried again a few times. A name
// LoginRefusal refuses (kept from before these rules) has no login to grant and is skipped.
void GrantLogin(const std::string& AName);

}  // namespace TUserSaveRules
