#pragma once
#include <string>

#include "domain/restos_payments/ConPagamentoRestos.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

class TRequestContent;

// The steps a restos payment's save and its lot share, each inside the caller's transaction:
// the children take the payment's keys (never the body's), so every row lands under the
// payment's entity, exercise and commitment.
namespace TRestosPaymentSave {

// An identifier below 1 inserts; any other updates.
template <typename T>
TTipoAcaoGravar ActionOf(const T& AItem) {
    return AItem.Fid == kNullInt || AItem.Fid < 1 ? TTipoAcaoGravar::tpPost
                                                   : TTipoAcaoGravar::tpPut;
}

// The payment's order (kind 2, the payment's numbers, liquidation 0); the last one sent is
// kept as the only element of "op" and its number answered in "idOp". Gives the order's
// number, 0 without one.
int SaveOrder(TConPagamentoRestosDetalhe& m, TRequestRef Req, IConnection& AConnection,
              bool ALote);
// The bank debits of the payment, reconciled on its date and tied to its journal entry and
// financial ledger posting, with AHistorico as their description.
void SaveBankRows(TConPagamentoRestosDetalhe& m, const std::string& AHistorico,
                  TRequestContent& ASnapshot, IConnection& AConnection);
// The source rows; the lot makes every row a paying source ("F").
void SaveSources(TConPagamentoRestosDetalhe& m, bool ALote, IConnection& AConnection);
// The liquidations paid.
void SaveLiquidations(TConPagamentoRestosDetalhe& m, IConnection& AConnection);
// The invoices paid.
void SaveInvoices(TConPagamentoRestosDetalhe& m, IConnection& AConnection);

// The posted rows of the payment: " and a.emp_n_empenho = ... and a.emp_ano = ... and
// a.pag_numero = ...".
std::string PaymentFilter(const TConPagamentoRestos& m);
// The snapshot's query as the book queue reads it: the payment's entity and exercise.
void SetContextQuery(TRequestContent& ASnapshot, const TConPagamentoRestos& m);

// Rolls back the connection's transaction when one is open.
void Rollback(IConnection& AConnection);

}  // namespace TRestosPaymentSave
