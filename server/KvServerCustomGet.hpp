#pragma once
#include "server/http/Horse.hpp"

// The global middleware that works on answers after their handler: the column selection of GET
// list answers and the audit of successful writes.
void kvServerCustomGet(THorseRequest& Req, THorseResponse& Res, const TNext& Next);
