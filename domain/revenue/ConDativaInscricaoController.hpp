#pragma once
#include "domain/revenue/ConDativaInscricao.hpp"
#include "framework/ModelBase.hpp"

// The active-debt inscriptions, "api/v1/torvane/contabil/dativainscricao": the list, the save
// (validated, every failing rule answered at once; an id below 1 inserts) and the delete.
// Nothing is posted to the books.
class TConDativaInscricaoController {
public:
    static void Registry();

    // Every rule the inscription breaks into AErrors (status false when there is one).
    static void validaDividaAtiva(const TConDativaInscricao& AModel, TReturnError& AErrors);
};
