#include "domain/restos_payments/ConNotaRestosServProcAdController.hpp"

#include "domain/restos/ConNotaRestosServProcAdDAO.hpp"
#include "domain/restos_payments/ServiceInvoiceFamily.hpp"

void TconNotaRestosServProcAdController::Registry() {
    TServiceInvoiceFamily::Register<TConNotaRestosServProcAd, TConNotaRestosServProcAdDAO>(
        {.Prefix = "api/v1/torvane/contabil/notaservicorestosprocad",
         .Controller = "TconNotaRestosServProcAdController",
         .List = [](TConNotaRestosServProcAdDAO& ADAO,
                    THorseRequest& Req) { return ADAO.getNotaRestosServProcAd(Req); },
         .Validate =
             [](const TConNotaRestosServProcAd& ARecord, TConNotaRestosServProcAdDAO&) {
                 return TServiceInvoiceFamily::ProcessRowRules(ARecord);
             }});
}
