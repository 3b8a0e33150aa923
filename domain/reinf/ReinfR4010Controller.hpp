#pragma once
#include "domain/reinf/ReinfR4010.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;
class THorseResponse;

// The R-4010 events under "api/v1/torvane/contabil/reinf/evt4010/":
//   GET    /            the events the query selects ("reinfR4010Array"), paged
//   GET    /detalhe/    the first of them with its whole tree
//   POST   /, PUT /     the body's tree checked, then saved in one transaction; the saved tree
//   DELETE /:id         the event, unless it was sent (its tree goes with it)
// The lists are not restricted to the request's entity: the query selects.
class TReinfR4010Controller {
public:
    static void Registry();


    // Every rule the body's tree breaks, in the order of the tree; the body alone is read.
    static TReturnError validaEventoR4010(const TReinfR4010Detalhe& AEvento);
};
