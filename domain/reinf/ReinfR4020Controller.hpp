#pragma once
#include "domain/reinf/ReinfR4020.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;
class THorseResponse;

// The R-4020 events under "api/v1/torvane/contabil/reinf/evt4020/":
//   GET    /            the events the query selects ("reinfR4020"), paged
//   GET    /detalhe/    the first of them with its whole tree
//   GET    /rendimento/ the natures of income of the event "reinfR4020Id"
//   POST   /, PUT /     the body's tree checked, then saved in one transaction; the saved tree
//   DELETE /:id         the event, unless it was sent (its tree goes with it)
// The lists are not restricted to the request's entity: the query selects.
class TReinfR4020Controller {
public:
    static void Registry();

    static void doListRendimento(THorseRequest& Req, THorseResponse& Res);

    // Every rule the body's tree breaks, in the order of the tree; the body alone is read.
    static TReturnError validaEventoR4020(const TReinfR4020Detalhe& AEvento);
};
