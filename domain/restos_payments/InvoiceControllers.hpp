#pragma once

// The routes of the liquidations' invoices, of the current year and of restos.

// GET "api/v1/torvane/contabil/notafiscal/" and ".../notafiscalrestos/": the invoices of the
// ordinary (CON_NOTA_FISCAL) and of the restos liquidations (CON_NOTA_FISCAL_RESTOS) of the
// request's entity and exercise, filtered, ordered and paged by the query; lookup lists that
// only read.
class TconNotaFiscalController {
public:
    static void Registry();
};
class TconNotaFiscalRestosController {
public:
    static void Registry();
};

// The service-invoice resources (TServiceInvoiceFamily): list, save and delete of one row.
// "api/v1/torvane/contabil/notaservico" and ".../notaservicorestos": the service rows of the
// ordinary (CON_NOTA_FISCAL_SERVICO) and of the restos liquidations' invoices
// (CON_NOTA_FISCAL_RESTOS_SERVICO).
class TconNotaFiscalServicoController {
public:
    static void Registry();
};
class TconNotaFiscalRestosServicoController {
public:
    static void Registry();
};

// ".../notaservicoprocpr", ".../notaservicoprocad", ".../notaservicorestosprocpr" and
// ".../notaservicorestosprocad": the processes behind the principal and the additional
// contributions not withheld on those service rows (CON_NOTA_FISCAL_SERV_PROC_PR and _AD,
// CON_NOTA_RESTOS_SERV_PROC_PR and _AD).
class TconNotaFiscalServProcPrController {
public:
    static void Registry();
};
class TconNotaFiscalServProcAdController {
public:
    static void Registry();
};
class TconNotarestosServProcPrController {
public:
    static void Registry();
};
class TconNotaRestosServProcAdController {
public:
    static void Registry();
};
