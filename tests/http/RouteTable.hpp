#pragma once
// The routes the program registers, as the server registers them at its start, for the tests
// that walk every route.
#include <sstream>
#include <string>
#include <vector>

#include "server/Server.hpp"
#include "server/http/Horse.hpp"

namespace route_table {

struct TRoute {
    std::string Method;
    std::string Path;
};

inline std::vector<TRoute> Routes() {
    Tserver::InstallPipeline();
    std::vector<TRoute> routes;
    for (const std::string& line : THorse::Router().Routes()) {
        TRoute route;
        std::istringstream words(line);
        words >> route.Method >> route.Path;
        routes.push_back(route);
    }
    THorse::Clear();
    return routes;
}

// The path with each ":name" segment given AValue.
inline std::string Concrete(const std::string& APath, const std::string& AValue) {
    std::string path;
    std::istringstream segments(APath);
    for (std::string segment; std::getline(segments, segment, '/');) {
        if (segment.empty())
            continue;
        path += "/" + (segment.front() == ':' ? AValue : segment);
    }
    return path.empty() ? "/" : path;
}

}  // namespace route_table
