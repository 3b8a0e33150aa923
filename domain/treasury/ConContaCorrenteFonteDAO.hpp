#pragma once
#include <memory>
#include <string>

#include "domain/treasury/ConContaCorrente.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The funding sources of the bank accounts (CON_CONTA_CORRENTE_FONTE) and the balances of an
// account by source, on the caller's connection; the caller owns the transaction. The one way
// other subsystems read an account's source balance (getSaldoFinal, getSaldoCc).
// Required query parameters fail with "O Query Params <name> é obrigatório" before any
// statement runs.
class TConContaCorrenteFonteDAO {
public:
    explicit TConContaCorrenteFonteDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The sources of the entity's accounts in the exercise, filtered by the query's JSON
    // names; paged unless the path holds "/detalhe". nullptr when none.
    std::shared_ptr<TConContaCorrenteFontesList> getContaCorrenteFonte(TRequestRef Req);
    // The sources of the accounts of "cocCodigos" ("1-2-3") with their balances.
    std::shared_ptr<TConContaCorrenteFontesList> getContaCorrenteFonteGeral(TRequestRef Req);
    // The sources of the investment account "cocCodigo": current balances when the entity's
    // INVEST_SALDO_ATUAL is 1, initial ones otherwise.
    std::shared_ptr<TConContaCorrenteFontesList> getContaCorrenteFonteInvestimento(TRequestRef Req);
    // The sources of an investment movement of account ACocCodigo: ATipo 2 the balances on the
    // query's "data", any other the movement history.
    std::shared_ptr<TConContaCorrenteFontesList> getContaCorrenteFonteInvMovimentacao(
        TRequestRef Req, const std::string& ACocCodigo, const std::string& ATipo);
    // Stores the source matched on its identity (exercise, account, entity, source, state,
    // breakdown, use and STN codes); sets id and exeAno. From 2023 the STN codes come from
    // the use, the source and the breakdown.
    TConContaCorrenteFonte& AppendEditRecord(TConContaCorrenteFonte& AFonte,
                                             TTipoAcaoGravar ATipoAcaoGravar);
    TReturnError VerificaExlusao(int) { return TReturnError::New(); }
    // The final balance of one source of one account (0 when none); a failure of the database
    // reaches the caller.
    double getSaldoFinal(TRequestRef Req);
    // The same for the source AKeys names in place of the request's query.
    double getSaldoFinal(TRequestRef Req, const TQueryDict& AKeys);
    // The balance of an investment account for one investment; a failure of the database
    // reaches the caller.
    double getSaldoContaInvestimento(TRequestRef Req, int ACocCodigo,
                                     const std::string& AInvsNuminvestimento,
                                     const std::string& AInvsAno);
    // "S" when the account has a bank posting in the source, else "N"; a failure of the
    // database reaches the caller.
    std::string getLancamentoFinanceiro(TRequestRef Req);
    // The source code when the account has the active source, else -1; a failure of the
    // database reaches the caller.
    int getContaDesdobramento(TRequestRef Req);
    bool DeleteRecord(int AId);
    bool DeleteRecordByConta(int AConta);
    // Removes the account's sources marked "D".
    bool DeleteRecordByFonteConta(int AConta);
    // The balance of a source of an account up to the posting of ledger link livro on Data
    // ("0" or blank: the whole exercise); a failure of the database reaches the caller.
    double getSaldoCc(TRequestRef Req, int iduso, int fonte, int desdobramento, int coc_codigo,
                      int entCodigo, const std::string& Data, const std::string& livro);

private:
    IConnection& FConnection;
};
