#pragma once

// GET "api/v1/torvane/contabil/conPagamentoResLiquidacao/:exeAno/:entCodigo/:empenho/:empAno/
// :pagNumero": the liquidations of a restos commitment that a payment can pay, and how much of
// each, for the entity of the path when the user may act on it.
class TSpConPagamentoResLiquidacaoController {
public:
    static void Registry();
};
