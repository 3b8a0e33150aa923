#pragma once
#include <optional>
#include <string>
#include <vector>

class THorseRequest;

// Which users the user lists ("user/" and the generic "con_sys_users") show a request. An
// administrator, and a request that names no user of this server (a sibling server, the
// installation's own tokens), sees every user. Any other user sees itself and the users linked
// to one of its entities (who may sign or act beside it there), with the CPF and the e-mail of
// its own row only: those of the others are null, so that no filter or order probes them.
namespace TUserListScope {

// The viewer whose list is narrowed; nullopt when the request sees every user.
std::optional<int> Viewer(const THorseRequest& Req);

// The list's inner SELECT for AViewer (bound as ":VIEWER"): AColumns of CON_SYS_USERS, upper
// case, EMAIL and USER_CPF among them as the viewer may see them, of the users it may see.
std::string Select(const std::vector<std::string>& AColumns);

}  // namespace TUserListScope
