#pragma once
#include <string>

#include "framework/Logs.hpp"
#include "server/http/Horse.hpp"

// Writes one line per request (method, origin system, user, route, client addresses, agent)
// when ShowLogs is on. Protocol polling is not logged; socket-hub messages go to the day's
// file in the "socket" folder.
void RequestLogMiddleware(THorseRequest& Req, THorseResponse& Res, const TNext& Next);

// The items of a request's line.
Tlogs RequestLogItems(const THorseRequest& Req);
// "webSocket" + YYYYMMDD + ".log" for today.
std::string SocketLogFileName();
