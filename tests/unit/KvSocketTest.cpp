#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "../support/Ports.hpp"
#include "framework/Json.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvSocket.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/Vars.hpp"
#include "server/core/WebSocketMessage.hpp"
#include "support/SchemaDatabaseTest.hpp"
#include "support/StandInHub.hpp"

namespace KvSocketTestDetail {

using testing_support::TStandInHub;

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

const std::string kAccess = "0123456789abcdef0123456789abcdef";
const std::string kRoute = "/api/v1/torvane/wsReceive";


// Points the settings at a hub for the test and puts them back afterwards.
class TLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        FUrl = Settings().HubUrl;
        FAccess = Settings().HubAccessValue;
        Settings().HubAccessValue = kAccess;
        Settings().HubUrl = "http://127.0.0.1:" + std::to_string(test_ports::FreePort());
    }
    void TearDown() override {
        // The process link is dropped first, while the settings still hold the test's values, so
        // it does not live on into a restored configuration.
        TVars::clear();
        // nullopt removes the override, so a shortened retry wait cannot leak into a test that
        // relies on the normal one.
        TKvSocket::SetRetryWaitForTests(std::nullopt);
        Settings().HubUrl = FUrl;
        Settings().HubAccessValue = FAccess;
    }

    // A link as the server makes it (system 7, entity AEntidade), logging into Logs().
    std::unique_ptr<TKvSocket> Link(int AEntidade = 55) {
        // These arguments come back in the registration body: system 7, the entity, the name
        // LABEL, port 20010 and the callback route.
        auto link = std::make_unique<TKvSocket>(7, 7, AEntidade, "LABEL", 20010, kRoute, -1);
        // The callback captures the fixture, so a link must not outlive it. Tests keep the link in
        // a local variable, which is destroyed before TearDown runs.
        link->SetOnLogInfo([this](const std::string& AText) {
            std::lock_guard lock(FLogLock);
            FLogs.push_back(AText);
        });
        return link;
    }
    std::vector<std::string> Logs() {
        // Returns a copy taken under the lock, because the link may log from its own thread while
        // a test walks through the lines.
        std::lock_guard lock(FLogLock);
        return FLogs;
    }

    std::string FUrl, FAccess;
    // Guards FLogs, which is written by the link's log callback and read by the test thread.
    std::mutex FLogLock;
    std::vector<std::string> FLogs;
};

// Polls until APredicate holds or ALimit passes; whether it held.
bool WaitUntil(const std::function<bool()>& APredicate, std::chrono::milliseconds ALimit = 30s) {
    // The predicate is tested before the deadline, so it runs at least once even with a zero
    // limit. A steady clock keeps the limit unaffected by changes of the system time.
    const auto until = TClock::now() + ALimit;
    while (!APredicate()) {
        if (TClock::now() > until)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TSendParams Params(std::function<void(TSendParams&)> AChange) {
    // Starts from the defaults of New(), so each case states only the members that differ from
    // them.
    TSendParams params = TSendParams::New();
    AChange(params);
    return params;
}

// ---------------------------------------------------------------- building hub messages

struct TBuildCase {
    const char* Name;
    int Entidade;
    TSendParams Params;
    std::string Data;  // the expected "data" object, members in order
};

// Whole strings are compared, not parsed JSON, so a member that moves, appears or goes missing
// fails the case.
TEST_F(TLinkTest, HubMessagesCarryTheirMembersInOrder) {
    // These two members stand side by side in every expected message, whatever its kind.
    const std::string tail = "\"clientUsername\":\"LABEL\",\"auth\":\"" + kAccess + "\"";
    const std::vector<TBuildCase> cases = {
        {"defaults: private, info, the link's system code", 55, Params([](TSendParams& p) {
             // The prefix is trimmed and put before the recipient: "  s1_ " and "joao" give
             // "s1_joao".
             p.sendTo = "joao";
             p.prefixUser = "  s1_ ";
             p.body = R"({"a":1})";
         }),
         R"({"type":"private_msg","username":"s1_joao","clientId":"0c","entCodigo":55,)"
         R"("variant":"info","typeProcess":"info","alias":"",)" +
             tail + R"(,"sistema":7,"message":{"a":1}})"},
        {"system 0, no variant, a text that is no JSON", 55, Params([](TSendParams& p) {
             // System 0 leaves out "sistema" and tivNone leaves out "variant". The body does not
             // parse as JSON, so it is sent as a JSON string instead of an object.
             p.typeMessage = TtypeMessage::tmPublic;
             p.codSystem = 0;
             p.VariantType = TtypeInfoVariantMessage::tivNone;
             p.body = "texto livre";
             p.alias = "x";
         }),
         R"({"type":"public_msg","typeProcess":"info","alias":"x",)" + tail +
             R"(,"message":"texto livre"})"},
        {"a send of files, every optional member", 55, Params([](TSendParams& p) {
             // tpEnvio changes the shape: "processo" takes the place of "typeProcess", and the
             // body goes under "fileNames" instead of "message".
             p.typeMessage = TtypeMessage::tmGroup;
             p.TypeProcesso = TtypeProcesso::tpEnvio;
             p.VariantType = TtypeInfoVariantMessage::tivWarning;
             p.codSystem = 9;
             p.InternalEntity = 3;
             p.protocol = "P1";
             p.path = "/x";
             p.armazena = true;
             p.body = R"(["a.pdf"])";
         }),
         R"({"type":"group_msg","entCodigo":55,"variant":"warning","processo":"ENVIO",)"
         R"("alias":"","internalEntity":3,"protocol":"P1","path":"/x",)" +
             tail + R"(,"sistema":9,"fileNames":["a.pdf"],"armazena":true})"},
        {"to a user, blanks are no protocol nor path", 55, Params([](TSendParams& p) {
             // A body of blanks leaves out "message" altogether, just as blank protocol and path
             // are left out. This kind also carries the link's name as "text".
             p.typeMessage = TtypeMessage::tmUser;
             p.TypeProcesso = TtypeProcesso::tpCallReport;
             p.VariantType = TtypeInfoVariantMessage::tivDanger;
             p.protocol = "  ";
             p.path = " ";
             p.body = " ";
         }),
         R"({"type":"username","entCodigo":55,"text":"LABEL","variant":"danger",)"
         R"("typeProcess":"callReport","alias":"",)" +
             tail + R"(,"sistema":7})"},
        {"entity 0: private without entCodigo, group with it", 0,
         Params([](TSendParams& p) { p.sendTo = "ana"; }),
         R"({"type":"private_msg","username":"ana","clientId":"0c","variant":"info",)"
         R"("typeProcess":"info","alias":"",)" +
             tail + R"(,"sistema":7})"},
        {"unknown kind, none process", 0, Params([](TSendParams& p) {
             // An unknown kind has no "type" member, while a process of none is still written as
             // "info".
             p.typeMessage = TtypeMessage::tmUnknow;
             p.TypeProcesso = TtypeProcesso::tpNone;
         }),
         R"({"variant":"info","typeProcess":"info","alias":"",)" + tail + R"(,"sistema":7})"},
    };
    for (const TBuildCase& c : cases) {
        // The entity is fixed when a link is constructed, so each case needs a link of its own.
        const auto link = Link(c.Entidade);
        EXPECT_EQ(link->BuildMessage(c.Params), R"({"registerName":"LABEL","data":)" + c.Data + "}")
            << c.Name;
    }
}

// ---------------------------------------------------------------- message descriptions

struct TDescriptionCase {
    const char* Body;
    TtypeInfoVariantMessage Variant;
    TtypeProcesso Process;
    TtypeMessage Type;
    int System;
    // The body expected after parsing; empty when "message" is neither an object nor a text
    // holding one.
    std::string MessageBody;
};

// Numbers may arrive as JSON numbers or as digits in a text. Values that cannot be used fall back
// instead of failing: variant "x" gives tivInfo, typeMessage "9" gives tmPrivate, and sistema "2a"
// gives -1, the same as when it is absent. A sistema of 0 is kept as 0, which differs from absent.
TEST(WebSocketDescriptionTest, MembersComeAsNumbersOrTexts) {
    using V = TtypeInfoVariantMessage;
    using P = TtypeProcesso;
    using M = TtypeMessage;
    const std::vector<TDescriptionCase> cases = {
        {R"({"variant":"2","typeProcess":"2","typeMessage":"2","sistema":"4",)"
         R"("message":"{\"status\":true}"})",
         V::tivSucess, P::tpFile, M::tmPrivate, 4, R"({"status":true})"},
        {R"({"variant":3,"typeProcess":6,"typeMessage":0,"message":{"a":[1]}})", V::tivInfo,
         P::tpInfo, M::tmPrivate, -1, R"({"a":[1]})"},
        {R"({"variant":4,"typeProcess":0,"typeMessage":3,"sistema":0,"message":"texto"})",
         V::tivDanger, P::tpInfo, M::tmGroup, 0, ""},
        {R"({"variant":"x","typeProcess":"5","typeMessage":"9","sistema":"2a","message":[1]})",
         V::tivInfo, P::tpCallBack, M::tmPrivate, -1, ""},
    };
    for (const auto& c : cases) {
        const TSendParams params = TWebSocketMessage::ParseDescription(c.Body);
        EXPECT_EQ(params.VariantType, c.Variant) << c.Body;
        EXPECT_EQ(params.TypeProcesso, c.Process) << c.Body;
        EXPECT_EQ(params.typeMessage, c.Type) << c.Body;
        EXPECT_EQ(params.codSystem, c.System) << c.Body;
        EXPECT_EQ(params.body, c.MessageBody) << c.Body;
    }
    // No "message" or "sistema" is given here, and the description is still accepted.
    const TSendParams full = TWebSocketMessage::ParseDescription(
        R"({"variant":0,"typeProcess":0,"typeMessage":2,"prefix-user":"s1_","sendTo":"joao",)"
        R"("armazena":true,"alias":"apelido","internalEntity":"12"})");
    EXPECT_EQ(full.prefixUser, "s1_");
    EXPECT_EQ(full.sendTo, "joao");
    EXPECT_TRUE(full.armazena);
    EXPECT_EQ(full.alias, "apelido");
    EXPECT_EQ(full.InternalEntity, 12);

    // Unlike a bad value, a missing variant, typeProcess or typeMessage is refused, as is anything
    // that is not a JSON object.
    for (const char* refused :
         {"", "[1]", "texto", R"({"typeProcess":0,"typeMessage":2})",
          R"({"variant":0,"typeMessage":2})", R"({"variant":0,"typeProcess":0})"})
        EXPECT_THROW(TWebSocketMessage::ParseDescription(refused), std::invalid_argument)
            << refused;
}

// ---------------------------------------------------------------- registration and posts

TEST_F(TLinkTest, RegistrationCountsAnsweredWith200Or400) {
    // 400 counts as registered too; of the three answers only 500 leaves the link unregistered.
    for (const auto& [status, registered] :
         std::vector<std::pair<int, bool>>{{200, true}, {400, true}, {500, false}}) {
        // The hub is declared before the link, so the link is destroyed first and never outlives
        // the hub it talks to.
        TStandInHub hub;
        hub.Answer("/register", status);
        Settings().HubUrl = hub.Url();
        // The previous round's link is already destroyed, so no logger shares the vector at this
        // point.
        FLogs.clear();
        const auto link = Link();
        // Called directly, the registration has finished on return: its result is read on the next
        // line without waiting.
        link->registerSocket();
        EXPECT_EQ(link->Registred(), registered) << status;
        const auto seen = hub.Seen(1);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].Body,
                  R"({"registerName":"LABEL","registerSystem":7,"registerEntity":55,)"
                  R"("registerPort":20010,"callbackRoute":"/api/v1/torvane/wsReceive",)"
                  R"("callbackMethod":"POST"})");
        EXPECT_EQ(
            Logs(),
            std::vector<std::string>{registered ? "Servidor registrado com o concentrador de socket"
                                                : "TKvSocket.registerSocket: recusada"})
            << status;
        link->registerSocket();  // once registered, never again
        // After 200 or 400 the second call sends nothing, so the count stays at 1. After 500 it
        // tries again, which makes 2.
        EXPECT_EQ(hub.Count("/register"), registered ? 1u : 2u);
    }
}

TEST_F(TLinkTest, QueuedMessagesArePostedAfterTheRegistration) {
    TStandInHub hub;
    Settings().HubUrl = hub.Url();
    const auto link = Link();
    const TSendParams first = Params([](TSendParams& p) { p.body = "um"; });
    const TSendParams second = Params([](TSendParams& p) { p.body = "dois"; });
    link->SendMessage(first);
    link->SendMessage(second);
    EXPECT_TRUE(link->WaitUntilSent(30s));
    // Three requests are expected: one registration, then the two posts in the order they were
    // queued.
    const auto seen = hub.Seen(3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].Path, "/register");
    EXPECT_EQ(seen[1].Path, "/");
    EXPECT_EQ(seen[1].Body, link->BuildMessage(first));
    EXPECT_EQ(seen[2].Body, link->BuildMessage(second));
    // CountSend counts failed posts, not sent messages, so two successful posts leave it at 0.
    EXPECT_EQ(link->CountSend(), 0);
}

TEST_F(TLinkTest, OnlyTheFirstNineFailuresOfTheLinkAreRetried) {
    TKvSocket::SetRetryWaitForTests(1ms);
    TStandInHub hub;
    // Only the post path refuses; registrations still succeed, so the failures counted below come
    // from posts alone.
    hub.Answer("/", 500);
    Settings().HubUrl = hub.Url();
    const auto link = Link();
    link->SendMessage(TSendParams::New());
    // One message accounts for all ten: the first attempt plus nine retries, logged as error(0) to
    // error(9). The tenth failure is not retried.
    ASSERT_TRUE(WaitUntil([&] { return link->CountSend() == 10; }));
    EXPECT_EQ(hub.Count("/"), 10u);
    // A refused post unregisters: every attempt registers again first.
    EXPECT_EQ(hub.Count("/register"), 10u);
    EXPECT_EQ(link->CountSend(), 10);
    // The log also holds a line for each successful registration, so the failures are picked out
    // by their prefix.
    std::vector<std::string> failures;
    for (const auto& line : Logs())
        if (line.rfind("TKvSocket.SendMessage", 0) == 0)
            failures.push_back(line);
    ASSERT_EQ(failures.size(), 10u);
    EXPECT_EQ(failures.front(), "TKvSocket.SendMessage[error(0)]=>recusada");
    EXPECT_EQ(failures.back(), "TKvSocket.SendMessage[error(9)]=>recusada");

    // The counter never goes back: a later failure is tried once and dropped.
    link->SendMessage(TSendParams::New());
    ASSERT_TRUE(WaitUntil([&] { return link->CountSend() == 11; }));
    // With a retry wait of 1ms, a wrongly scheduled retry would reach the hub within this pause
    // and raise the count to 12.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(hub.Count("/"), 11u);
}

TEST_F(TLinkTest, CallersNeverWaitForAHangingHub) {
    TStandInHub hub;
    // Registrations are still answered; only the posts hang.
    hub.Hang("/");
    Settings().HubUrl = hub.Url();
    const auto link = Link();
    const auto start = TClock::now();
    for (int i = 0; i < 5; ++i) link->SendMessage(TSendParams::New());
    // SendMessage only queues, so five calls return at once although no post can finish.
    EXPECT_LT(TClock::now() - start, 50ms);
    hub.Seen(2);  // registered, first post in flight
    // The first post is still held by the hub, so the flush runs into its limit and reports that
    // messages are left.
    EXPECT_FALSE(link->WaitUntilSent(100ms));
    hub.Release();
    EXPECT_TRUE(link->WaitUntilSent(30s));
    EXPECT_EQ(hub.Count("/"), 5u);
}

// The retry wait is not shortened here: the test needs a link that is really waiting between
// attempts.
TEST_F(TLinkTest, FlushAndStopDoNotWaitOutTheRetryOfAFailure) {
    TStandInHub hub;
    hub.Answer("/", 500);
    Settings().HubUrl = hub.Url();
    const auto link = Link();
    link->SendMessage(TSendParams::New());
    // A flush does not wait out the retries of a hub that refuses.
    const auto flushing = TClock::now();
    EXPECT_FALSE(link->WaitUntilSent(5s));
    // The limit given was 5s, so returning within 500ms shows that the flush gives up on the
    // failure rather than on its limit.
    EXPECT_LT(TClock::now() - flushing, 500ms);
    // Waits for the failure to be logged, so that Stop meets the link after its first attempt and
    // not before it.
    ASSERT_TRUE(WaitUntil([this] {
        const auto logs = Logs();
        return !logs.empty() && logs.back() == "TKvSocket.SendMessage[error(0)]=>recusada";
    }));
    const auto stopping = TClock::now();
    link->Stop();
    EXPECT_LT(TClock::now() - stopping, 500ms);
    // Still 0 although error(0) was logged: the count had not been raised when Stop cut the retry
    // short, and no second post was made.
    EXPECT_EQ(link->CountSend(), 0);
    EXPECT_EQ(hub.Count("/"), 1u);
}

// ---------------------------------------------------------------- delivered messages

TEST_F(TLinkTest, DeliveredMessagesReachEveryHandler) {
    const auto link = Link();
    struct TCall {
        std::string Key;
        TtypeMessage Type;
        std::string Text;
    };
    // Needs no lock, because ReceiveMessage runs the handlers before it returns.
    std::vector<TCall> calls;
    for (const char* key : {"a", "b", "c"})
        link->addReceiveMessage(key, [&calls](void* ASender, const std::string& AKey,
                                              TtypeMessage AType, const std::string& AText) {
            EXPECT_EQ(ASender, nullptr);
            calls.push_back({AKey, AType, AText});
        });
    link->removeReceiveMessage("b");
    // Removing a key that was never added has no effect.
    link->removeReceiveMessage("nenhum");

    // Handlers get JSON in compact form, without the blanks of the delivered text; text that is
    // not JSON passes unchanged. The kind is read from "type", and is tmUnknow when that is
    // missing.
    const struct {
        std::string Text;
        TtypeMessage Type;
        std::string Passed;
    } cases[] = {
        {R"({ "type": "tmGroup", "x": 1 })", TtypeMessage::tmGroup, R"({"type":"tmGroup","x":1})"},
        {R"({"x":1})", TtypeMessage::tmUnknow, R"({"x":1})"},
        {"não é JSON", TtypeMessage::tmUnknow, "não é JSON"},
    };
    for (const auto& c : cases) {
        calls.clear();
        link->ReceiveMessage(c.Text);
        // Two calls, from "a" and "c": the handler under "b" was removed before the first
        // delivery.
        ASSERT_EQ(calls.size(), 2u) << c.Text;
        EXPECT_EQ(calls[0].Key, "a");
        EXPECT_EQ(calls[1].Key, "c");
        for (const auto& call : calls) {
            EXPECT_EQ(call.Type, c.Type) << c.Text;
            EXPECT_EQ(call.Text, c.Passed);
        }
        // The log keeps the text as delivered, blanks included, not the compact form the handlers
        // get.
        EXPECT_EQ(Logs().back(), c.Text);
    }

    // The hub's access value a delivered message carries is never logged; handlers get it.
    calls.clear();
    // The value appears both at the top level and inside "data", so hiding only the outer one
    // would fail the log check.
    link->ReceiveMessage(R"({"type":"tmPrivate","auth":")" + kAccess +
                         R"(","data":{"auth":")" + kAccess + R"("}})");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NE(calls[0].Text.find(kAccess), std::string::npos);
    EXPECT_EQ(Logs().back().find(kAccess), std::string::npos) << Logs().back();
}

// ---------------------------------------------------------------- the process's link

TEST_F(TLinkTest, TheProcessLinkRegistersOnItsOwnThreadAndFlushes) {
    TStandInHub hub;
    // The registration is held, so if getKvScokect waited for it, the 100ms check below would
    // fail.
    hub.Hang("/register");
    Settings().HubUrl = hub.Url();
    const auto start = TClock::now();
    const auto link = TVars::getKvScokect();
    EXPECT_LT(TClock::now() - start, 100ms);
    // A second call returns the same link instead of making and registering another.
    EXPECT_EQ(TVars::getKvScokect(), link);
    hub.Release();
    // The description goes through the parser and the shared link: variant "2" is posted as
    // "success", and private type "2" puts sendTo under "username".
    TWebSocketMessage::doWsMessage(
        R"({"variant":"2","typeProcess":"3","typeMessage":"2","sendTo":"u","message":{"m":1}})");
    EXPECT_TRUE(TVars::FlushKvSocket(30s));
    const auto seen = hub.Seen(2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Path, "/register");
    const TJson registration = TJson::parse(seen[0].Body);
    EXPECT_EQ(registration["registerName"], link->Identity().User);
    EXPECT_EQ(registration["callbackRoute"], kRoute);
    const TJson posted = TJson::parse(seen[1].Body);
    EXPECT_EQ(posted["data"]["variant"], "success");
    EXPECT_EQ(posted["data"]["username"], "u");
    EXPECT_EQ(posted["data"]["message"], TJson::parse(R"({"m":1})"));
    TVars::clear();
    EXPECT_TRUE(TVars::FlushKvSocket(0ms));  // no link: nothing to wait for
}

class ProtocolHubTest : public test_database::TSchemaDatabaseTest {
protected:
    void SetUp() override {
        // The base sets up first and tears down last, so the process link is dropped while the
        // base fixture is still in place.
        TSchemaDatabaseTest::SetUp();
        FUrl = Settings().HubUrl;
    }
    void TearDown() override {
        TVars::clear();
        Settings().HubUrl = FUrl;
        TSchemaDatabaseTest::TearDown();
    }
    std::string FUrl;
};

TEST_P(ProtocolHubTest, AProtocolUpdateReachesTheHub) {
    TStandInHub hub;
    Settings().HubUrl = hub.Url();
    TRequestContent request;
    request.header["prefix-user"] = "s1_";
    TTblProtocoloRequisicoes row;  // created with status 0, then finished with 2
    // The same row is passed twice, so the second pass works on the record the first one created,
    // whose id is left in Fid.
    for (const int status : {0, 2}) {
        row.Fstatus = status;
        TProtocolRequestController::UpdateProtocol(request, row, &Db(), TtypeProcesso::tpInfo,
                                                   TtypeMessage::tmPrivate, false);
    }
    ASSERT_FALSE(row.Fid.empty());
    ASSERT_TRUE(TVars::FlushKvSocket(30s));
    // The registration and one post for each status; seen[2] is therefore the update to status 2.
    const auto seen = hub.Seen(3);
    ASSERT_EQ(seen.size(), 3u);
    const TJson data = TJson::parse(seen[2].Body)["data"];
    EXPECT_EQ(data["variant"], "success");
    // Only the start of the name is checked: rfind from position 0 returns 0 just when the text
    // begins with the prefix.
    EXPECT_EQ(data["username"].get<std::string>().rfind("s1_", 0), 0u);
    EXPECT_EQ(data["message"]["status"], true);
    EXPECT_EQ(data["message"]["data"]["id"], row.Fid);
    EXPECT_EQ(data["message"]["data"]["status"], 2);
}

// Runs the test once for each database engine, with the engine's name in the test name.
INSTANTIATE_TEST_SUITE_P(Engines, ProtocolHubTest,
                         ::testing::Values(test_database::TEngine::Embedded,
                                           test_database::TEngine::Server),
                         [](const auto& info) { return test_database::EngineName(info.param); });

}  // namespace KvSocketTestDetail
