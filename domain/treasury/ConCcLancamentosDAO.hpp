#pragma once
#include <memory>
#include <optional>
#include <string>

#include "domain/accounting/ConCcLancamentos.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class TRequestContent;

// The movement book of the bank accounts (CON_CC_LANCAMENTOS), the one way every subsystem
// writes and reads bank postings. It works on the caller's connection and inside the caller's
// transaction (it never starts, commits or rolls back). The request gives the exercise, the
// entity and the user; list filters come from its query by TConCcLancamentos' JSON names.
class TConCcLancamentosDAO {
public:
    explicit TConCcLancamentosDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The postings of the request's exercise for entity AentCodigo (below 1: the request's),
    // with the account's description and the document's name, filtered and paged by the
    // query; nullptr when none.
    std::shared_ptr<TConCcLancamentossList> getConCcLancamentos(TRequestRef Req, int AentCodigo);
    // The same, filtered by AFilter in place of the request's query.
    std::shared_ptr<TConCcLancamentossList> getConCcLancamentos(TRequestRef Req,
                                                                const TQueryDict& AFilter,
                                                                int AentCodigo);
    // The postings of one cheque (exercise, account, month, entity and number); AImpresso 1
    // keeps the printed ones, any other value those not printed yet. Not paged.
    std::shared_ptr<TConCcLancamentossList> getLancCheques(TRequestRef Req, int AcocCodigo,
                                                           int AentCodigo, int AexeAno, int Ames,
                                                           int Aimpresso, int AcclNumeroCheque);
    // tpPost inserts the posting under the next number of its exercise, entity and account
    // (TNumbering: two concurrent inserts never share one) with the ID the database gives;
    // tpPut rewrites the row of its ID (a row moved to another account, exercise or entity
    // takes that account's next number; an ID that names no row is inserted under that ID).
    // From 2023 on, a posting with a funding source carries it as its STN codes. The user is
    // the request's. id and cclNlanc come back in the posting.
    TConCcLancamentos& AppendEditRecord(TConCcLancamentos& APosting, TTipoAcaoGravar AAction,
                                        TRequestRef Req);
    // The same for the jobs that run on a stored request; from 2023 on every posting carries
    // its source as STN codes.
    TConCcLancamentos& AppendEditRecordLote(TConCcLancamentos& APosting, TTipoAcaoGravar AAction,
                                            TRequestContent& Req);
    // The reconciliation state of the row of the posting's ID: mark, clearing date (kept only
    // when ticked and given), the posting's user and today. id and cclNlanc come back when the
    // row exists.
    TConCcLancamentos& AppendEditConciliacao(TConCcLancamentos& APosting,
                                             TTipoAcaoGravar AAction);
    // Marks every row of that cheque as printed; true when a row changed.
    bool setChequeImpresso(int Anumero, int AentCodigo, int Aexe_ano, int AcocCodigo);
    bool DeleteRecordById(int Aid);
    // Deletes the postings of ledger entry ALvr in the request's entity and exercise.
    bool DeleteRecordBylvr(int ALvr, TRequestRef Req);
    // Ticks (1, with the date) or unticks (clearing the date) the row Aid; true when it exists.
    bool setConciliacao(int Aid, int Aidusuario, int ccl_ticado,
                        const std::string& ccl_ticagem_data);
    // The forecast clearing date of row Aid (blank clears it); true when it exists.
    bool setPrevisaoCheque(int Aid, int Aidusuario, const std::string& CCL_DT_PREVISTA);
    // Whether the row Aid exists.
    bool VerificaExisteLancamento(int Aid);
    // Whether the row Aid exists and is AEntity's.
    bool IsOfEntity(int Aid, int AEntity);
    // The check before a delete: the stored posting's exercise must take postings (not closed,
    // TOpenedExercise::PostingRefusal).
    TReturnError VerificaExclusaolancamento(int Aid);
    // The refusal of the first of AYear (0: none) and the stored posting Aid's exercise (0 or a
    // row not there: none) that takes no posting, never opened or closed; empty when both do.
    std::string YearRefusal(int Aid, int AYear);
    // Whether a posting of the request's entity and exercise matches the query.
    bool verificaContaLancamento(TRequestRef Req);

private:
    TConCcLancamentos& Write(TConCcLancamentos& APosting, TTipoAcaoGravar AAction, int AUser);

    IConnection& FConnection;
};

// The description of the bank account of the query's "cocCodigo" (CON_CONTA_CORRENTE);
// nullopt when there is none.
std::optional<std::string> DescricaoContaBancaria(THorseRequest& Req, const TQueryDict& AKeys,
                                                  IConnection& Aconnection);
