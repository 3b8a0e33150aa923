#pragma once
// What the e-Sfinge HTTP suites share: a server of their own started as the administrator
// (optionally with a temporary repository folder named by the agent's ini), the
// administrator's token, the polling of a job's protocol, and the header values of the
// request context the exports read.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "EsfingeStandIn.hpp"
#include "Session.hpp"

namespace esfinge_testing {

// A fresh temporary folder ARoot with "agent/" (its ini naming ARoot/repositorio as the
// repository) and "repositorio/"; the agent folder, for TORVANE_AGENT_DIR.
inline std::filesystem::path MakeRepository(const std::filesystem::path& ARoot) {
    std::filesystem::remove_all(ARoot);
    std::filesystem::create_directories(ARoot / "agent");
    std::filesystem::create_directories(ARoot / "repositorio");
    std::ofstream(ARoot / "agent" / "ZoZUredidu.ini")
        << "[SERVIDOR]\nREPOSITORIO=" << (ARoot / "repositorio").string() << "\n";
    return ARoot / "agent";
}

// Starts AServer seeding the administrator (and reading the agent folder AAgent, when given).
inline bool StartAsAdmin(testing_support::TServerProcess& AServer,
                         const std::filesystem::path& AAgent = {}) {
    std::map<std::string, std::string> environment{
        {"TORVANE_ADMIN_LOGIN", testing_support::kAdminLogin},
        {"TORVANE_ADMIN_PASSWORD", testing_support::kAdminPassword}};
    if (!AAgent.empty())
        environment["TORVANE_AGENT_DIR"] = AAgent.string();
    return AServer.StartListening(environment);
}

// The administrator's token on AServer; empty when the login fails.
inline std::string AdminToken(const testing_support::TServerProcess& AServer) {
    httplib::Client client("127.0.0.1", AServer.Port);
    auto res = client.Get("/api/v1/torvane/auth",
                          {{"Authorization", testing_support::BasicHeader(
                                                 testing_support::kAdminLogin,
                                                 testing_support::kAdminPassword)}});
    return res && res->status == 201 ? Json::parse(res->body)["data"]["token"].get<std::string>()
                                     : std::string();
}

// The production UG 2222 the suites send through.
inline const char* const kProductionUg =
    "INSERT INTO ESFINGE_CONFIG (COD_UG, NOME, TOKEN_HOMOLOGACAO, TOKEN_PRODUCAO, AMBIENTE)"
    " VALUES (2222, 'UG produção', 'TH-2222', 'TP-2222', 2)";

inline Json ProtocolContent(const Json& AProtocol) {
    return Json::parse(AProtocol.value("responseContent", ""), nullptr, false);
}

// Polls protocol AId (each time through a client from AClient) until it ends: state 2 whose
// message is AEnd, or state 4. Its last row; a failure with AServer's console when it does not
// end.
inline Json WaitForProtocol(const std::function<httplib::Client()>& AClient,
                            const std::string& AId, const std::string& AEnd,
                            const testing_support::TServerProcess& AServer) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    Json row;
    while (std::chrono::steady_clock::now() < until) {
        auto res = AClient().Get("/api/v1/torvane/statusprotocol/" + AId);
        const Json body = res ? Json::parse(res->body, nullptr, false) : Json();
        const Json& list = body.is_object() ? body["data"]["protocoloRequisicoes"] : Json();
        row = list.is_array() && !list.empty() ? list[0] : Json();
        const Json content = ProtocolContent(row);
        const int status = row.value("status", -1);
        if ((status == 2 && content.is_object() && content.value("mensagem", "") == AEnd) ||
            status == 4)
            return row;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ADD_FAILURE() << "o protocolo " << AId << " não terminou: " << row.dump() << "\n"
                  << AServer.Console();
    return row;
}

// Starts a job through GET ARoute and waits for its protocol (as WaitForProtocol).
inline Json RunJob(const std::function<httplib::Client()>& AClient, const std::string& ARoute,
                   const std::string& AEnd, const testing_support::TServerProcess& AServer) {
    auto started = AClient().Get(ARoute);
    EXPECT_TRUE(started && started->status == 200)
        << (started ? started->body : "") << AServer.Console();
    if (!started || started->status != 200)
        return {};
    return WaitForProtocol(AClient, Json::parse(started->body)["data"].value("id", ""), AEnd,
                           AServer);
}

}  // namespace esfinge_testing
