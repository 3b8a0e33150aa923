#pragma once

// "api/v1/torvane/contabil/notaservicorestosprocpr": the processes behind the principal
// contributions not withheld on the service rows of the restos liquidations
// (CON_NOTA_RESTOS_SERV_PROC_PR), one of the service-invoice resources (TServiceInvoiceFamily):
// list, save and delete of one row.
class TconNotarestosServProcPrController {
public:
    static void Registry();
};
