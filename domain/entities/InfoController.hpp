#pragma once

class THorseRequest;
class THorseResponse;

// Which installation a client talks to: "api/v1/torvane/info/" (an open route) and
// "api/v1/torvane/info/teste" (behind the token check), with the same answer.
class TInfoController {
public:
    static void Registry();

    static void getInfo(THorseRequest& Req, THorseResponse& Res);
};
