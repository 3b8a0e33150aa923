#pragma once
#include "framework/Json.hpp"

class THorseRequest;
class THorseResponse;

// POST "api/v2/torvane/esfinge/servicos-gerais/cancelarEnvioParcial/:chavePacote": cancels a
// partial send (a package opened for a send in several parts).
class TCancelarEnvioParcialController {
public:
    static void registry();
    static void doSend(THorseRequest& Req, THorseResponse& Res);
    // The result list of one model without members; raises on failure.
    static TJson Send(THorseRequest& Req);
};
