#include "domain/restos_payments/ConNotaFiscalRestosController.hpp"

#include "domain/restos/ConNotaFiscalRestosDAO.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

void TconNotaFiscalRestosController::Registry() {
    TRegisterResource::Register(TRegisterSpec<TConNotaFiscalRestos, TConNotaFiscalRestosDAO>{
        .Prefix = "api/v1/torvane/contabil/notafiscalrestos",
        .Tag = "TconNotaFiscalRestosController",
        .Texts = {.ListFailure = "Falha ao requisitar a nota de fiscal de restos"},
        .List = [](TConNotaFiscalRestosDAO& ADAO, THorseRequest& Req) {
            return ADAO.getNotaFiscal(Req);
        }});
}
