#pragma once
#include <memory>

#include "domain/revenue/ConLancReceitaAnulacao.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "server/core/AccessTypes.hpp"

// The annulments of revenue entries (CON_LANC_RECEITA_ANULACAO) of the request's entity and
// exercise, on the caller's connection and inside the caller's transaction; values are bound.
// Nothing is validated or logged here: statement failures reach the caller.
class TConLancReceitaAnulacaoDAO : public TReportDataAccess {
public:
    using TReportDataAccess::TReportDataAccess;

    // The annulments with their entry's type, date, remaining value (value less annulled),
    // revenue classification and bank account, leaving out the entries of RPPS investments and
    // contributions; filtered and ordered by the query's keys that are the record's JSON names,
    // paged unless the path contains "/detalhe". nullptr when none.
    std::shared_ptr<TConLancReceitaAnulacaosList> getConLancReceitaAnulacao(TRequestRef Req);
    // The same, filtered by AFilter in place of the request's query.
    std::shared_ptr<TConLancReceitaAnulacaosList> getConLancReceitaAnulacao(
        TRequestRef Req, const TQueryDict& AFilter);
    // Stores the annulment through CON_LANC_RECEITA_ANULACAO_I in the request's entity and
    // exercise: tpPost under the next number (a number a concurrent save took is never written
    // over: the next one is taken), tpPut the annulment of its "ranuCodigo"; a save that meets
    // a concurrent save of the same entry is tried again once that one ended, so the entry's
    // annulled total (refused above its value) counts both. Integers sent as
    // null reach the procedure as null. Sets id, idLvrdiario, lvrRazaoFinanceiro and
    // ranuCodigo from the procedure's row. A date that is none fails before anything runs.
    TConLancReceitaAnulacao& AppendEditRecord(TConLancReceitaAnulacao& AConLancReceitaAnulacao,
                                              TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // The checks before deleting annulment Aid (its ID) of the request's entity and exercise:
    // the entry's type, the exercise and the month of its date; one "undefined" entry each
    // (all three when there is no such annulment). AErrors is cleared first.
    void ValidaExclusao(TRequestRef Req, int Aid, TReturnError& AErrors);
    // Deletes annulment Aid of the request's entity and exercise unless its month was
    // protocolled, with its source rows; true when it went.
    bool DeleteRecordById(TRequestRef Req, int Aid);
    // The note rows of SP_NOTAANULRECEITA for the filter's "ranuCodigo1"-"ranuCodigo2" in the
    // stored request's entity and exercise, opened.
    std::shared_ptr<IDataSet> getRelDamReceitaReport(TReportParams& Aparams);
};
