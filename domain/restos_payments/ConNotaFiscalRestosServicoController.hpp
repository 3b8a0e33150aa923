#pragma once

// "api/v1/torvane/contabil/notaservicorestos": the service rows of the restos liquidations'
// invoices (CON_NOTA_FISCAL_RESTOS_SERVICO), one of the service-invoice resources
// (TServiceInvoiceFamily): list, save and delete of one row.
class TconNotaFiscalRestosServicoController {
public:
    static void Registry();
};
