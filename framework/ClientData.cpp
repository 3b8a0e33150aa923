#include "framework/ClientData.hpp"

#include <unistd.h>

#include <fstream>

#include "framework/Ascii.hpp"
#include "framework/SystemConfig.hpp"
#include "server/http/HorseRequest.hpp"

namespace ClientDataDetail {

std::string FirstListItem(const std::string& list) {
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        std::string item = TAscii::Trim(list.substr(start, end - start));
        if (!item.empty()) return item;
        start = end + 1;
    }
    return {};
}

}  // namespace ClientDataDetail

namespace TLibFunctions {

std::string ClientIP(const THorseRequest& Req) {
    using ClientDataDetail::FirstListItem;
    const std::string candidates[] = {
        TAscii::Trim(Req.Header("HTTP_CLIENT_IP")),
        FirstListItem(Req.Header("HTTP_X_FORWARDED_FOR")),
        FirstListItem(Req.Header("x-forwarded-for")),
        TAscii::Trim(Req.Header("HTTP_X_FORWARDED")),
        TAscii::Trim(Req.Header("HTTP_X_CLUSTER_CLIENT_IP")),
        TAscii::Trim(Req.Header("HTTP_FORWARDED_FOR")),
        TAscii::Trim(Req.Header("HTTP_FORWARDED")),
        TAscii::Trim(Req.Header("REMOTE_ADDR")),
        TAscii::Trim(Req.RemoteAddr),
        TAscii::Trim(Req.RemoteHost),
    };
    for (const auto& value : candidates)
        if (!value.empty()) return value;
    return {};
}

std::string GetComputerName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) return {};
    return std::string(name).substr(0, 15);
}

std::string GetVolumeSerial() {
    std::ifstream in("/etc/machine-id");
    std::string id;
    std::getline(in, id);
    id = TAscii::Trim(id);
    if (id.size() < 8) return {};
    return TAscii::Upper(id.substr(0, 8));
}

std::string getVersaoEstado(int AStateCode) {
    if (AStateCode == 50) return "MS";
    if (AStateCode == 51) return "MT";
    return {};
}

std::string getVersaoEstado() { return getVersaoEstado(Settings().ClientStateCode); }

}  // namespace TLibFunctions
