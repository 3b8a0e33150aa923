#pragma once
// The sender of the annual budget law: POST "planejamento/leiorcamentariaanual/enviar", and its
// route POST "api/v2/torvane/esfinge/leiorcamentariaanual/:codigoUG" for a ready document.
#include "esfinge/EsfingeRetorno.hpp"
#include "esfinge/LeiOrcamentariaAnualModel.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;
class THorseResponse;

class TLeiOrcamentariaAnualController {
public:
    static constexpr const char* kEndPoint = "planejamento/leiorcamentariaanual/enviar";
    static constexpr const char* kFixedText =
        "Não foi possível enviar a lei orçamentária para o sistema Esfinge";

    // Completes the documents from the repository, counts and posts the document ("Dados
    // inválidos." without one); the transport's results.
    static TEsfingeRetornoList Send(TRequestRef ARequest, TLeiOrcamentariaAnualModelClass* AModel);
    static void doSend(THorseRequest& Req, THorseResponse& Res);
    static void Registry();
};
