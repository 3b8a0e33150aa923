#pragma once

// GET "api/v1/torvane/contabil/notafiscalrestos/": the invoices of the restos liquidations of the
// request's entity and exercise (CON_NOTA_FISCAL_RESTOS), filtered, ordered and paged by the query;
// a lookup list that only reads.
class TconNotaFiscalRestosController {
public:
    static void Registry();
};
