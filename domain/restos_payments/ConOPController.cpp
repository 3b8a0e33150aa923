#include "domain/restos_payments/ConOPController.hpp"

#include "domain/payments/ConOpDAO.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

void TConOPController::Registry() {
    TRegisterResource::Register(TRegisterSpec<TConOp, TConOpDAO>{
        .Prefix = "api/v1/torvane/contabil/conop",
        .Tag = "TConOPController",
        .Texts = {.ListFailure = "Falha ao requisitar os dados da Ordem de Pagamento"},
        .List = [](TConOpDAO& ADAO, THorseRequest& Req) { return ADAO.getConOp(Req); }});
}
