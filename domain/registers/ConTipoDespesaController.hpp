#pragma once

// "api/v1/torvane/contabil/tipodespesa/": the expense types: list (and "tipodespesa/detalhe",
// every match unpaged), insert or update, delete by code unless a commitment or a
// restos-a-pagar commitment names it.
class TConTipoDespesaController {
public:
    static void Registry();
};
