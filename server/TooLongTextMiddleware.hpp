#pragma once
#include <string>

#include "framework/TooLongText.hpp"
#include "server/http/Horse.hpp"

// After the handler: a refusal (status 400 and above) that says a text is longer than its column
// names the member of the request's body (or query) that held it (framework/TooLongText.hpp).
// Every save gets this, whatever frame wrote it.
void TooLongTextMiddleware(THorseRequest& Req, THorseResponse& Res, const TNext& Next);
