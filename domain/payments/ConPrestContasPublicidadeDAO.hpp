#pragma once
#include <memory>

#include "domain/payments/ConPrestContasPublicidade.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "server/core/AccessTypes.hpp"

// The accountability of advertising payments (CON_PREST_CONTAS_PUBLICIDADE) on the caller's
// connection and transaction; nothing is validated or logged here. Every outside value is
// bound, or enters as an integer.
//
// The advertising payments of an exercise are its ordinary payments of commitments marked
// EMP_GASTO_PUBLICIDADE = 1 and its restos payments of restos commitments so marked (those with
// liquidation number 1 and their restos year).
class TConPrestContasPublicidadeDAO : public TReportDataAccess {
public:
    using TReportDataAccess::TReportDataAccess;

    // One row per advertising payment of the request's entity and exercise that has an
    // accountability; with "detalhe" in the path one row per document row with the payment's
    // data; with "pesquisa" one row per advertising payment without any. Filtered, ordered and
    // paged by the query's keys (JSON names of TConPrestContasPublicidade). nullptr when none.
    std::shared_ptr<TConPrestContasPublicidadesList> getConPrestContasPublicidade(
        TRequestRef Req);
    // Writes the row, matching its payment, document number, series and supplier; USUARIO is
    // the request's user and DATAMOD today. Sets id and emp_n_empenho as stored.
    TConPrestContasPublicidade& AppendEditRecord(
        TConPrestContasPublicidade& AConPrestContasPublicidade, TTipoAcaoGravar ATipoAcaoGravar,
        TRequestRef Req);
    // The rows of the request's entity and exercise of payment Aid of commitment year AempAno
    // (an ordinary payment's rows carry the exercise, a restos payment's an earlier year).
    bool DeleteRecordById(TRequestRef Req, int Aid, int AempAno);
    // The rows of the request's entity and exercise of the payment ARow names: its ordinary
    // payment when it names one, else its restos payment.
    bool DeleteRecordsOfPayment(TRequestRef Req, const TConPrestContasPublicidade& ARow);
    // The main dataset of the accountability report (tag 355), opened: the document rows of the
    // exercise of the filter's entities ("strentidadesselecionadas", else the request's entity,
    // written back into the filter) with their payments' data, within the filter's ranges of
    // payment ("pag1"-"pag2"), commitment ("emp1"-"emp2"), liquidation ("liq1"-"liq2") and
    // commitment year ("ano1"-"ano2"). Requires the stored request's "exercicio" and "entidade".
    std::shared_ptr<IDataSet> getMasterData(TReportParams& Aparams);

private:
    bool DeleteWhere(TRequestRef Req, const std::string& ACondition, int Aid, int AempAno);
};
