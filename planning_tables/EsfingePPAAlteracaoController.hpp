#pragma once
// The alteration of the multi-year plan of the exercise sent to the e-Sfinge within the GET of
// "esfinge/planoPluriAnualAlteracao/:codigoUG", and the sent rows stamped.
#include "esfinge/EsfingeRetorno.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;
class THorseResponse;
struct TPlanoPluriAnualAlteracaoModelClass;

class TEsfingePPAAlteracaoController {
public:
    static void doSend(THorseRequest& Req, THorseResponse& Res);
    static TEsfingeRetornoList Send(TRequestRef ARequest,
                                    TPlanoPluriAnualAlteracaoModelClass* AModel);
    static void Registry();
};
