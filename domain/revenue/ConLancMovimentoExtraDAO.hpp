#pragma once
#include <memory>
#include <vector>

#include "domain/revenue/ConLancMovimentoExtra.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The extra-budget movements (CON_LANC_MOVIMENTO_EXTRA) and their annulments on the caller's
// connection: every statement runs inside the caller's transaction, none starts, commits or
// rolls back. Values are bound; the entity and exercise are the request's. A statement failure
// reaches the caller as a plain error with the database's text.
class TConLancMovimentoExtraDAO {
public:
    explicit TConLancMovimentoExtraDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The movements of the request's exercise and entity whose account type exists, with their
    // descriptions, ordered by number, filtered by the query's keys (the movement's JSON names)
    // and paged. A path with "interferencia" keeps those of an interfering entity, any other
    // those without one; a path with "anulacao" only annulled ones. nullptr when none.
    std::shared_ptr<TConLancMovimentoExtraArrayList> getConLancMovimentoExtra(TRequestRef Req);
    // The stored movement Aid of the request's exercise and entity, of either kind; nullptr
    // when there is none.
    std::shared_ptr<TConLancMovimentoExtra> getConLancMovimentoExtraPorId(TRequestRef Req,
                                                                         int Aid);
    // Writes the movement of its number (the caller gives it: its payment order's number):
    // tpPost inserts it (a number already stored is refused, never written over), tpPut writes
    // the movement of that number. pnlCodigo is always tceCodigo. Sets id, movNlanc,
    // lvrRazaoFinanceiro, lvrRazaoFinAnu and idLvrdiario from the stored row.
    TConLancMovimentoExtra& AppendEditRecord(TConLancMovimentoExtra& AConLancMovimentoExtra,
                                             TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the movement with that ID; true when one went.
    bool DeleteRecordById(int Aid);
    // The IDs of the bank debits of the movement's financial posting ALvr in its exercise and
    // entity.
    std::vector<int> getDebitosIds(int ALvr, int AExeAno, int AEntCodigo);
    // Deletes those debits but the ones of AKeep; true when a row went.
    bool DeleteDebitosExceto(int ALvr, int AExeAno, int AEntCodigo, const std::vector<int>& AKeep);
    // The checks before deleting movement Aid (an annulment, receipts it generated that were
    // paid since); status false with one entry (path "DELETE") per failed check.
    TReturnError VerificaExclusao(int Aid);
    // Writes the annulment (date, month, motive, annulled value, accounting event) into the
    // stored movement of the record's id in the request's exercise and entity; nothing else of
    // the row changes. Raises "Movimento Extra não localizado." when there is no such movement.
    // Sets id, idLvrdiario, idLvrdiarioAnul, lvrRazaoFinanceiro, lvrRazaoFinAnu and movNlanc.
    TConLancMovimentoExtra& AppendEditRecordAnul(TConLancMovimentoExtra& AConLancMovimentoAnul,
                                                 TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Clears the annulment of movement Aid (MES_ANULACAO and LVR_RAZAO_FIN_ANU stay); true when
    // a row changed.
    bool DeleteRecordAnulById(int Aid);
    // The checks before clearing the annulment of movement Aid; status false with one entry
    // (path "DELETE") per failed check.
    TReturnError ValidaExclusaoAnulacao(TRequestRef Req, int Aid);

private:
    IConnection& FConnection;
};
