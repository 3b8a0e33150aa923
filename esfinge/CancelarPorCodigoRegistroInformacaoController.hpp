#pragma once
#include <string>

#include "esfinge/EsfingeRetorno.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;
class THorseResponse;

// The body of a cancellation by record code: the record code the service gave when the record
// was sent and the reason. "id" (the local item) is never sent.
struct TCancelarPorCodigoRegistroInformacaoBody {
    std::string codigoRegistro;
    std::string justificativa;
    int id = 0;
};

// POST "api/v2/torvane/esfinge/servicos-gerais/cancelarPorCodigoRegistroInformacao/
// :identificadorUnidadeGestora": cancels a sent record at the service for that UG.
class TcancelarPorCodigoRegistroInformacaoController {
public:
    static void registry();
    static void doSend(THorseRequest& Req, THorseResponse& Res);
    // Posts the cancellation for the request's "codigoUG" (route parameter of a live request,
    // params of a snapshot); the remittance it answers is recorded. Raises on failure.
    static TEsfingeRetornoList Send(TRequestRef ARequest,
                                    const TCancelarPorCodigoRegistroInformacaoBody& AModel);
};
