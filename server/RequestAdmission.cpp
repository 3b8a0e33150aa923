#include "server/RequestAdmission.hpp"

#include <algorithm>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/CorsMiddleware.hpp"
#include "server/core/AuthorizationControllerClass.hpp"
#include "server/core/EntityAccessMiddleware.hpp"

std::optional<size_t> TRequestAdmission::BodyLimit(const THorseRequest& Req, THorseResponse& Res) {
    const auto& settings = Settings();
    if (TServerHorseAuthorization::IsOpenRoute(Req.PathInfo))
        return static_cast<size_t>(settings.MaxOpenBodyKB) * 1024;
    // The authorisation check and the access rules of the chain, run on the headers alone
    // (with the cross-origin headers, so a browser can read a refusal).
    THorseRequest probe = Req;
    bool passed = false;
    CorsMiddleware(probe, Res, [&] {
        TServerHorseAuthorization::Authorization(probe, Res, [&] {
            TEntityAccess::Middleware(probe, Res, [&] { passed = true; });
        });
    });
    if (!passed)
        return std::nullopt;
    Res = THorseResponse();
    const bool upload = TAscii::Contains(TAscii::Lower(Req.ContentType()), "multipart/form-data");
    return static_cast<size_t>(upload ? settings.MaxUploadMB : settings.MaxBodyMB) * 1024 * 1024;
}

void TRequestAdmission::AnswerTooLarge(THorseResponse& Res, size_t ALimit) {
    Res.Status(413).Send(TReturnDefault::getReturn(
        false, "",
        "O corpo da requisição passa do limite de " + std::to_string(ALimit) + " bytes."));
}
