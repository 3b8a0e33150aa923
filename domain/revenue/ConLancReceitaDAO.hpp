#pragma once
#include <memory>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/revenue/ConLancReceita.hpp"
#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

struct TReportParams;

// The budget revenue entries (CON_LANC_RECEITA) on the caller's connection: every statement
// runs inside the caller's transaction, none starts, commits or rolls back. Values are bound.
// The request (live or a snapshot) gives the entity, exercise, month and user. A statement
// failure reaches the caller as a plain error with the database's text.
class TConLancReceitaDAO {
public:
    explicit TConLancReceitaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The entries of the request's exercise and entity with their revenue item's
    // classification, origin text and bank account, filtered and ordered by the query's keys
    // that are TConLancReceita's JSON names; paged unless the path contains "/detalhe".
    // nullptr when none.
    std::shared_ptr<TConLancReceitasList> getConLancReceita(TRequestRef Req);
    // The same, filtered by AFilter in place of the request's query.
    std::shared_ptr<TConLancReceitasList> getConLancReceita(TRequestRef Req,
                                                            const TQueryDict& AFilter);
    // Writes the entry. tpPost inserts it under the next number of its exercise and entity (a
    // number another save took meanwhile is never written over); tpPut writes the entry of its
    // "recNlanc", inserting it under that number when there is none. An empty "recUsuario" is
    // the request's user name. Sets id, idLvrdiario, lvrRazaoFinanceiro and recNlanc from the
    // stored row. A date that is none fails before anything is written.
    TConLancReceita& AppendEditRecord(TConLancReceita& AConLancReceita,
                                      TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the entry with that ID unless its month was protocolled; true when one went.
    bool DeleteRecordById(int Aid);
    // The same within the request's entity and exercise (an entry of another is none), with
    // the entry's bank rows (those of its journal link): the money it brought in leaves the
    // balances with it.
    bool DeleteRecordById(TRequestRef Req, int Aid);
    // The checks before deleting entry Aid of the request's entity and exercise (protocol,
    // origin links, exercise and month of the request; an entry of another entity is none);
    // status false with one entry per failed check.
    TReturnError ValidaExclusao(TRequestRef Req, int Aid);

    // The revenue item's derived columns of entry AEntry as the list gives them ("rubrica",
    // "descricao", "tipoAlienacaoBens", "receitaDivida") and whether it is analytic (REO_ANAL),
    // read from its "idReceita" within its exercise and entity; cleared when there is no such
    // item.
    void ReadRevenueItem(TConLancReceita& AEntry);
    // What ties the stored entry of AEntry's number (exercise and entity) to its origin:
    // "protocolo", "cdlote", "movInvestimento", "opNumero" and "movContribRpps" are taken from
    // the stored row into AEntry. False (nothing changed) when there is no such entry.
    bool ReadStoredLinks(TConLancReceita& AEntry);

    // The clean-up of the withholdings of one liquidation (number Aliq_numero of commitment
    // Aemp_numero, commitment year Aemp_ano) when it is deleted, run in this order inside the
    // caller's transaction. Each is true when a row changed.
    // The bank rows (CON_CC_LANCAMENTOS) of the liquidation's entries.
    bool DeleteRecordByLivro(int Aliq_numero, int Aemp_numero, int AEntcodigo, int AExe_ano,
                             int Aemp_ano);
    // The liquidation's withholding entries (REC_TIPO 'C') lose their payment order and ledger
    // link, protocolled or not.
    bool DeleteRecordByLivroReceita(int Aliq_numero, int Aemp_numero, int AEntcodigo, int AExe_ano,
                                    int Aemp_ano);
    // Deletes the liquidation's untied withholding entries (REC_TIPO 'C', no ledger link) that
    // are not protocolled nor tied to an investment or a pension contribution.
    bool DeleteRecordByRetencao(int Aliq_numero, int Aemp_numero, int AEntcodigo, int AExe_ano,
                                int Aemp_ano);

    // The collection documents (DAM) of the print's filter (report tag 42): by payment order
    // from DAM2 when "tipoDam" is 1, else by entry number, revenue item (account for "tipoRec"
    // "E") and date ranges from DAM; creditor range "cred1" to "cred2". The entity is the
    // filter's "entidadeSelecionada" when above 0, else the request's; raises "Não foi
    // encontrado os parâmetros para a dam." without a filter.
    TEmpRecords::TQuery getRelDamReceitaReport(const TReportParams& Aparams);
    // The financial rows of the current DAM row DataSet (its LVR_LCTO): the counterpart with
    // the bank, agency and account (cash: FEBRABAN 0, "Caixa"). Needs the stored request's
    // headers "exercicio" and "entidade".
    TEmpRecords::TQuery getFinanceiroRelDamReceitaReport(const TReportParams& Aparams,
                                                         TClientDataSet& DataSet);
    // The first signatory of the report tag whose term covers the row's DATA for the entity as
    // a whole (organ "00", unit "000").
    TEmpRecords::TQuery getAssinaturaRelDamReceitaReport(const TReportParams& Aparams,
                                                         TClientDataSet& DataSet);

private:
    IConnection& FConnection;
};
