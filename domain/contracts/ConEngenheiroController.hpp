#pragma once

// "api/v1/torvane/contabil/engenheiros/": the engineers register: list, insert or update (one
// CPF per engineer), delete by code unless a public work names the engineer.
class TConEngenheiroController {
public:
    static void Registry();
};
