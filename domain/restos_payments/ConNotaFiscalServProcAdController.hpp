#pragma once

// "api/v1/torvane/contabil/notaservicoprocad": the processes behind the additional contributions
// not withheld on the service rows of the ordinary liquidations (CON_NOTA_FISCAL_SERV_PROC_AD), one
// of the service-invoice resources (TServiceInvoiceFamily): list, save and delete of one row.
class TconNotaFiscalServProcAdController {
public:
    static void Registry();
};
