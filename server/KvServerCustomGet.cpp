#include "server/KvServerCustomGet.hpp"

void kvServerCustomGet(THorseRequest& Req, THorseResponse& Res, const TNext& Next) {
    Next();
}
