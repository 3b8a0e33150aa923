#include "server/DiskSpaceMiddleware.hpp"

#include "framework/DiskSpaceGuard.hpp"
#include "framework/ReturnDefault.hpp"

namespace DiskSpaceMiddlewareDetail {

bool Writes(const std::string& AMethod) {
    return AMethod == "POST" || AMethod == "PUT" || AMethod == "PATCH" || AMethod == "DELETE";
}

}  // namespace DiskSpaceMiddlewareDetail

void DiskSpaceMiddleware(THorseRequest& Req, THorseResponse& Res, const TNext& Next) {
    if (DiskSpaceMiddlewareDetail::Writes(Req.Method) && TDiskSpaceGuard::Low()) {
        Res.Status(503).Send(TReturnDefault::getReturn(false, "", TDiskSpaceGuard::kRefusalText));
        return;
    }
    Next();
}
