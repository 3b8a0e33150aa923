#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ServerProcess.hpp"
#include "../support/StandInHub.hpp"
#include "framework/Ascii.hpp"
#include "framework/Base64.hpp"
#include "framework/Digests.hpp"

namespace web_socket_http_tests {

using TJson = nlohmann::ordered_json;
using namespace std::chrono_literals;
using testing_support::TServerProcess;
using testing_support::TStandInHub;

const std::string kAccess = "a1b2c3d4e5f60718293a4b5c6d7e8f90";
const std::string kValidator = "VALIDADORTESTE";  // 14 characters, as the hub's

// The validator's password of a local date some days from today.
std::string Password(int ADaysFromToday) {
    const std::time_t when = std::time(nullptr) + ADaysFromToday * 24 * 3600;
    std::tm local{};
    localtime_r(&when, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y%m%d", &local);
    return TLibFunctions::Md5(kValidator + date);
}

std::string HubIni(const TStandInHub& AHub) {
    return "ShowLogs=1\nHubUrl=http://127.0.0.1:" + std::to_string(AHub.Port) +
           "\nHubAccessValue=" + kAccess + "\nHubValidatorName=" + kValidator + "\n";
}

std::string Basic(const std::string& AUser, const std::string& APassword) {
    return "Basic " + TLibFunctions::EncodeBase64(AUser + ":" + APassword);
}

class WebSocketTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Hub = new TStandInHub();
        Server = new TServerProcess(HubIni(*Hub));
        ASSERT_TRUE(Server->StartListening()) << Server->Console();
    }
    static void TearDownTestSuite() {
        delete Server;
        Server = nullptr;
        delete Hub;
        Hub = nullptr;
    }
    static httplib::Client Client() {
        httplib::Client client("127.0.0.1", Server->Port);
        client.set_read_timeout(10, 0);
        return client;
    }
    inline static TStandInHub* Hub = nullptr;
    inline static TServerProcess* Server = nullptr;
};

TEST_F(WebSocketTest, TheServerRegistersWithItsCallbackAtStart) {
    const auto registration = Hub->Find("/register", "callbackRoute");
    ASSERT_TRUE(registration) << Server->Console();
    const TJson body = TJson::parse(registration->Body);
    EXPECT_EQ(body["registerPort"], Server->Port);
    EXPECT_EQ(body["callbackRoute"], "/api/v1/torvane/wsReceive");
    EXPECT_EQ(body["callbackMethod"], "POST");
    EXPECT_TRUE(Server->WaitConsole("Servidor registrado com o concentrador de socket"));
}

TEST_F(WebSocketTest, AMessageDescriptionIsAnsweredAtOnceAndReachesTheHub) {
    const std::string description =
        R"({"typeMessage":"2","variant":"4","typeProcess":"2","sendTo":"maria",)"
        R"("prefix-user":"s1_","sistema":"1","message":{"aviso":"wsMessage-1"}})";
    auto res = Client().Post("/api/v1/torvane/wsMessage", description, "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    const TJson answer = TJson::parse(res->body);
    EXPECT_EQ(answer["status"], true);
    EXPECT_EQ(answer["data"], "Menssagem Envidada");

    const auto posted = Hub->Find("/", "wsMessage-1");
    ASSERT_TRUE(posted) << Server->Console();
    const TJson data = TJson::parse(posted->Body)["data"];
    EXPECT_EQ(data["type"], "private_msg");
    EXPECT_EQ(data["username"], "s1_maria");
    EXPECT_EQ(data["variant"], "danger");
    EXPECT_EQ(data["typeProcess"], "file");
    EXPECT_EQ(data["auth"], kAccess);
    EXPECT_EQ(data["sistema"], 1);
    EXPECT_EQ(data["message"], TJson::parse(R"({"aviso":"wsMessage-1"})"));
}

TEST_F(WebSocketTest, TheCallbackTakesOnlyTheValidatorOfTheDayAndTheAccessValue) {
    const std::string good = R"({"type":"tmPrivate","auth":")" + kAccess + R"(","n":"recebida-1"})";
    const struct {
        const char* Name;
        std::string Authorization;
        std::string Body;
        int Status;
    } cases[] = {
        {"credentials of today, access value", Basic(kValidator, Password(0)), good, 200},
        {"lower-case password, scheme in capitals",
         "BASIC " +
             TLibFunctions::EncodeBase64(kValidator + ": " + TAscii::Lower(Password(0)) + " "),
         good, 200},
        {"wrong password", Basic(kValidator, Password(0).substr(1) + "0"), good, 401},
        {"yesterday's password", Basic(kValidator, Password(-1)), good, 401},
        {"another user", Basic("OUTROVALIDADOR", Password(0)), good, 401},
        {"no credentials", "", good, 401},
        {"no access value", Basic(kValidator, Password(0)), R"({"type":"tmPrivate"})", 401},
        {"another access value", Basic(kValidator, Password(0)),
         R"({"auth":"00000000000000000000000000000000"})", 401},
    };
    for (const auto& c : cases) {
        httplib::Headers headers;
        if (!c.Authorization.empty())
            headers.emplace("Authorization", c.Authorization);
        auto res = Client().Post("/api/v1/torvane/wsReceive", headers, c.Body, "application/json");
        ASSERT_TRUE(res) << c.Name;
        EXPECT_EQ(res->status, c.Status) << c.Name;
        if (c.Status == 401) {
            EXPECT_EQ(res->body, "unAuthorized") << c.Name;
        } else {
            const TJson answer = TJson::parse(res->body);
            EXPECT_EQ(answer["status"], true) << c.Name;
            EXPECT_EQ(answer["data"], "mensagem recebida do concentrador") << c.Name;
        }
    }
    // The accepted message is handled on the link: with no handler, it is logged.
    EXPECT_TRUE(Server->WaitConsole("recebida-1")) << Server->Console();
}

TEST(WebSocketStopTest, AStopDoesNotWaitOutTheRetryOfARefusedPost) {
    TStandInHub hub;
    hub.Answer("/", 500);
    TServerProcess server(HubIni(hub));
    ASSERT_TRUE(server.StartListening()) << server.Console();
    httplib::Client client("127.0.0.1", server.Port);
    auto res = client.Post("/api/v1/torvane/wsMessage",
                           R"({"typeMessage":1,"variant":0,"typeProcess":0,"message":{}})",
                           "application/json");
    ASSERT_TRUE(res);
    ASSERT_TRUE(server.WaitConsole("TKvSocket.SendMessage[error(0)]=>recusada"))
        << server.Console();
    const auto stopping = std::chrono::steady_clock::now();
    server.Signal(SIGTERM);
    EXPECT_EQ(server.WaitExit(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 1500ms) << server.Console();
}

}  // namespace web_socket_http_tests
