#pragma once
#include "domain/payments/ConDevolucaoAdiantamento.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;
class TConDevolucaoAdiantamentoDAO;

// The refunds of advances, "api/v1/torvane/contabil/devolucaoadiantamento": the list, the
// payments of advances still open to refund, a payment's refundable balance, the detail with
// the refund's annulments and bank postings, the save (validated, the balance checked; the
// refund with its bank postings, payment, liquidation and commitment annulments and their
// source rows in one transaction, queued for book generation after the commit) and the delete
// (the refund with everything its save wrote). A change replaces what the stored refund wrote.
class TConDevolucaoAdiantamentoController {
public:
    static void Registry();

    // Every rule the refund breaks. A change passes the stored refund's value and the numbers
    // of the payment it refunded (0 for a new refund): that value is available again when the
    // change refunds the same payment.
    static TReturnError validaDevolucao(TConDevolucaoAdiantamentosDetalhe& AModel,
                                        TConDevolucaoAdiantamentoDAO& ADao, THorseRequest& Req,
                                        double AValorGravado, int AEmpGravado, int ALiqGravado,
                                        int APagGravado);
};
