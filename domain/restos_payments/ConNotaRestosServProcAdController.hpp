#pragma once

// "api/v1/torvane/contabil/notaservicorestosprocad": the processes behind the additional
// contributions not withheld on the service rows of the restos liquidations
// (CON_NOTA_RESTOS_SERV_PROC_AD), one of the service-invoice resources (TServiceInvoiceFamily):
// list, save and delete of one row.
class TconNotaRestosServProcAdController {
public:
    static void Registry();
};
