#pragma once
#include "domain/accounting/PlanoContasAssociativaDAO.hpp"

// The associative plan over "api/v1/torvane/contabil/plano/contas/associativa": the rows of the
// request's exercise, their save (every account rule answered at once) and the delete of the
// rows that are not standard ones.
class TPlanoContasAssociativaController {
public:
    static void Registry();
    // The rules of a save: each account given and detailed to its fifth level at least, debit
    // and credit different. Entries name the JSON field ("credito", "debito").
    static TReturnError validaPlanoContasAssociativa(const TPlanoContasAssociativa& AModel,
                                                     TPlanoContasAssociativaDAO& ADAO,
                                                     TTipoAcaoGravar AAction);
};
