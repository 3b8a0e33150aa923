#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "server/core/LocalCallers.hpp"
#include "server/http/Horse.hpp"

// What the server lets a request send (who may call its machine-local routes:
// server/core/LocalCallers.hpp).
namespace TRequestAdmission {

// How many bytes of body a request may send, decided from its line and headers before any of
// its body is read: a request the authorisation check or the access rules refuse sends none (nullopt, the
// refusal in Res); an open route at most MaxOpenBodyKB; a multipart upload MaxUploadMB; any
// other body MaxBodyMB.
std::optional<size_t> BodyLimit(const THorseRequest& Req, THorseResponse& Res);

// The answer to a body over its limit: 413 with the envelope.
void AnswerTooLarge(THorseResponse& Res, size_t ALimit);

}  // namespace TRequestAdmission
