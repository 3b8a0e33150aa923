#pragma once

// "api/v1/torvane/contabil/banco/": the banks: list (unpaged on a "/detalhe" path), insert or
// update, delete by code unless a creditor, an agency or a bank account of the entity names it.
class TConBancoController {
public:
    static void Registry();
};
