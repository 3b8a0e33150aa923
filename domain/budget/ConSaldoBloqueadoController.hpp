#pragma once

#include "domain/budget/ConSaldoBloqueadoDAO.hpp"

class THorseRequest;

// The blocks and releases of appropriation balances for the web front-end, in three families
// under "api/v1/torvane/contabil/": "bloqueio" (every movement, with the statement of one
// appropriation, the detail, the blocks a commitment can draw on and the releasable balances),
// "bloqueiodotacao" (blocks) and "desbloqueiodotacao" (releases) without a commitment link;
// each with its list, detail, save and delete.
class TConSaldoBloqueadoController {
public:
    static void Registry();
};

// Every rule of a movement's save, all checked and answered at once: appropriation, type,
// breakdown, history, date and value; a block within what the appropriation has available and
// not below what commitments used; a release within what its block still holds blocked; the
// date within the request's exercise and month. Completes the record's appropriation id and
// statement values. Status false with one entry per failure.
TReturnError validaSaldoBloqueado(TConSaldoBloqueado& AModel, TConSaldoBloqueadoDAO& ADAO,
                                  THorseRequest& Req, TTipoAcaoGravar AAction,
                                  IConnection& AConnection);
