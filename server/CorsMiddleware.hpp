#pragma once
#include "server/http/Horse.hpp"

// Cross-origin headers on every answer; a preflight "OPTIONS" request ends here with 204.
void CorsMiddleware(THorseRequest& Req, THorseResponse& Res, const TNext& Next);
