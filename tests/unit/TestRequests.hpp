#pragma once
// Live requests for unit tests, as the transport would hand them over.
#include <string>
#include <utility>
#include <vector>

#include "server/http/HorseRequest.hpp"

namespace test_requests {

using THeaders = std::vector<std::pair<std::string, std::string>>;

inline THorseRequest LiveRequest(const THeaders& AHeaders,
                                 const std::string& APath = "/api/empenhos",
                                 const std::string& AMethod = "GET") {
    THorseRequest request;
    request.Method = AMethod;
    request.PathInfo = APath;
    for (const auto& [name, value] : AHeaders) request.Headers[name] = value;
    return request;
}

}  // namespace test_requests
