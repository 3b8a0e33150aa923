#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "domain/restos_payments/ConPagamentoRestos.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The payments of restos commitments (CON_PAGAMENTO_RESTOS) on the caller's connection: every
// statement runs inside the caller's transaction, none starts, commits or rolls back; nothing
// is logged here. The request (live or a snapshot) gives entity, exercise, month and user, and
// every read or write by id stays within its entity and exercise.
class TConPagamentoRestosDAO {
public:
    explicit TConPagamentoRestosDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The payments of the request's entity and exercise that have a payment order, with their
    // commitment, creditor and organ, filtered and ordered by the query's keys (JSON names of
    // TConPagamentoRestos), paged. A path holding "anulacao" lists only annulled payments.
    // nullptr when none.
    std::shared_ptr<TConPagamentoRestossList> getConPagamento(TRequestRef Req);
    // Writes the payment. tpPost numbers it within its commitment (number and year), entity and
    // exercise: a pag_numero of 0, no value or above 0 takes the greatest positive number plus
    // one, a negative one the lowest negative number minus one (-1 first); the received
    // negative value only chooses the series. A number another save takes meanwhile is never
    // written over nor repeated. tpPut writes the stored payment of the model's id (refused
    // when the request's entity and exercise hold none). Sets id, id_lvrdiario,
    // lvr_razao_financeiro and pag_numero from the stored row.
    TConPagamentoRestos& AppendEditRecord(TConPagamentoRestos& AConPagamentoRestos,
                                          TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the payment with that ID unless its month was protocolled; true when one went.
    bool DeleteRecordById(TRequestRef Req, int Aid);
    // The reasons why the payment with that ID may not be deleted (protocol, retention payment,
    // date outside the request's exercise or month); an id the request's entity and exercise
    // hold no row of fails on its empty date. Never raises.
    TReturnError ValidaExclusao(TRequestRef Req, int Aid);
    // Deletes the retention payments (PAG_NUMERO <= 0) of that commitment that pay liquidation
    // Aliq_numero; true when any went.
    bool DeleteRecordByLiquidacao(int Aemp_n_empenho, int Aent_codigo, int Aexe_ano, int Aemp_ano,
                                  int Aliq_numero);
    // Writes the annulment (month, date, note, value, event) into the payment row of the
    // model's id.
    TConPagamentoRestos& AppendEditRecordAnul(TConPagamentoRestos& AConPagamentoRestos,
                                              TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Clears the annulment of the payment with that ID (the month stays); true when a row
    // changed.
    bool DeleteRecordByIdAnul(TRequestRef Req, int Aid);
    // The reasons why the annulment of the payment with that ID may not be removed (protocol,
    // date outside the request's exercise or month, the annulled value paid again: beyond the
    // commitment's totals, or beyond what a liquidation it paid has left, a liquidation
    // annulment of the commitment tied to it). Never raises.
    TReturnError ValidaExclusaoAnul(TRequestRef Req, int Aid);

    // The stored payment of the request's entity and exercise with that ID, its order's ID in
    // id_op and the order's number in op_numero; nullptr when there is none.
    std::shared_ptr<TConPagamentoRestos> getStoredPayment(TRequestRef Req, int Aid);
    // The first extra-budget payment that still holds a consignment retained on the payment
    // with that ID (found through the payment's order): its number and the account's code.
    // False when none.
    bool ConsignacaoVinculada(TRequestRef Req, int Aid, int& AMovNlancExt,
                              std::string& APnlCodigo);
    // The annulled amounts of the payment's source and liquidation rows back to 0.00 and its
    // per-source annulment rows removed.
    void LimpaValoresAnulados(int Aid);
    // Removes the automatic liquidation annulments ("P") of the liquidations the retention
    // payment with that ID paid, with their source rows; gives the (liquidation, annulment
    // number) of each removed one.
    std::vector<std::pair<int, int>> ExcluiAnulacoesAutomaticas(const TConPagamentoRestos& APayment);

private:
    IConnection& FConnection;
};
