#pragma once
#include <string>

#include "domain/commitments/ConEmpenho.hpp"
#include "domain/commitments/ConEmpenhoDAO.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The commitment (nota de empenho) routes under "api/v1/torvane/contabil/empenho/": lists,
// detail, lookups of the commitment form, the save with its children and postings (codes 11
// and 43), the spending flags and the deletes. A commitment is always filed under the
// request's entity and exercise.
class TConEmpenhoController {
public:
    static void Registry();

    // The procurement server told which contract lines and requisitions the commitment uses;
    // a refusal raises with the server's answer.
    static void enviarContratos(const TConEmpenhoDetalhe& AModel, IConnection& AConnection,
                                THorseRequest& Req);
    static void enviarRequisicoes(const TConEmpenhoDetalhe& AModel, IConnection& AConnection,
                                  THorseRequest& Req);
};
