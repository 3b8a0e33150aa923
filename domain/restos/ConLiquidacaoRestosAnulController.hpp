#pragma once

// The annulments of restos liquidations, "api/v1/torvane/contabil/liquidacaorestosanul": the
// list, the detail with its funding sources and requisitions (with their items), the amount of
// a liquidation still open to annul, the save (validated; the annulment, its sources and its
// requisitions in one transaction with its posting, code 34) and the delete (after its checks,
// with every child row).
class TConLiquidacaoRestosAnulController {
public:
    static void Registry();
};
