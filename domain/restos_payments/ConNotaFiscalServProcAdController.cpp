#include "domain/restos_payments/ConNotaFiscalServProcAdController.hpp"

#include "domain/liquidation/ConNotaFiscalServProcAdDAO.hpp"
#include "domain/restos_payments/ServiceInvoiceFamily.hpp"

void TconNotaFiscalServProcAdController::Registry() {
    TServiceInvoiceFamily::Register<TConNotaFiscalServProcAd, TConNotaFiscalServProcAdDAO>(
        {.Prefix = "api/v1/torvane/contabil/notaservicoprocad",
         .Controller = "TconNotaFiscalServProcAdController",
         .List = [](TConNotaFiscalServProcAdDAO& ADAO,
                    THorseRequest& Req) { return ADAO.getNotaFiscalServProcAd(Req); },
         .Validate =
             [](const TConNotaFiscalServProcAd& ARecord, TConNotaFiscalServProcAdDAO&) {
                 return TServiceInvoiceFamily::ProcessRowRules(ARecord);
             }});
}
