#pragma once

#include "framework/ModelBase.hpp"
#include "reports/legal/ConBgSubanexoCovid19.hpp"

class THorseRequest;
class THorseResponse;

// The COVID-19 sub-annex of the annual accounts ("subanexocovid/"): the group 1 grid of annex 5,
// the lines of the application groups ("aplicacao/"), the combined view of the group 1 lines
// and every action ("detalhe/", never paged), the save of lines and actions as one batch and the
// delete of a line (its actions stay), all under the request's exercise and entity.
class TConBgSubanexoCovid19Controller {
public:
    static void Registry();

    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doListAplicacao(THorseRequest& Req, THorseResponse& Res);
    static void doListDetalhe(THorseRequest& Req, THorseResponse& Res);
    // Every check answered at once before anything is written; then the lines and the actions
    // in one transaction, answered after the commit. Nothing the body leaves out is deleted.
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecord(THorseRequest& Req, THorseResponse& Res);

    // The keys of every line, then the code, type and application of every action whose
    // "funcional" is not blank, each under the body's member name. A batch without lines gives
    // the one entry on "undefined".
    static TReturnError validaSubanexoCovid19(const TConBgSubanexoCovid19ItensDetalhesLote& ALote);
};
