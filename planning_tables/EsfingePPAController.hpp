#pragma once
// The multi-year plan of the exercise sent to the e-Sfinge within the GET of
// "esfinge/planoPluriAnual/:codigoUG", and the sent rows stamped.
#include "esfinge/EsfingeRetorno.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;
class THorseResponse;
struct TPlanoPluriAnualModelClass;

class TEsfingePPAController {
public:
    static void doSend(THorseRequest& Req, THorseResponse& Res);
    static TEsfingeRetornoList Send(TRequestRef ARequest, TPlanoPluriAnualModelClass* AModel);
    static void Registry();
};
