#pragma once
#include "server/http/Horse.hpp"

// Parses JSON bodies of PUT, POST and PATCH for the handler (400 with the envelope "O corpo da
// requisição não é um JSON válido." when they do not parse), refuses (400) a query value or a
// JSON body text that holds a NUL character, naming its parameter or member, and writes JSON
// answers as UTF-8 text.
void JsonBodyMiddleware(THorseRequest& Req, THorseResponse& Res, const TNext& Next);
