#include "server/DiskSpaceMiddleware.hpp"

#include "framework/DiskSpaceGuard.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/http/Router.hpp"

namespace DiskSpaceMiddlewareDetail {

// The routes whose POST only reads: the client's version check and the login check of the
// user resource.
const char* const kPostsThatRead[] = {
    "api/v1/torvane/checkVersion",
    "api/v1/torvane/contabil/user/login",
};

bool Writes(const THorseRequest& Req) {
    static const TRouter reads = [] {
        TRouter router;
        for (const char* path : kPostsThatRead)
            router.Add("POST", path, [](THorseRequest&, THorseResponse&) {});
        return router;
    }();
    const std::string& method = Req.Method;
    if (method != "POST" && method != "PUT" && method != "PATCH" && method != "DELETE")
        return false;
    return reads.Find(method, Req.PathInfo).Result != TRouter::TMatchResult::Found;
}

}  // namespace DiskSpaceMiddlewareDetail

void DiskSpaceMiddleware(THorseRequest& Req, THorseResponse& Res, const TNext& Next) {
    if (DiskSpaceMiddlewareDetail::Writes(Req) && TDiskSpaceGuard::Low()) {
        Res.Status(503).Send(TReturnDefault::getReturn(false, "", TDiskSpaceGuard::kRefusalText));
        return;
    }
    Next();
}
