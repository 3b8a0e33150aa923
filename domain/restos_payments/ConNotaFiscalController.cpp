#include "domain/restos_payments/ConNotaFiscalController.hpp"

#include "domain/liquidation/ConNotaFiscalDAO.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

void TconNotaFiscalController::Registry() {
    TRegisterResource::Register(TRegisterSpec<TConNotaFiscal, TConNotaFiscalDAO>{
        .Prefix = "api/v1/torvane/contabil/notafiscal",
        .Tag = "TconNotaFiscalController",
        .Texts = {.ListFailure = "Falha ao requisitar a nota de fiscal"},
        .List = [](TConNotaFiscalDAO& ADAO, THorseRequest& Req) {
            return ADAO.getNotaFiscal(Req);
        }});
}
