#pragma once
// The audit court's e-Sfinge service as the HTTP tests meet it: a local server the test starts.
#include <httplib.h>

#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace esfinge_testing {

using Json = nlohmann::ordered_json;
inline const char* const kAccessCode = "12345678901234";
inline const char* const kPassword = "Xy7!pQ2z";

// The audit court's service: "/prod" and "/homolog" in front of its paths. Logins answer
// {"chave": "CHAVE-<n>"} unless scripted; sends answer the scripted replies in order, then
// 200 with a new record code and remittance number.
class TEsfingeStandIn {
public:
    struct TCall {
        std::string Base;  // "prod" or "homolog"
        std::string Path;  // below the base, without the query
        std::string Target;  // as sent: base, path and query, still encoded
        std::map<std::string, std::string> Query;
        httplib::Headers Headers;
        std::string Body;
    };
    struct TReply {
        int Status = 200;
        std::string Body;
    };

    TEsfingeStandIn() {
        const auto handle = [this](const httplib::Request& ARequest, httplib::Response& AResponse) {
            std::lock_guard lock(FMutex);
            TCall call;
            const std::string& path = ARequest.path;
            const auto second = path.find('/', 1);
            call.Base = path.substr(1, second == std::string::npos ? std::string::npos : second - 1);
            call.Path = second == std::string::npos ? "/" : path.substr(second);
            for (const auto& [key, value] : ARequest.params) call.Query[key] = value;
            call.Target = ARequest.target;
            call.Headers = ARequest.headers;
            call.Body = ARequest.body;
            FCalls.push_back(call);
            const bool login = call.Path.rfind("/autenticacao/login", 0) == 0;
            auto& queue = login ? FLogins : FSends;
            TReply reply;
            if (!queue.empty()) {
                reply = queue.front();
                queue.pop_front();
            } else if (login) {
                reply = {200, Json{{"chave", "CHAVE-" + std::to_string(++FKeys)},
                                   {"nomeUsuario", "Tribunal"}}
                                  .dump()};
            } else if (call.Path == "/checkMaquina") {
                reply = {200, "{}"};
            } else {
                ++FRemittances;
                reply = {200, Json{{"codigoRegistroInformacao", "CRI-" + std::to_string(FRemittances)},
                                   {"idRemessaOnline", 7000 + FRemittances}}
                                  .dump()};
            }
            AResponse.status = reply.Status;
            AResponse.set_content(reply.Body, "application/json");
        };
        FServer.Get(".*", handle);
        FServer.Post(".*", handle);
        Port = FServer.bind_to_any_port("127.0.0.1");
        FServing = std::thread([this] { FServer.listen_after_bind(); });
    }
    ~TEsfingeStandIn() {
        FServer.stop();
        FServing.join();
    }

    void Login(int AStatus, const std::string& ABody) {
        std::lock_guard lock(FMutex);
        FLogins.push_back({AStatus, ABody});
    }
    void Send(int AStatus, const std::string& ABody) {
        std::lock_guard lock(FMutex);
        FSends.push_back({AStatus, ABody});
    }
    std::vector<TCall> Calls() {
        std::lock_guard lock(FMutex);
        return FCalls;
    }
    std::vector<TCall> Logins() {
        std::vector<TCall> logins;
        for (const TCall& call : Calls())
            if (call.Path.rfind("/autenticacao/login", 0) == 0)
                logins.push_back(call);
        return logins;
    }
    std::vector<TCall> Sends() {
        std::vector<TCall> sends;
        for (const TCall& call : Calls())
            if (call.Path.rfind("/execucaoorcamentaria/", 0) == 0)
                sends.push_back(call);
        return sends;
    }
    // The calls whose path begins with APrefix.
    std::vector<TCall> CallsTo(const std::string& APrefix) {
        std::vector<TCall> found;
        for (const TCall& call : Calls())
            if (call.Path.rfind(APrefix, 0) == 0)
                found.push_back(call);
        return found;
    }
    void Reset() {
        std::lock_guard lock(FMutex);
        FCalls.clear();
        FLogins.clear();
        FSends.clear();
    }
    std::string Url(const std::string& ABase) const {
        return "http://127.0.0.1:" + std::to_string(Port) + "/" + ABase;
    }

    int Port = 0;

private:
    httplib::Server FServer;
    std::thread FServing;
    std::mutex FMutex;
    std::vector<TCall> FCalls;
    std::deque<TReply> FLogins;
    std::deque<TReply> FSends;
    int FKeys = 0;
    int FRemittances = 0;
};

inline std::string IniLines(const TEsfingeStandIn& AStandIn) {
    return "ShowLogs=1\nEsfingeUrlProducao=" + AStandIn.Url("prod") +
           "\nEsfingeUrlHomologacao=" + AStandIn.Url("homolog") +
           "\nEsfingeCodigoAcesso=" + kAccessCode + "\nEsfingeSenha=" + kPassword + "\n";
}


}  // namespace esfinge_testing
