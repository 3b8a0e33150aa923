#pragma once
#include "framework/Json.hpp"

class THorseRequest;
class THorseResponse;

// The queries of sent records at the e-Sfinge service, under
// "api/v2/torvane/esfinge/servicos-gerais": by record code, the general one by record code and
// by date ("/consultarPorData/:dataFim/:dataInicio").
class TconsultarPorCodigoRegistroInformacaoController {
public:
    static void registry();
    // The result lists of one answer; raise on failure.
    static TJson doSendConsultaPorCodigoRegistroInformacao(THorseRequest& req);
    static TJson doSendConsultaPorCodigoRegistroInformacaoGeral(THorseRequest& req);
    static TJson doSendconsultarPorData(THorseRequest& req);
};
