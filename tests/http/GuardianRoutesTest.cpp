/*
 * Runs the server executable and calls the guardian's two routes, first without a token and then
 * with one. The answers show what each route says, and the console shows whether the guardian
 * really ran: its check line must be absent after the refused calls and appear after the
 * authorised start.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

#include "ServerProcess.hpp"

using testing_support::TServerProcess;

// The watchdog's two routes on the real executable. AutoStartGuardian is off, so no check runs
// until a route starts it; the scale knob brings the first check to 50 ms after the start.
TEST(GuardianRoutesTest, StopAndStartNeedATokenAndAnswerTheirTexts) {
    TServerProcess server("ShowLogs=1\nAutoStartGuardian=0\n");
    ASSERT_TRUE(server.StartListening({{"TORVANE_TEST_GUARDIAN_SCALE", "0.01"}}))
        << server.Console();
    const char* const checkLine = "[THorseGuardian.onGuardian:00";

    httplib::Client anonymous("127.0.0.1", server.Port);
    anonymous.set_read_timeout(10, 0);
    for (const char* path : {"/startGuardian", "/stopGuardian"}) {
        SCOPED_TRACE(path);
        auto res = anonymous.Get(path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 401);
    }
    // Eight times the 50 ms to a first check, so a guardian started by the refused request would
    // have had time to print its line.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(server.Console().find(checkLine), std::string::npos)
        << "AutoStartGuardian off, and a start without a token started nothing\n"
        << server.Console();

    httplib::Client client("127.0.0.1", server.Port);
    client.set_read_timeout(10, 0);
    client.set_bearer_token_auth(testing_support::TestAccessToken());
    // Nothing has been started yet, and the stop still answers its usual success text.
    auto stopped = client.Get("/stopGuardian");
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->status, 200);
    EXPECT_EQ(stopped->body, R"({"status":true,"message":"Guardian stoped."})");

    auto started = client.Get("/startGuardian");
    ASSERT_TRUE(started);
    EXPECT_EQ(started->status, 200);
    EXPECT_EQ(started->body, R"({"status":true,"message":"Guardian started."})");
    // The line was absent before, so finding it now ties it to this start.
    EXPECT_TRUE(server.WaitConsole(checkLine, std::chrono::seconds(30))) << server.Console();

    stopped = client.Get("/stopGuardian");
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->body, R"({"status":true,"message":"Guardian stoped."})");
}
