#pragma once

// GET "api/v1/torvane/contabil/notafiscal/": the invoices of the ordinary liquidations of the
// request's entity and exercise (CON_NOTA_FISCAL), filtered, ordered and paged by the query; a
// lookup list that only reads.
class TconNotaFiscalController {
public:
    static void Registry();
};
