#pragma once
#include <memory>

#include "domain/revenue/ConLancReceita.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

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
    // Writes the entry. tpPost inserts it under the next number of its exercise and entity (a
    // number another save took meanwhile is never written over); tpPut writes the entry of its
    // "recNlanc", inserting it under that number when there is none. An empty "recUsuario" is
    // the request's user name. Sets id, idLvrdiario, lvrRazaoFinanceiro and recNlanc from the
    // stored row. A date that is none fails before anything is written.
    TConLancReceita& AppendEditRecord(TConLancReceita& AConLancReceita,
                                      TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the entry with that ID unless its month was protocolled; true when one went.
    bool DeleteRecordById(int Aid);
    // The checks before deleting entry Aid (protocol, origin links, exercise and month of the
    // request); status false with one entry per failed check.
    TReturnError ValidaExclusao(TRequestRef Req, int Aid);

    // The clean-up of the withholdings of one liquidation (number Aliq_numero of commitment
    // Aemp_numero, commitment year Aemp_ano) when it is deleted, run in this order inside the
    // caller's transaction. Each is true when a row changed.
    // The bank rows (CON_CC_LANCAMENTOS) of the liquidation's entries.
    bool DeleteRecordByLivro(int Aliq_numero, int Aemp_numero, int AEntcodigo, int AExe_ano,
                             int Aemp_ano);
    // The liquidation's withholding entries (REC_TIPO 'C') lose their payment order and ledger
    // link, protocolled or not.
    bool DeleteRecordByLivroReceita(int Aliq_numero, int Aemp_numero, int AEntcodigo,
                                    int AExe_ano, int Aemp_ano);
    // Deletes the liquidation's untied withholding entries (REC_TIPO 'C', no ledger link) that
    // are not protocolled nor tied to an investment or a pension contribution.
    bool DeleteRecordByRetencao(int Aliq_numero, int Aemp_numero, int AEntcodigo, int AExe_ano,
                                int Aemp_ano);

private:
    IConnection& FConnection;
};
