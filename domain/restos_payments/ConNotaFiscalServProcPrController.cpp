#include "domain/restos_payments/ConNotaFiscalServProcPrController.hpp"

#include "domain/liquidation/ConNotaFiscalServProcPrDAO.hpp"
#include "domain/restos_payments/ServiceInvoiceFamily.hpp"

void TconNotaFiscalServProcPrController::Registry() {
    TServiceInvoiceFamily::Register<TConNotaFiscalServProcPr, TConNotaFiscalServProcPrDAO>(
        {.Prefix = "api/v1/torvane/contabil/notaservicoprocpr",
         .Controller = "TconNotaFiscalServProcPrController",
         .List = [](TConNotaFiscalServProcPrDAO& ADAO,
                    THorseRequest& Req) { return ADAO.getNotaFiscalServProcPr(Req); },
         .Validate =
             [](const TConNotaFiscalServProcPr& ARecord, TConNotaFiscalServProcPrDAO&) {
                 return TServiceInvoiceFamily::ProcessRowRules(ARecord);
             }});
}
