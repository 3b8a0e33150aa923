#pragma once
#include "framework/Json.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;
class THorseResponse;

// GET "api/v2/torvane/esfinge/servicos-gerais/assunto/:codigoInformacao/campos": the fields of
// a subject at the e-Sfinge service.
class TAssuntoController {
public:
    static void registry();
    static void doSend(THorseRequest& Req, THorseResponse& Res);
    // The service's answer for the subject; raises on failure.
    static TJson Send(THorseRequest& Req);
};
