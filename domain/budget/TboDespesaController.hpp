#pragma once
#include <string>

#include "domain/budget/TboDespesa.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

// The expense appropriations under "api/v1/torvane/contabil/despesa": the lists ("/", the
// exercise of restos "empAnoRestos", the integration list "integracao", the decrees' list
// "decretos"), the appropriation's statement "extrato", the save (POST and PUT "/") and the
// delete "/:id", refused while a commitment or a contract uses the appropriation.
class TTboDespesaController {
public:
    static void Registry();
    // Every rule the appropriation breaks, at once; ASistemaOrigem 2 (the request's
    // "idSistemaOrigem") also requires the fixed value and the monthly total.
    static TReturnError ValidaDespesa(const TTboDespesa& AModel, int ASistemaOrigem,
                                      IConnection& AConnection);
};
