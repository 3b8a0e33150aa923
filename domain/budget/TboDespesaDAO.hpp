#pragma once
#include <memory>

#include "domain/budget/TboDespesa.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The execution of the appropriation a query reads as D (a row of TBO_DESPESA) over its whole
// exercise, computed from its documents: a procedure call to join, as in
// "FROM TBO_DESPESA D LEFT JOIN <this> M ON (1 = 1)"; M.EMPENHADO, M.LIQUIDADO, M.PAGO,
// M.BLOQUEIO and the others of TORVANE_DOTACAO_MOVIMENTO. The table's own balance columns
// (DESP_SALDO_*) keep what an import wrote and are never read for a figure.
inline constexpr const char* kExecucaoDotacao =
    "TORVANE_DOTACAO_MOVIMENTO(D.EXE_ANO, D.ENT_CODIGO, D.DES_CODREDUZIDO, NULL, NULL)";

// What the appropriation of reduced code ACode of the exercise and entity has free to commit on
// ADate (a date; null: over the whole exercise), TORVANE_DOTACAO_LIVRE's A_EMP: what the saves
// that spend it check. 0 when there is no such appropriation.
double FreeToCommitOn(IConnection& AConnection, int AExercise, int AEntity, int ACode,
                      const TFieldValue& ADate);

// Adds the moves of the appropriation's committed amount written since the last call into its
// days (TORVANE_DOTACAO_EMPENHADO_JUNTA), so that TORVANE_DOTACAO_LIVRE reads at most a day row
// per day. Only a save whose transaction holds the appropriation (TBalanceLock::Hold with
// TBalanceOwners::Appropriation) calls it: the day rows are written one transaction at a time.
void KeepCommittedDays(IConnection& AConnection, int AExercise, int AEntity, int ACode);

// The expense appropriations (TBO_DESPESA), on the request's connection; the caller owns the
// transaction. Other subsystems read one appropriation by giving getTboDespesa its "id" or
// "desCodreduzido" as the filter.
class TTboDespesaDAO {
public:
    explicit TTboDespesaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The appropriations of the request's exercise and entity that pass the query's filter
    // ("tboDespesas"), nullptr for none. The path chooses: "integracao" the plain columns of
    // the table alone; any other the full list with the classification's descriptions and the
    // flags. On a path with "empAnoRestos" the exercise is the required query "empAno"; on
    // "despesa/decretos" the query "decTipo" is required. "entCodigo" of 1 or more names
    // another entity. Paged unless the path holds "/detalhe".
    std::shared_ptr<TTboDespesasList> getTboDespesa(TRequestRef Req);
    std::shared_ptr<TTboDespesasList> getTboDespesa(TRequestRef Req, const TQueryDict& AFilter);
    // The same rows without the execution (what the appropriation committed, liquidated, paid,
    // blocked, had supplemented, reduced and has free, all null): its registration, which a
    // save checks without reading every document of the appropriation.
    std::shared_ptr<TTboDespesasList> getTboDespesaCadastro(TRequestRef Req);
    std::shared_ptr<TTboDespesasList> getTboDespesaCadastro(TRequestRef Req,
                                                            const TQueryDict& AFilter);
    // Inserts (tpPost) or updates the appropriation matched by reduced code, exercise and
    // entity; a new one without a reduced code takes the highest of its exercise and entity plus
    // one, taken while the save holds the appropriations' numbering, so two saves never take
    // the same. Sets "id" and "desCodreduzido" from the stored row. USUARIO is the request's
    // user, DATAMOD today; the budget posting link is cleared; status, inactivation, protocol,
    // journal link and balances are never written.
    TTboDespesa& AppendEditRecord(TTboDespesa& ATboDespesa, TTipoAcaoGravar ATipoAcaoGravar,
                                  TRequestRef Req);
    bool DeleteRecordById(int Aid);
    // AStatus 0 inactivates, any other value activates; both stamp today's date and the
    // request's user name. True when the row changed.
    bool setStatusDespesa(TRequestRef Req, int Aid, int AStatus);
    // Why the appropriation may be neither deleted nor inactivated: used by a commitment, used by
    // a contract (path "undefined", in that order). Never raises.
    TReturnError VerificaInativacaoExclusao(int Aid);

private:
    IConnection& FConnection;
    bool FExecution = true;
};
