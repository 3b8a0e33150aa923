#pragma once

// "api/v1/torvane/contabil/tipopatrimoniais/": the extra-budget account types with their yearly
// PCASP adjustments: list ("obra": the public works' fixed-asset types), detail with the names
// of its PCASP account, user, creditor and SICOM subtype and its adjustments, the adjustment
// list, insert or update with the adjustments, delete unless something names the type, and the
// delete of one adjustment ("ajustes/:id").
class TConTipoContaExtraController {
public:
    static void Registry();
};
