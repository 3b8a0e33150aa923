#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "domain/document_flow/PaymentFlow.hpp"
#include "domain/restos/RestosBalances.hpp"
#include "domain/restos_payments/ConPagamentoRestos.hpp"
#include "framework/Connection.hpp"

class TRequestContent;

// The steps a restos payment's save and its lot share, each inside the caller's transaction:
// the children take the payment's keys (never the body's), so every row lands under the
// payment's entity, exercise and commitment.
namespace TRestosPaymentSave {

using TPaymentFlow::ActionOf;
using TPaymentFlow::Rollback;

// The keys of payment m into a child row of it: commitment and year, exercise, entity, number
// and id.
template <typename T>
void Keys(T& ARow, const TConPagamentoRestos& m) {
    ARow.Femp_ano = m.Femp_ano;
    ARow.Femp_n_empenho = m.Femp_n_empenho;
    ARow.Fexe_ano = m.Fexe_ano;
    ARow.Fent_codigo = m.Fent_codigo;
    ARow.Fpag_numero = m.Fpag_numero;
    ARow.Fid_pagamento = m.Fid;
}

// The payment's order (kind 2, the payment's numbers, liquidation 0), its number answered in
// "idOp"; its bank debits (an ordinary payment's, or every lot payment's); its source rows and
// the liquidations and invoices paid, under the payment's keys (the lot makes every source a
// paying one, "F", and brings no invoices). Gives the order's number, 0 without one.
int SaveChildren(TConPagamentoRestosDetalhe& m, bool ALote, TRequestContent& ASnapshot,
                 IConnection& AConnection);

// The keys of the payment's posted rows: its commitment's number and year and its number.
TBookDocument PaymentFilter(const TConPagamentoRestos& m);

// What a payment pays and the lock its saves take on it. A liquidation row pays a restos
// liquidation (liquidation 0: its commitment's processed share), of the payment's commitment,
// entity and exercise; the row that owns that balance is the liquidation
// (TBalanceOwners::RestosLiquidation) or, for the processed share, the commitment
// (TBalanceOwners::RestosCommitment).
using TPaidKey = TRestosBalances::TLiquidationKey;
// What the payment's liquidation rows pay.
std::vector<TPaidKey> PaidKeys(const TConPagamentoRestosDetalhe& m);
// What the stored payment AIdPagamento paid (its stored liquidation rows).
std::vector<TPaidKey> StoredPaidKeys(IConnection& AConnection, int AIdPagamento);
// Holds, in AConnection's open transaction, the stored payments APayments (ids above 0) and the
// rows that own AKeys, each once: the payments first, then commitments and liquidations in key
// order, a commitment before its liquidations. Every restos save takes its rows in this order
// (the liquidation save its commitment, then its own liquidation), so that two of them never
// wait for each other.
void HoldPaid(IConnection& AConnection, std::vector<int> APayments, std::vector<TPaidKey> AKeys);
// Holds what APayments pay, as HoldPaid: when AChanges, the stored payments first and what they
// paid counts too (it comes back to its liquidations); then the bank accounts they debit, in
// code order (which adds the postings written since into their days).
void HoldPayments(IConnection& AConnection,
                  const std::vector<const TConPagamentoRestosDetalhe*>& APayments, bool AChanges);
// The bank accounts the payment's bank rows debit, each once and in code order: a restos
// payment takes their turn (Turns) and holds them (HoldPayments, after what it pays) as an
// ordinary payment does, so that a payment of the exercise, an extra-budget movement or a lot
// checking an account's balance never misses a restos debit that is being written.
std::vector<int> DebitedAccounts(const TConPagamentoRestosDetalhe& m);
// The turns of those accounts (TPaymentFlow::TSave::Turns).
std::vector<std::pair<const TBalanceOwner*, std::vector<TFieldValue>>> DebitedAccountTurns(
    const TConPagamentoRestosDetalhe& m);

// Whether each liquidation row of m fits in what its liquidation has left (TRestosBalances::
// Payable, with the rows of payment ASkipPayment counting back), less what ATaken holds for it;
// a row of a liquidation carried in with the processed share also within what the share has
// left (TRestosBalances::ProcessedOpen) less what ATaken holds under liquidation 0. ATaken takes
// every row's value (a carried liquidation's under liquidation 0 too), so that a save of several
// payments checks them one after the other against the same balances.
bool Fits(IConnection& AConnection, const TConPagamentoRestosDetalhe& m, int ASkipPayment,
          std::map<TPaidKey, double>& ATaken);

}  // namespace TRestosPaymentSave
