#pragma once
#include "server/http/Horse.hpp"

// A request that would write (POST, PUT, PATCH, DELETE) while the disk is under the server's
// reserve (TDiskSpaceGuard) is answered 503 before it reaches the database; reads go on.
void DiskSpaceMiddleware(THorseRequest& Req, THorseResponse& Res, const TNext& Next);
