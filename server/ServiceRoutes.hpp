#pragma once
#include <string>

class THorseRequest;
class THorseResponse;

// The small service routes beside the login routes: the liveness probe "/checkStatus", the
// update notice "/notifyUpdate", the client installer check "api/v1/torvane/checkVersion" and
// the protocol exercise "/testProtocol" / "/endTestProtocol" (administrators only: each start
// holds a thread and a database connection until a stop ends every running exercise).
//
// Test knob: the environment variable TORVANE_TEST_PROTOCOL_TEST_MS (milliseconds, 1 to
// 60000) replaces the 5000 ms pause between two steps of the protocol exercise.
class TServiceRoutes {
public:
    static void Registry();

    static void checkStatus(THorseRequest& Req, THorseResponse& Res);
    static void notifyUpdate(THorseRequest& Req, THorseResponse& Res);
    static void checkVersion(THorseRequest& Req, THorseResponse& Res);
    static void testProtocol(THorseRequest& Req, THorseResponse& Res);
    static void endTestProtocol(THorseRequest& Req, THorseResponse& Res);

    // The client program name and system id of "checkVersion" go into file paths: only a
    // plain file-name part (letters, digits, "_", "-", "."; not "." or "..") and an id of
    // digits are accepted.
    static bool IsPlainProgramName(const std::string& AName);
    static bool IsSystemId(const std::string& AId);
    // Whether dotted version AVersion comes before AOther: compared part by part as numbers
    // (1.2.10.0 before 1.3.0.0), a missing part counting 0; a text that is not made of
    // numbers between dots counts as version 0.
    static bool IsOlderVersion(const std::string& AVersion, const std::string& AOther);
};
