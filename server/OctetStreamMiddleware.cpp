#include "server/OctetStreamMiddleware.hpp"

void OctetStreamMiddleware(THorseRequest& Req, THorseResponse& Res, const TNext& Next) {
    // The handler reads an "application/octet-stream" body from RawBody as it is.
    Next();
    if (Res.Kind != THorseResponse::TContentKind::Stream)
        return;
    if (!Res.HasHeader("Content-Type"))
        Res.SetHeader("Content-Type", "application/octet-stream");
    if (!Res.HasHeader("Content-Disposition"))
        Res.SetHeader("Content-Disposition", "attachment");
}
