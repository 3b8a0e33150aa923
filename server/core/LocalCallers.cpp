#include "server/core/LocalCallers.hpp"

#include <arpa/inet.h>

#include "framework/ClientData.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace LocalCallersDetail {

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

}  // namespace LocalCallersDetail

bool TRequestAdmission::IsLocalCaller(const std::string& AAddress) {
    using namespace LocalCallersDetail;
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
