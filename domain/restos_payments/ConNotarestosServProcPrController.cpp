#include "domain/restos_payments/ConNotarestosServProcPrController.hpp"

#include "domain/restos/ConNotaRestosServProcPrDAO.hpp"
#include "domain/restos_payments/ServiceInvoiceFamily.hpp"

void TconNotarestosServProcPrController::Registry() {
    TServiceInvoiceFamily::Register<TConNotaRestosServProcPr, TConNotaRestosServProcPrDAO>(
        {.Prefix = "api/v1/torvane/contabil/notaservicorestosprocpr",
         .Controller = "TconNotarestosServProcPrController",
         .List = [](TConNotaRestosServProcPrDAO& ADAO,
                    THorseRequest& Req) { return ADAO.getNotarestosServProcPr(Req); },
         .Validate =
             [](const TConNotaRestosServProcPr& ARecord, TConNotaRestosServProcPrDAO&) {
                 return TServiceInvoiceFamily::ProcessRowRules(ARecord);
             }});
}
