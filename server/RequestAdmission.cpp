#include "server/RequestAdmission.hpp"

#include <arpa/inet.h>

#include <algorithm>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/AuthorizationControllerClass.hpp"
#include "server/CorsMiddleware.hpp"
#include "server/EntityAccessMiddleware.hpp"

namespace RequestAdmissionDetail {

bool IsLoopback(const std::string& AAddress) {
    in_addr v4{};
    if (inet_pton(AF_INET, AAddress.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, AAddress.c_str(), &v6) != 1)
        return false;
    if (IN6_IS_ADDR_LOOPBACK(&v6))
        return true;
    // An IPv4 loopback address written as IPv6 (::ffff:127.x.x.x).
    return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
}

}  // namespace RequestAdmissionDetail

std::optional<size_t> TRequestAdmission::BodyLimit(const THorseRequest& Req, THorseResponse& Res) {
    using namespace RequestAdmissionDetail;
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

bool TRequestAdmission::IsLocalCaller(const std::string& AAddress) {
    using namespace RequestAdmissionDetail;
    if (IsLoopback(AAddress))
        return true;
    for (const std::string& host : TLibFunctions::CommaList(Settings().NotifyAllowedHosts))
        if (host == AAddress)
            return true;
    return false;
}

void TRequestAdmission::LocalCallersOnly(THorseRequest& Req, THorseResponse& Res, const TNext& Next) {
    // Behind a trusted proxy the client is the one it names, not the proxy.
    const std::string client = TLibFunctions::ClientIP(Req);
    if (!IsLocalCaller(client)) {
        TLibFunctions::PrintLogs(
            Tlogs{"[TRequestAdmission.LocalCallersOnly]", Req.PathInfo, "recusado para " + client},
            true);
        Res.Status(403).Send(TReturnDefault::getReturn(
            false, "", "Rota disponível apenas para chamadas desta máquina."));
        return;
    }
    Next();
}
