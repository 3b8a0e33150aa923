#pragma once

// "api/v1/torvane/contabil/notaservicoprocpr": the processes behind the principal contributions not
// withheld on the service rows of the ordinary liquidations (CON_NOTA_FISCAL_SERV_PROC_PR), one of
// the service-invoice resources (TServiceInvoiceFamily): list, save and delete of one row.
class TconNotaFiscalServProcPrController {
public:
    static void Registry();
};
