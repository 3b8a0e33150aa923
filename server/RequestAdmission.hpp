#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "server/http/Horse.hpp"

// What the server lets a request send and who may call its machine-local routes.
namespace TRequestAdmission {

// How many bytes of body a request may send, decided from its line and headers before any of
// its body is read: a request the authorisation check or the access rules refuse sends none (nullopt, the
// refusal in Res); an open route at most MaxOpenBodyKB; a multipart upload MaxUploadMB; any
// other body MaxBodyMB.
std::optional<size_t> BodyLimit(const THorseRequest& Req, THorseResponse& Res);

// The answer to a body over its limit: 413 with the envelope.
void AnswerTooLarge(THorseResponse& Res, size_t ALimit);

// Whether an address may call the update notice and the socket-hub message routes: loopback
// addresses, and those of the NotifyAllowedHosts setting.
bool IsLocalCaller(const std::string& AAddress);

// The route member of those routes: 403 for any other caller.
void LocalCallersOnly(THorseRequest& Req, THorseResponse& Res, const TNext& Next);

}  // namespace TRequestAdmission
