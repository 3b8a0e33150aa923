#pragma once

// "api/v1/torvane/contabil/titulo/": the public debt titles: list (unpaged on a "/detalhe"
// path), insert or update by first number, delete unless a contract names the title.
class TConTituloController {
public:
    static void Registry();
};
