#pragma once
#include <httplib.h>

#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "framework/Connection.hpp"

namespace testing_support {

// A sibling system's server of entity 1 on a local port, registered in ENTIDADE_TORVANE under
// its system id: its routes answer what the test set for their path (200 with {} by default)
// and every call is recorded.
class TSiblingStandIn {
public:
    struct TCall {
        std::string Method;
        std::string Path;  // with its query
        std::string Body;
        std::string Type;  // the "type" header
        httplib::Headers Headers;  // every header as received
    };
    struct TReply {
        int Status = 200;
        std::string Body = "{}";
    };

    TSiblingStandIn(const std::shared_ptr<IConnection>& ADatabase, int ASystem) {
        const auto handle = [this](const httplib::Request& ARequest, httplib::Response& AResponse) {
            std::lock_guard lock(FMutex);
            std::string path = ARequest.path;
            std::string query;
            for (const auto& [key, value] : ARequest.params)
                query += (query.empty() ? "?" : "&") + key + "=" + value;
            FCalls.push_back({ARequest.method, path + query, ARequest.body,
                              ARequest.get_header_value("type"), ARequest.headers});
            const auto reply = FReplies.find(path);
            const TReply answer = reply == FReplies.end() ? TReply{} : reply->second;
            AResponse.status = answer.Status;
            AResponse.set_content(answer.Body, "application/json");
        };
        FServer.Get(".*", handle);
        FServer.Post(".*", handle);
        const int port = FServer.bind_to_any_port("127.0.0.1");
        FServing = std::thread([this] { FServer.listen_after_bind(); });
        ADatabase->ExecuteSql(
            "UPDATE OR INSERT INTO ENTIDADE_TORVANE (ID, ENT_CODIGO, ID_SISTEMA, IP, PORTA) "
            "VALUES (?, 1, ?, '127.0.0.1', ?) MATCHING (ID)",
            {TFieldValue(static_cast<int64_t>(ASystem * 100 + 1)),
             TFieldValue(static_cast<int64_t>(ASystem)), TFieldValue(static_cast<int64_t>(port))});
    }
    ~TSiblingStandIn() {
        FServer.stop();
        FServing.join();
    }

    // What the route APath (without query) answers from now on.
    void Reply(const std::string& APath, int AStatus, const std::string& ABody = "{}") {
        std::lock_guard lock(FMutex);
        FReplies[APath] = {AStatus, ABody};
    }
    // The calls so far; Reset forgets them and every reply set.
    std::vector<TCall> Calls() {
        std::lock_guard lock(FMutex);
        return FCalls;
    }
    void Reset() {
        std::lock_guard lock(FMutex);
        FCalls.clear();
        FReplies.clear();
    }

private:
    httplib::Server FServer;
    std::thread FServing;
    std::mutex FMutex;
    std::vector<TCall> FCalls;
    std::map<std::string, TReply> FReplies;
};

}  // namespace testing_support
