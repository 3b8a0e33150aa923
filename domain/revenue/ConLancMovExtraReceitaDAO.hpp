#pragma once
#include <memory>
#include <vector>

#include "domain/revenue/ConLancMovExtraReceita.hpp"
#include "framework/Connection.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The extra-budget receipts (CON_LANC_MOV_EXTRA_RECEITA) on the caller's connection: every
// statement runs inside the caller's transaction, none starts, commits or rolls back. Values
// are bound. The request (live or a snapshot) gives the entity, exercise, month and user. A
// statement failure reaches the caller as a plain error with the database's text.
class TConLancMovExtraReceitaDAO {
public:
    explicit TConLancMovExtraReceitaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The receipts of the request's exercise and entity with an existing account type and
    // unit, ordered by ID, filtered and ordered by the query's keys that are the receipt's JSON
    // names. A path with "interferencia", or AIgnorainterferencia, keeps only receipts of an
    // interfering entity, any other only those without one; a path with "anulacao" keeps only
    // annulled receipts unless AIgnoraAnulacao; a path with "/detalhe" is not paged. Always a
    // list, empty when none matched.
    std::shared_ptr<TConLancMovExtraReceitasList> getConLancMovExtraReceita(
        TRequestRef Req, bool AIgnoraAnulacao = false, bool AIgnorainterferencia = false);
    // The same, filtered by AFilter in place of the request's query.
    std::shared_ptr<TConLancMovExtraReceitasList> getConLancMovExtraReceita(
        TRequestRef Req, const TQueryDict& AFilter, bool AIgnoraAnulacao = false,
        bool AIgnorainterferencia = false);
    // Writes the receipt. tpPost inserts it under the next number of its exercise and entity
    // (a number another save took meanwhile is never written over); tpPut writes the receipt
    // of its "movNlanc", inserting it under that number when there is none. After 2022 the
    // funding source is stored as its STN codes (drgrpCodigo = fonteIduso, drespCodigo =
    // fonteRecursos, destrecCodigo = desdobramentoFonte in seven digits); pnlCodigo is always
    // tceCodigo. Sets id, idLvrdiario, lvrRazaoFinanceiro and movNlanc from the stored row. A
    // date that is none, or after 2022 a funding source that is no integer, fails before
    // anything is written.
    TConLancMovExtraReceita& AppendEditRecord(TConLancMovExtraReceita& AConLancMovExtraReceita,
                                              TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the receipt with that ID; true when one went.
    bool DeleteRecordById(int Aid);
    // Deletes the receipt of that number, exercise and entity unless its month was
    // protocolled; true when one went.
    bool DeleteRecordByReceita(int Amov_nlanc, int AExe_ano, int AEntcodigo);
    // The checks before deleting receipt Aid (protocol, payment order, exercise and month of
    // the request, links to extra-budget payments, annulment); status false with one entry
    // (path "DELETE") per failed check.
    TReturnError ValidaExclusao(TRequestRef Req, int Aid);

    // The receipt with that ID in the request's exercise and entity, of either kind, annulled
    // or not; nullptr when there is none there.
    std::shared_ptr<TConLancMovExtraReceita> getConLancMovExtraReceitaById(TRequestRef Req,
                                                                          int Aid);
    // The extra-budget payments that use the receipt of that number, exercise and entity (its
    // links in CON_LANC_MOV_EXTRA_VINC), as JSON objects in the order of the payments.
    std::vector<TJson> getPagamentoVinculado(int Amov_nlanc, int AExe_ano, int AEntcodigo);
    // Deletes the bank rows (CON_CC_LANCAMENTOS) of the receipt with that ID: those of its
    // journal link in its exercise and entity, except the rows whose ID AKeep names; true when
    // one went.
    bool DeleteFinanceiroById(int Aid, const std::vector<int>& AKeep = {});

    // Writes the annulment columns (month, date, reason, value, event) into the stored receipt
    // of the receipt's ID in the request's exercise and entity; never inserts. Sets id,
    // idLvrdiario, idLvrdiarioAnul, lvrRazaoFinanceiro, lvrRazaoFinAnu and movNlanc from the
    // row. Raises "Lançamento de Receita não localizada" when there is no such receipt, and for
    // a date that is none.
    TConLancMovExtraReceita& AppendEditRecordAnul(TConLancMovExtraReceita& AConLancMovExtraReceita,
                                                  TTipoAcaoGravar ATipoAcaoGravar,
                                                  TRequestRef Req);
    // Clears the annulment of the receipt with that ID (date, reason, event and journal link
    // null, value 0.00; month and type kept); true when a row changed.
    bool DeleteRecordAnulById(int Aid);
    // The checks before deleting the annulment of receipt Aid (from 2022 on only the latest
    // annulment of its kind may go; protocol, retention, payment order, exercise and month of
    // the annulment); status false with one entry (path "DELETE") per failed check.
    TReturnError ValidaExclusaoAnulacao(TRequestRef Req, int Aid);

    // The clean-up of the retentions of one liquidation (number Aliq_numero of commitment
    // Aemp_numero, commitment year Aemp_ano; an extra-budget payment passes its own number as
    // both and its exercise as the year), run in this order inside the caller's transaction.
    // Each is true when a row changed.
    // The bank rows (CON_CC_LANCAMENTOS) of the liquidation's receipts, of any movement type.
    bool DeleteRecordByLivro(int Aliq_numero, int Aemp_numero, int AEntcodigo, int AExe_ano,
                             int Aemp_ano);
    // The liquidation's retentions (MOV_TIPO 'C') lose their payment order and ledger link.
    bool DeleteRecordByLivroReceita(int Aliq_numero, int Aemp_numero, int AEntcodigo,
                                    int AExe_ano, int Aemp_ano);
    // Deletes the liquidation's retentions (MOV_TIPO 'C') that have no ledger link.
    bool DeleteRecordByRetencao(int Aliq_numero, int Aemp_numero, int AEntcodigo, int AExe_ano,
                                int Aemp_ano);

private:
    IConnection& FConnection;
};
