#pragma once

// "api/v1/torvane/contabil/agencia/": the bank agencies: list, insert or update, delete by code
// unless a bank account of the entity or of a creditor names the agency.
class TConAgenciaController {
public:
    static void Registry();
};
