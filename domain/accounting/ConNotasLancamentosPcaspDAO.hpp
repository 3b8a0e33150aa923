#pragma once
#include <memory>
#include <string>

#include "domain/accounting/ConNotasLancamentosPcasp.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

struct TReportParams;

// The PCASP journal notes of the request's entity and exercise, on the caller's connection: every
// statement runs inside the caller's transaction, none starts, commits or rolls back. The
// entity, the exercise and the user always come from the request's context, never from a body.
class TConNotasLancamentosPcaspDAO {
public:
    explicit TConNotasLancamentosPcaspDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The notes ("conNotasLancamentosPcasps"), filtered and ordered by the query's keys that are
    // the note's JSON names ("codigo", "transCodigo", ...), paged. nullptr when none.
    std::shared_ptr<TConNotasLancamentosPcaspsList> getConNotasLancamentosPcasp(TRequestRef Req);
    // The same, filtered by AFilter in place of the request's query.
    std::shared_ptr<TConNotasLancamentosPcaspsList> getConNotasLancamentosPcasp(
        TRequestRef Req, const TQueryDict& AFilter);
    // Writes the note under the request's entity and exercise. tpPost without a number (codigo
    // below 1) takes the next number of the entity and exercise (a number taken meanwhile by
    // another save is never overwritten); tpPost with a number and tpPut write under that
    // number, updating the note that has it. Sets id, lvr_financeiro, id_lvrdiario and codigo
    // from the stored row. tpNone fails.
    TConNotasLancamentosPcasp& AppendEditRecord(TConNotasLancamentosPcasp& AConNotasLancamentosPcasp,
                                                TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the note with that ID (its lines go first, through the line data access); true
    // when a row was deleted.
    bool DeleteRecordById(int Aid);
    // Why the note with that ID may not be deleted, every failing check in one answer:
    // protocol, exercise, month, batch, transfer, reversal, extra-budget payment. Never raises.
    TReturnError VerificaExclusaoNota(TRequestRef Req, int Aid);
    // Clears the reversal mark of the note numbered ACodigoNotaOrigem; true when one changed.
    bool SetLimpaCampoEstorno(TRequestRef Req, int ACodigoNotaOrigem);
    // The dataset of the printed note (its lines joined), for the report filter's note range
    // and dates, under the request headers' exercise and entity (or the selected entities when
    // consolidated). An open dataset the caller keeps.
    std::shared_ptr<IDataSet> getNotaLancamentoReport(TReportParams& Aparams);
    // Marks the note numbered codigo as reversed by the note numbered novoCodigo; true when one
    // changed.
    bool setCodigoEstorno(TRequestRef Req, int codigo, int novoCodigo);
    // The amount of the note numbered Aid that may still be reversed (0 when none).
    double saldodisponivelEstorno(TRequestRef Req, int Aid);
    // Brings the account lines of the books up to date for the note numbered Aid: the entry's
    // stored lines are cleared, then every line the book procedure gives is written.
    void atualizaNCSP(TRequestRef Req, int Aid);
    // Deletes the control notes (and their lines) of a bank transfer; true when a note went.
    bool DeleteRecordByIdTransferencia(int ATransCodigo, int AexeAno, int AentCodigo);
    // Writes the control notes of a bank transfer, one per funding source of its control and
    // budget book entries.
    void gerarNotaTransferencia(TRequestRef Req, const std::string& Atrans_data, int Atrans_Codigo,
                                int Aexe_ano, int AentCodigo, double AtransValor);

private:
    IConnection& FConnection;
};
