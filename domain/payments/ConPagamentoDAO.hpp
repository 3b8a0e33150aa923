#pragma once
#include <memory>
#include <vector>

#include "domain/payments/ConPagamento.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

struct TReportParams;

// The payments of commitments (CON_PAGAMENTO) on the caller's connection: every statement runs
// inside the caller's transaction, none starts, commits or rolls back; nothing is validated or
// logged here. The request (live or a snapshot) gives entity, exercise, month and user.
class TConPagamentoDAO {
public:
    explicit TConPagamentoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The payments of the request's entity and exercise with their order, commitment,
    // creditor, appropriation and liquidation values, filtered and ordered by the query's keys
    // (JSON names of TConPagamento), paged. A path holding "listpagamentoanular" lists only the
    // payments with something left to annul (SALDO_DISPONIVEL: their source rows less their
    // annulments), none of a liquidation with a refund of advance. nullptr when none.
    std::shared_ptr<TConPagamentosList> getConPagamento(TRequestRef Req);
    std::shared_ptr<TConPagamentosList> getConPagamento(TRequestRef Req, const TQueryDict& AFilter);
    // Writes the payment. tpPost numbers it within its exercise, entity and commitment: a
    // pag_numero of 0 (or no value) takes the greatest positive number plus one, a negative one
    // the lowest negative number minus one (-1 first); the received negative value only chooses
    // the series. A number another save takes meanwhile is never written over nor repeated.
    // tpPut writes the stored payment of the model's id (its numbers and liquidation may
    // change; it stays one row). Sets id, id_lvrdiario,
    // lvr_razao_financeiro and pag_numero from the stored row. A date that is none fails
    // before anything is written.
    TConPagamento& AppendEditRecord(TConPagamento& AConPagamento, TTipoAcaoGravar ATipoAcaoGravar,
                                    TRequestRef Req);
    // The same for the payments of a lot: the stored inciso and its justification are kept.
    TConPagamento& AppendEditRecordLote(TConPagamento& AConPagamento,
                                        TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the payment with that ID unless its month was protocolled; true when one went.
    bool DeleteRecordById(int Aid);
    // The reasons why the payment with that ID may not be deleted (protocol, withholding
    // payment, date outside the request's exercise or month); never raises.
    TReturnError ValidaExclusao(TRequestRef Req, int Aid);
    // Deletes the withholding payments (PAG_NUMERO <= 0) of that liquidation; true when any
    // went.
    bool DeleteRecordByLiquidacao(int Aliq_numero, int Aemp_n_empenho, int Aent_codigo,
                                  int Aexe_ano);
    // The master rows of the payment-order note (CON_NOTA_OP_EMPENHO) for the report filter of
    // Aparams; needs the headers "exercicio" and "entidade". An open query.
    std::shared_ptr<IDataSet> getNotaPagamentoReport(TReportParams& Aparams);
    // What of the liquidation is still payable: liquidated less annulled, less paid plus
    // annulled payments, by funding-source rows, in the request's entity and exercise.
    double saldoDisponivel(TRequestRef Req, int Aliqnumero, int Aempenho);
    // Whether paying this liquidation keeps the chronological order of the open liquidations
    // of commitments under contract within its funding source.
    bool doValidaOrdemCronologicaByLiquidacao(int AExeAno, int AEntCodigo, int Aempenho,
                                              int Aliqnumero);
    // The e-Sfinge rows of the payment the query names ("id"; the disbursement also "empano"),
    // only while not sent.
    std::shared_ptr<IDataSet> getPagamentoEmpenhoDTO(TRequestRef Req);
    std::shared_ptr<IDataSet> getDesembolsoPlanoUnicoDTO(TRequestRef Req);
    // Stamps the e-Sfinge remittance on the payment (or restos payment) with that ID of the
    // exercise AExeAno and commitment year AEmpAno when it has none yet.
    void setIdRemessa(int AIdRemessa, int Aid, int AEmpAno, int AEntCodigo, int AExeAno);

private:
    IConnection& FConnection;
};
