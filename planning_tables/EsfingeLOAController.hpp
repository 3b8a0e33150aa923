#pragma once
// The annual budget law of the exercise sent to the e-Sfinge within the GET of
// "esfinge/leiorcamentariaanual/:codigoUG": the law, its publications and hearings, and the
// unsent budget of every entity of the database; the sent rows are stamped.
#include "esfinge/EsfingeRetorno.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;
class THorseResponse;
namespace EsfingeLOA {
struct TLeiOrcamentariaAnualModelClass;
}

class TEsfingeLOAController {
public:
    static void doSend(THorseRequest& Req, THorseResponse& Res);
    static TEsfingeRetornoList Send(TRequestRef ARequest,
                                    EsfingeLOA::TLeiOrcamentariaAnualModelClass* AModel);
    static void Registry();
};
