#pragma once

// The refunds of advances, "api/v1/torvane/contabil/devolucaoadiantamento": the list, the
// payments of advances still open to refund, a payment's refundable balance, the detail with
// the refund's annulments and bank postings, the save (validated, the balance checked; the
// refund with its bank postings, payment, liquidation and commitment annulments and their
// source rows in one transaction, queued for book generation after the commit) and the delete
// (the refund with everything its save wrote). A change replaces what the stored refund wrote.
class TConDevolucaoAdiantamentoController {
public:
    static void Registry();
};
