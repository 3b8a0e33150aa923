#pragma once

// "api/v1/torvane/contabil/unidademedida/": the units of measure: the entity's own list ("/")
// and the standard list ("/bg"), insert or update and delete of own units by code.
class TTiUnidadeMedidaController {
public:
    static void Registry();
};
