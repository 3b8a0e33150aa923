#pragma once
// The budget-guidelines law (LDO) of the exercise sent to the e-Sfinge within the GET of
// "esfinge/leidiretrizesanual/:codigoUG": the newest guidelines law before the exercise with its
// file and publications, the exercise's hearings, the unsent plan actions with their priority
// goals, the fiscal goals, the asset sales and the use of their proceeds, the fiscal risks, the
// revenue waivers and their compensation; then the sent rows are stamped.
#include "esfinge/EsfingeRetorno.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;
class THorseResponse;
namespace LeiDiretrizesAnual {
struct TLeiDiretrizesAnualModelClass;
}

class TEsfingeLDOController {
public:
    static void doSend(THorseRequest& Req, THorseResponse& Res);
    static TEsfingeRetornoList Send(TRequestRef ARequest,
                                    LeiDiretrizesAnual::TLeiDiretrizesAnualModelClass* AModel);
    static void Registry();
};
