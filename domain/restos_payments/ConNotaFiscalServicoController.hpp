#pragma once

// "api/v1/torvane/contabil/notaservico": the service rows of the ordinary liquidations' invoices
// (CON_NOTA_FISCAL_SERVICO), one of the service-invoice resources (TServiceInvoiceFamily): list,
// save and delete of one row.
class TconNotaFiscalServicoController {
public:
    static void Registry();
};
