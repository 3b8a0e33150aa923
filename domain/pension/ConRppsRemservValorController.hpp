#pragma once

#include "domain/pension/ConRppsRemservValor.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;
class THorseResponse;

// The servants' remuneration values, under "api/v1/torvane/contabil/remservidor": the
// catalogue of an exercise with the request's entity's values of one month, and the save of a
// month's values as one batch. Nothing here queues book generation.
class TConRppsRemservValorController {
public:
    static void Registry();

    // GET "/": carries the catalogue into the finished exercises first (committed by itself,
    // whatever the list does next), then the list of the query's "exeAno" and "mes".
    static void doList(THorseRequest& Req, THorseResponse& Res);
    // POST and PUT "/": the batch's action is its first value's (an id below 1 numbers every
    // value anew, any other writes each value's own id); every check of every value answered
    // at once before anything is written; the values are stored under the request's entity in
    // one transaction, and the answer follows the commit.
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);

    // The checks of a batch, in value order, with the body's member names; an empty batch gives
    // the one entry "undefined". Status true exactly when nothing failed.
    static TReturnError validaRemuneracao(const TConRppsRemservValorsLote& ALote);
};
