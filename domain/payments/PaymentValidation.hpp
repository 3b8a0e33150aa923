#pragma once
#include "domain/payments/ConPagamento.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class TRequestContent;

// The rules of a payment before its save, each failure one entry {"path", "message"}; the
// status is true exactly when no entry was added. A failed read adds "undefined" with its text.
// Blank numbers are the no-value integer and 0 alike.
class TPaymentValidation {
public:
    // One payment (POST and PUT "pagamento"): amounts, numbers, date, order, sources with the
    // bank balance of each paying account, month, payable balance of the liquidation (an
    // update counts its own stored amount back), chronological order, EFD-Reinf and the works
    // measurement. Req's query is used to ask the bank balances. Without ABalances the bank and
    // payable balances (saldosPagamento's) are left out.
    static TReturnError validaPagamento(TConPagamentosDetalhe& AModel, IConnection& AConnection,
                                        THorseRequest& Req, TTipoAcaoGravar ATipoAcaoGravar,
                                        bool ABalances = true);

    // Of those, what another save can change meanwhile: the bank balance of each paying
    // account and the payable balance of the liquidation, with the same entries. A new payment
    // runs validaPagamento without them before its turn (with them, for the whole list, when a
    // rule is broken) and these under its locks.
    static TReturnError saldosPagamento(TConPagamentosDetalhe& AModel, IConnection& AConnection,
                                        THorseRequest& Req, TTipoAcaoGravar ATipoAcaoGravar);

    // The lot as the request sends it: the fields, month and exercise of each payment and the
    // payable balance of its liquidation less the earlier payments of the lot on it.
    static TReturnError validaPagamentoLoteEnvio(TConPagamentosDetalhesLote& AModel,
                                                 TRequestContent& Req, IConnection& AConnection);

    // The lot as the job saves it, after its payments were completed; each payment is an
    // insert or an update by its own id. A payment without a bank row is refused.
    static TReturnError validaPagamentoLote(TConPagamentosDetalhesLote& AModel,
                                            TRequestContent& Req, IConnection& AConnection);
};
