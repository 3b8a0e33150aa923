#include "domain/restos_payments/ConNotaFiscalServicoController.hpp"

#include "domain/liquidation/ConNotaFiscalServProcPrDAO.hpp"
#include "domain/liquidation/ConNotaFiscalServicoDAO.hpp"
#include "domain/restos_payments/ServiceInvoiceFamily.hpp"

void TconNotaFiscalServicoController::Registry() {
    TServiceInvoiceFamily::Register<TConNotaFiscalServico, TConNotaFiscalServicoDAO>(
        {.Prefix = "api/v1/torvane/contabil/notaservico",
         .Controller = "TconNotaFiscalServicoController",
         .List = [](TConNotaFiscalServicoDAO& ADAO,
                    THorseRequest& Req) { return ADAO.getNotaFiscalServico(Req); },
         .Validate =
             [](const TConNotaFiscalServico& ARecord, TConNotaFiscalServicoDAO& ADAO) {
                 return TServiceInvoiceFamily::ServiceRowRules(ARecord, [&](int AId) {
                     return TConNotaFiscalServProcPrDAO(ADAO.Connection())
                         .ExistsByNotaFiscalServico(AId);
                 });
             }});
}
