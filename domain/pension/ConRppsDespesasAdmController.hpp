#pragma once

#include "domain/pension/ConRppsDespesasAdm.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;
class THorseResponse;

// The administrative-expenses annex of the pension regime, under
// "api/v1/torvane/contabil/despesaadministrativa": the lines of annex 49 of the request's
// exercise with the request's entity's entries, and the save of the entries as one batch.
// Nothing here queues book generation.
class TConRppsDespesasAdmController {
public:
    static void Registry();

    static void doList(THorseRequest& Req, THorseResponse& Res);
    // POST and PUT "/": every check of every entry, and the amount of line 3 against that of
    // line 8, answered at once before anything is written; the entries are stored under the
    // request's entity in one transaction, and the answer follows the commit.
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);

    // The checks of a batch, in entry order, with the body's member names, then the cross-check
    // of the lines 3 and 8 (the last entry of a line counts, a missing line counts 0, both
    // compared in cents); an empty batch gives the one entry "undefined". Status true exactly
    // when nothing failed.
    static TReturnError validaDespesas(const TConRppsDespesasAdmsLote& ALote);
};
