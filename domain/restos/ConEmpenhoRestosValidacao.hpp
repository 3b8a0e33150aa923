#pragma once

#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/restos/ConEmpenhoRestos.hpp"
#include "framework/ModelBase.hpp"

// The rules of a restos commitment before it is stored (ConEmpenhoRestosValidacao.cpp); the
// save (TConEmpenhoRestosController) calls them.
class TConEmpenhoRestosValidacao {
public:
    // Every rule the commitment breaks, into AErrors (status false when there is one). A date
    // that is none ends the checks with its message alone; a failure while checking ends them
    // with an entry of empty path. The request's query is as it was after the lookups.
    static void validaEmpenhoRestos(TConEmpenhoRestosDetalhe& AModel, TReturnError& AErrors,
                                    TDocumentFlow::TRun& ARun);
};
