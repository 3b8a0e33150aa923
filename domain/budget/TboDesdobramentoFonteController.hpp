#pragma once

#include "domain/budget/TboDesdobramentoFonteDAO.hpp"

// The funding-source breakdowns for the web front-end, under
// "api/v1/torvane/contabil/desdobramentofonte": the lists of every code, of the entity's codes
// ("/novoRegistro") and of the standard codes ("/original"), the save (POST and PUT alike) and
// the delete ("/:codigo", "/novoRegistro/:codigo").
class TTboDesdobramentoFonteController {
public:
    static void Registry();
};

// Every rule of a breakdown's save, in the fixed order: a code in use cannot change, the
// description, the detailed code and the code are required, and the code must lie above the
// threshold of the request's exercise. Status false with one entry per failure.
TReturnError validaDesdobramentoFonte(const TTboDesdobramentoFonte& AModel,
                                      TTboDesdobramentoFonteDAO& ADAO, TRequestRef Req);
