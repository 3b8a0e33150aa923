#pragma once

#include "domain/payments/ConOpDAO.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

// GET "api/v1/torvane/contabil/conop/": the payment orders of the request's entity and exercise
// (CON_OP), filtered, ordered and paged by the query; a lookup list that only reads.
class TConOPController {
public:
    static void Registry() {
        TRegisterResource::Register(TRegisterSpec<TConOp, TConOpDAO>{
            .Prefix = "api/v1/torvane/contabil/conop",
            .Tag = "TConOPController",
            .Texts = {.ListFailure = "Falha ao requisitar os dados da Ordem de Pagamento"},
            .List = [](TConOpDAO& ADAO, THorseRequest& Req) { return ADAO.getConOp(Req); }});
    }
};
