// Every route of the server, called once with the least a client can send (no query, an empty
// object as body, 1 for each path parameter, a number no record has for a delete): no answer,
// and no protocol of a job a route started, says that a part of the program is missing, and
// the server still answers afterwards.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Session.hpp"
#include "server/Server.hpp"
#include "server/http/Horse.hpp"

namespace route_sweep_tests {

const char* const kMissing = "ainda não está disponível";

struct TRoute {
    std::string Method;
    std::string Path;
};

// The routes the program registers, as the server registers them at its start.
std::vector<TRoute> Routes() {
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

// The path with each ":name" segment given a value.
std::string Concrete(const std::string& APath, const std::string& AValue) {
    std::string path;
    std::istringstream segments(APath);
    for (std::string segment; std::getline(segments, segment, '/');) {
        if (segment.empty())
            continue;
        path += "/" + (segment.front() == ':' ? AValue : segment);
    }
    return path.empty() ? "/" : path;
}

class RouteSweepTest : public testing_support::TSessionSuite {};

TEST_F(RouteSweepTest, NoRouteAnswersThatAPartIsMissing) {
    // Routes that act on the process itself (its updater and watchdog), end the session, or
    // open a protocol that stays open until its client ends it.
    const std::set<std::string> kept = {
        "POST /notifyUpdate",         "GET /stopGuardian",
        "GET /startGuardian",         "GET /api/v1/torvane/logoff",
        "GET /testProtocol",          "GET /api/v1/torvane/statusprotocol/start",
        "POST /api/v1/torvane/statusprotocol"};
    const std::vector<TRoute> routes = Routes();
    ASSERT_GT(routes.size(), 500u);
    auto client = Session->Client();
    client.set_read_timeout(60, 0);
    size_t called = 0;
    const auto started = std::chrono::steady_clock::now();
    for (const TRoute& route : routes) {
        const std::string path =
            Concrete(route.Path, route.Method == "DELETE" ? "987654" : "1");
        if (kept.count(route.Method + " " + path))
            continue;
        const httplib::Result res =
            route.Method == "GET"      ? client.Get(path)
            : route.Method == "DELETE" ? client.Delete(path)
            : route.Method == "PUT"    ? client.Put(path, "{}", "application/json")
                                       : client.Post(path, "{}", "application/json");
        ++called;
        ASSERT_TRUE(res) << route.Method << " " << path << " não respondeu\n"
                         << Session->Server().Console();
        EXPECT_EQ(res->body.find(kMissing), std::string::npos)
            << route.Method << " " << path << ": " << res->body;
    }
    std::cout << called << " rotas em "
              << std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::steady_clock::now() - started)
                     .count()
              << " s\n";
    WaitJobsEnded();
    EXPECT_EQ(Session->Database()
                  ->GetValueFromSql(
                      "SELECT CAST(LIST(ID || ' ' || COALESCE(STATUS, -1) || ' ' || COALESCE("
                      "SUBSTRING(REQUEST_CONTENT FROM MAXVALUE(1, POSITION('pathInfo' IN "
                      "REQUEST_CONTENT)) FOR 90), '-') || ' ' || COALESCE(SUBSTRING("
                      "RESPONSE_CONTENT FROM 1 FOR 200), '-'), ' | ') AS VARCHAR(8000)) AS L FROM "
                      "TBL_PROTOCOLO_REQUISICOES WHERE COALESCE(STATUS, 0) NOT IN (2, 4)")
                  .at("L")
                  .AsString(),
              "")
        << "protocolos que não terminaram";
    const auto reported = Session->Database()->GetValueFromSql(
        "SELECT COUNT(*) AS N FROM TBL_PROTOCOLO_REQUISICOES"
        " WHERE RESPONSE_CONTENT CONTAINING 'nesta vers'");
    EXPECT_EQ(reported.at("N").AsInteger(), 0);
    const auto alive = client.Get("/checkStatus");
    ASSERT_TRUE(alive);
    EXPECT_EQ(alive->status, 200);
}

}  // namespace route_sweep_tests
