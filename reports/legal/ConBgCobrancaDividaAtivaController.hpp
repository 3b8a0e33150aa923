#pragma once

#include "framework/ModelBase.hpp"
#include "reports/legal/ConBgCobrancaDividaAtiva.hpp"

class THorseRequest;
class THorseResponse;

// The active-debt collection of the annual accounts ("cobrancadivida/"): the grid of annex 26
// of the request's exercise, its save as one batch and the delete of a line in every group,
// all under the request's exercise and entity.
class TConBgCobrancaDividaAtivaController {
public:
    static void Registry();

    static void doList(THorseRequest& Req, THorseResponse& Res);
    // Every check answered at once before anything is written; then every line in one
    // transaction, answered after the commit. A bad date leaves the whole batch unstored.
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecord(THorseRequest& Req, THorseResponse& Res);

    // Every line needs its line number; the movement of line 20 must equal the total of line 27,
    // both cut to cents (the last item of each line counts, whatever its group; a missing line
    // counts 0). An empty batch gives the one entry on "undefined".
    static TReturnError validaCobrancaDividaAtiva(
        const TConBgCobrancaDividaAtivaItensDetalhesLote& ALote);
};
