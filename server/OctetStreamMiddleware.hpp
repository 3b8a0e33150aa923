#pragma once
#include "server/http/Horse.hpp"

// Byte-stream bodies: the raw body is the stream for the handler, and stream answers go out as
// attachments.
void OctetStreamMiddleware(THorseRequest& Req, THorseResponse& Res, const TNext& Next);
