#pragma once

#include "domain/budget/PpaAcoes.hpp"

// "api/v1/torvane/contabil/ppaacoes/": the actions of the multi-year plan of the request's
// exercise and entity: the stored list, "ppaacoes/acao/" (with classification and the value of
// the exercise's year), insert (no code: the next free one) or update by code, delete by ID.
class TPpaAcoesController {
public:
    static void Registry();
    // Every rule of a save at once: exercise, function, project or activity, programme, organ
    // and unit given.
    static TReturnError validaAcao(const TPpaAcoes& AModel);
};
