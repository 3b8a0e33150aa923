#pragma once

// "api/v1/torvane/contabil/historico/": the standard descriptions: list with the kind's
// caption, insert or update, delete by code.
class TConHistoricoPadraoController {
public:
    static void Registry();
};
