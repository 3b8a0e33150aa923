#pragma once

class THorseRequest;
class THorseResponse;

// The small service routes beside the login routes: the liveness probe "/checkStatus", the
// update notice "/notifyUpdate", the client installer check "api/v1/torvane/checkVersion" and
// the protocol exercise "/testProtocol" / "/endTestProtocol".
class TServiceRoutes {
public:
    static void Registry();
};
