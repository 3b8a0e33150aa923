#pragma once
#include <string>

#include "server/http/Horse.hpp"

// Who may call the machine-local routes (the update notice, the socket-hub messages).
namespace TRequestAdmission {

// Whether an address may call the update notice and the socket-hub message routes: loopback
// addresses, and those of the NotifyAllowedHosts setting.
bool IsLocalCaller(const std::string& AAddress);

// The route member of those routes: 403 for any other caller.
void LocalCallersOnly(THorseRequest& Req, THorseResponse& Res, const TNext& Next);

}  // namespace TRequestAdmission
