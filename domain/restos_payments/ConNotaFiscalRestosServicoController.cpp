#include "domain/restos_payments/ConNotaFiscalRestosServicoController.hpp"

#include "domain/restos/ConNotaFiscalRestosServicoDAO.hpp"
#include "domain/restos/ConNotaRestosServProcPrDAO.hpp"
#include "domain/restos_payments/ServiceInvoiceFamily.hpp"

void TconNotaFiscalRestosServicoController::Registry() {
    TServiceInvoiceFamily::Register<TConNotaFiscalRestosServico, TConNotaFiscalRestosServicoDAO>(
        {.Prefix = "api/v1/torvane/contabil/notaservicorestos",
         .Controller = "TconNotaFiscalRestosServicoController",
         .Deleted = "Nota de Serviço de Restos excluído.",
         .List = [](TConNotaFiscalRestosServicoDAO& ADAO,
                    THorseRequest& Req) { return ADAO.getNotaFiscalRestosServico(Req); },
         .Validate =
             [](const TConNotaFiscalRestosServico& ARecord, TConNotaFiscalRestosServicoDAO& ADAO) {
                 return TServiceInvoiceFamily::ServiceRowRules(ARecord, [&](int AId) {
                     return TConNotaRestosServProcPrDAO(ADAO.Connection())
                         .ExistsByNotarestosServico(AId);
                 });
             }});
}
