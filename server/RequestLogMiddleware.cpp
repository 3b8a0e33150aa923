#include "server/RequestLogMiddleware.hpp"
#include "framework/Ascii.hpp"

#include <ctime>

#include "framework/ClientData.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace {

std::string LoggedMethod(const std::string& method) {
    if (method == "GET" || method == "PUT" || method == "POST" || method == "DELETE")
        return method;
    return {};
}

}  // namespace

std::string SocketLogFileName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y%m%d", &local);
    return std::string("webSocket") + date + ".log";
}

Tlogs RequestLogItems(const THorseRequest& Req) {
    TKvDadosCompetencia context = ContextOf(Req);
    return Tlogs{"-",
                 "METHOD:",
                 LoggedMethod(Req.Method),
                 "ORIGEM:",
                 context.idSistemaOrigem,
                 "USER: ",
                 context.user,
                 "ROTA: ",
                 Req.PathInfo,
                 "IP_CLIENT:",
                 Req.Header("kvRemote"),
                 "GW:",
                 TLibFunctions::ClientIP(Req),
                 "AGENT:",
                 TAscii::Trim(Req.Header("User-Agent").substr(0, 60))};
}

void RequestLogMiddleware(THorseRequest& Req, THorseResponse& Res, const TNext& Next) {
    const std::string path = TAscii::Lower(Req.PathInfo);
    if (path.find("statusprotocol") == std::string::npos) {
        const bool show = Settings().ShowLogs;
        if (path.find("wsmessage") != std::string::npos)
            TLibFunctions::PrintLogs(RequestLogItems(Req), show, "socket", SocketLogFileName());
        else
            TLibFunctions::PrintLogs(RequestLogItems(Req), show);
    }
    Next();
}
