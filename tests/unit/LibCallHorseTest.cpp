#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../support/Ports.hpp"
#include "../support/SchemaDatabaseTest.hpp"
#include "../support/ScopedEnv.hpp"
#include "framework/HttpClient.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"
#include "server/LibCallHorse.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace LibCallHorseTestDetail {

namespace fs = std::filesystem;

using testing_support::TScopedEnv;

constexpr const char* kAgentIp = "10.9.8.7";
constexpr const char* kToken = "Bearer abc.def.ghi";

class LibCallHorseDb : public test_database::TSchemaDatabaseTest {
protected:
    void SetUp() override {
        TSchemaDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        Settings().GatewayUrl = "https://gateway.test/";
        static int sequence = 0;
        FHome = fs::temp_directory_path() / ("torvane-callhorse-" + std::to_string(::getpid()) +
                                             "-" + std::to_string(++sequence));
        fs::create_directories(FHome / "Brisden/Utilitarios");
        std::ofstream(FHome / "Brisden/Utilitarios/path.ini")
            << "[SISTEMA]\nIP=" << kAgentIp << "\nPORTA=9999\n";
        FHomeVar.Set(FHome.string());
        // Not one of the maker's machines: the lookup reads the entity's own rows.
        FCheckVar.Unset();
    }
    void TearDown() override {
        TSchemaDatabaseTest::TearDown();
        std::error_code ec;
        TLibFunctions::FlushLogs();  // the lines logged into the folder go first
        fs::remove_all(FHome, ec);
    }

    void AddRow(int AEntidade, TFieldValue ASrvCodigo, int AidSistema, TFieldValue AIp,
                TFieldValue APorta) {
        Db().ExecuteSql(
            "INSERT INTO ENTIDADE_TORVANE (ENT_CODIGO, SRV_CODIGO, ID_SISTEMA, IP, PORTA)"
            " VALUES (?, ?, ?, ?, ?)",
            {AEntidade, ASrvCodigo, AidSistema, AIp, APorta});
    }

    fs::path FHome;
    TScopedEnv FHomeVar{"TORVANE_HOME"}, FCheckVar{"TORVANE_MACHINE_CHECK_URL"};
};

TEST_P(LibCallHorseDb, RouteAddressAndHeaders) {
    AddRow(1, 17, 8, "192.168.0.5", 20080);
    AddRow(2, nullptr, 3, "10.0.0.1;10.0.0.2", 20031);
    AddRow(3, nullptr, 3, nullptr, nullptr);
    AddRow(4, nullptr, 19, "10.0.0.9", nullptr);
    AddRow(4, nullptr, 53, "10.0.0.9", nullptr);
    AddRow(5, nullptr, 3, "evil.example/x?a=", 20030);
    AddRow(6, nullptr, 3, "10.0.0.6", 70000);
    AddRow(7, 0, 8, "10.0.0.7", 20080);
    AddRow(8, nullptr, 3, "[::1]", 20030);
    AddRow(9, nullptr, 3, "user@10.0.0.1", 20030);
    AddRow(10, 4, 2, "10.0.0.10", 20020);

    const std::string gateway = TLibCallHorse::GatewayBaseUrl();
    using TH = TNameValueLines;
    struct TCase {
        const char* Name;
        int Entity;
        int System;
        TAccessConnection Access;
        std::string BaseUrl;  // empty: an error is expected
        TH Headers;
        const char* Error;
    } cases[] = {
        {"gateway code from the web",
         1,
         8,
         TAccessConnection::acWeb,
         gateway,
         {"sistema=8", "server=17"},
         nullptr},
        {"gateway code from the intranet",
         1,
         8,
         TAccessConnection::acIntranet,
         "http://192.168.0.5:20080",
         {"sistema=8", "server=17"},
         nullptr},
        {"entity 0: any entity's row",
         0,
         2,
         TAccessConnection::acIntranet,
         "http://10.0.0.10:20020",
         {"sistema=2", "server=4"},
         nullptr},
        {"entity -1: any entity's row",
         -1,
         2,
         TAccessConnection::acIntranet,
         "http://10.0.0.10:20020",
         {"sistema=2", "server=4"},
         nullptr},
        {"gateway code 0 counts",
         7,
         8,
         TAccessConnection::acWeb,
         gateway,
         {"sistema=8", "server=0"},
         nullptr},
        {"no gateway code goes direct; first of two hosts",
         2,
         3,
         TAccessConnection::acWeb,
         "http://10.0.0.1:20031",
         {"sistema=3", "server="},
         nullptr},
        {"empty host and port: agent address, default port",
         3,
         3,
         TAccessConnection::acWeb,
         std::string("http://") + kAgentIp + ":20030",
         {"sistema=3", "server="},
         nullptr},
        {"bracketed IPv6 host",
         8,
         3,
         TAccessConnection::acWeb,
         "http://[::1]:20030",
         {"sistema=3", "server="},
         nullptr},
        {"no row: agent address, no headers",
         1,
         4,
         TAccessConnection::acWeb,
         std::string("http://") + kAgentIp + ":20040",
         {},
         nullptr},
        {"default port of system 19 too large",
         4,
         19,
         TAccessConnection::acWeb,
         "",
         {},
         "Porta inválida para o servidor do sistema 19: 200190."},
        {"default port of system 53 too large",
         4,
         53,
         TAccessConnection::acIntranet,
         "",
         {},
         "Porta inválida para o servidor do sistema 53: 200530."},
        {"stored port too large",
         6,
         3,
         TAccessConnection::acWeb,
         "",
         {},
         "Porta inválida para o servidor do sistema 3: 70000."},
        {"host with a path and a query",
         5,
         3,
         TAccessConnection::acWeb,
         "",
         {},
         "Endereço inválido para o servidor do sistema 3: \"evil.example/x?a=\"."},
        {"host with credentials",
         9,
         3,
         TAccessConnection::acWeb,
         "",
         {},
         "Endereço inválido para o servidor do sistema 3: \"user@10.0.0.1\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Error) {
            try {
                TLibCallHorse::makeParams(TTipoRequisicao::trGet, "x", "", Db(), c.Entity, c.System,
                                          kToken, c.Access);
                ADD_FAILURE() << "no error";
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), c.Error);
            }
            continue;
        }
        const TRecSendRequest request =
            TLibCallHorse::makeParams(TTipoRequisicao::trPost, "api/v1/torvane/x", "{\"a\":1}",
                                      Db(), c.Entity, c.System, kToken, c.Access);
        EXPECT_EQ(request.BaseURL, c.BaseUrl);
        EXPECT_EQ(TLibFunctions::GetLastLog(), c.BaseUrl);  // the log line's address item
        EXPECT_EQ(request.FHeader.value_or(TH{}), c.Headers);
        EXPECT_EQ(request.Token, kToken);
        EXPECT_EQ(request.TipoRequisicao, TTipoRequisicao::trPost);
        EXPECT_EQ(request.EndPoint, "api/v1/torvane/x");
        EXPECT_EQ(request.Body, "{\"a\":1}");
        EXPECT_EQ(request.TimeOut, 60000);
        EXPECT_TRUE(request.TerminarComBarra);
    }
    EXPECT_EQ(gateway.rfind("https://", 0), 0u);
}

// The live request gives the token and the access kind; its snapshot gives the token only, so a
// call with a gateway code goes through the gateway.
// A system the entity has no row for, on a machine whose agent names no address either: the
// failure says which system and which settings give it an address.
TEST_P(LibCallHorseDb, ASystemWithNoAddressNamesTheSystemAndTheSettings) {
    std::ofstream(FHome / "Brisden/Utilitarios/path.ini") << "[SISTEMA]\nPORTA=9999\n";
    AddRow(3, nullptr, 3, nullptr, nullptr);
    for (int entity : {3, 11}) {
        SCOPED_TRACE(entity);
        try {
            TLibCallHorse::makeParams(TTipoRequisicao::trGet, "x", "", Db(), entity, 3, kToken,
                                      TAccessConnection::acIntranet);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(),
                         "O endereço do servidor do sistema 3 não está configurado: informe o IP "
                         "desse sistema nos servidores da entidade (ENTIDADE_TORVANE) ou o IP do "
                         "agente local (path.ini, seção [SISTEMA], chave IP).");
        }
    }
}

TEST_P(LibCallHorseDb, ContextFromLiveRequestAndSnapshot) {
    AddRow(1, 17, 8, "192.168.0.5", 20080);
    THorseRequest live;
    live.PathInfo = "/api/v1/torvane/contabil/x";
    live.Headers["Authorization"] = kToken;
    live.Headers["AccessConnection"] = "acIntranet";
    const TRequestContent snapshot(&live);

    const auto direct =
        TLibCallHorse::makeParams(TTipoRequisicao::trGet, "e", "", Db(), 1, 8, live);
    EXPECT_EQ(direct.BaseURL, "http://192.168.0.5:20080");
    EXPECT_EQ(direct.Token, kToken);

    const auto relayed =
        TLibCallHorse::makeParams(TTipoRequisicao::trGet, "e", "", Db(), 1, 8, snapshot);
    EXPECT_EQ(relayed.BaseURL, TLibCallHorse::GatewayBaseUrl());
    EXPECT_EQ(relayed.Token, kToken);
}

// A built record sent to a stand-in sibling server: path, Authorization and the two headers
// arrive as the caller meant them.
TEST_P(LibCallHorseDb, SiblingServerReceivesTheCall) {
    httplib::Server sibling;
    std::string path, authorization, sistema, server, body;
    sibling.Post(".*", [&](const httplib::Request& AReq, httplib::Response& ARes) {
        path = AReq.path;
        authorization = AReq.get_header_value("Authorization");
        sistema = AReq.get_header_value("sistema");
        server = AReq.get_header_value("server");
        body = AReq.body;
        ARes.set_content("{\"status\":true}", "application/json");
    });
    const int port = test_ports::FreePort();
    ASSERT_TRUE(sibling.bind_to_port("127.0.0.1", port));
    std::thread listening([&] { sibling.listen_after_bind(); });
    while (!sibling.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    AddRow(1, 5, 3, "127.0.0.1", port);
    TRecSendRequest request = TLibCallHorse::makeParams(
        TTipoRequisicao::trPost, "/api/v1/torvane/tyn/ipc/lote/valor", "{\"lote\":12}", Db(), 1, 3,
        kToken, TAccessConnection::acIntranet);
    const TRecResponse answer = TLibFunctions::sendRequest(request);
    EXPECT_EQ(answer.StatusCode, 200);
    EXPECT_EQ(path, "/api/v1/torvane/tyn/ipc/lote/valor/");
    EXPECT_EQ(authorization, kToken);
    EXPECT_EQ(sistema, "3");
    EXPECT_EQ(server, "5");
    EXPECT_EQ(body, "{\"lote\":12}");

    // From outside, a server behind the gateway is reached through it (its own address is
    // not even open): the stand-in plays the gateway and reads the two headers.
    Settings().GatewayUrl = "http://127.0.0.1:" + std::to_string(port) + "/";
    AddRow(1, 7, 4, "127.0.0.1", test_ports::FreePort());
    TRecSendRequest relayed = TLibCallHorse::makeParams(
        TTipoRequisicao::trPost, "api/v1/torvane/vexor/ipc/lote/itemdetalhe", "", Db(), 1, 4,
        kToken, TAccessConnection::acWeb);
    EXPECT_EQ(TLibFunctions::sendRequest(relayed).StatusCode, 200);
    EXPECT_EQ(path, "/api/v1/torvane/vexor/ipc/lote/itemdetalhe/");
    EXPECT_EQ(sistema, "4");
    EXPECT_EQ(server, "7");
    EXPECT_EQ(authorization, kToken);
    sibling.stop();
    listening.join();
}

const auto kEngines =
    ::testing::Values(test_database::TEngine::Embedded, test_database::TEngine::Server);
const auto kEngineName = [](const auto& info) {
    return std::string(test_database::EngineName(info.param));
};
INSTANTIATE_TEST_SUITE_P(LibCallHorse, LibCallHorseDb, kEngines, kEngineName);

}  // namespace LibCallHorseTestDetail
