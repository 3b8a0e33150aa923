#pragma once
#include <optional>
#include <string>

#include "domain/accounting/ConCcLancamentos.hpp"
#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class TRequestContent;

// The bank postings of CON_CC_LANCAMENTOS that the journal notes write and remove, on the
// caller's connection and inside its transaction (it never starts, commits or rolls back).
class TConCcLancamentosDAO {
public:
    explicit TConCcLancamentosDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // tpPost inserts the posting under the next ID (taken with TNumbering, so two concurrent
    // inserts never share one) and writes it back; tpPut updates the row of its ID. The user and
    // the date of the write are the request's and today's. Failures pass unchanged.
    void AppendEditRecord(TConCcLancamentos& APosting, TTipoAcaoGravar AAction,
                          TRequestContent& Req);
    // Deletes the postings of ledger link ALvr in the request's entity and exercise; true when a
    // row went. A failure is raised again as a plain error with the same message.
    bool DeleteRecordBylvr(int ALvr, TRequestContent& Req);

private:
    IConnection& FConnection;
};

// The description of the bank account of the query's "cocCodigo" (CON_CONTA_CORRENTE);
// nullopt when there is none.
std::optional<std::string> DescricaoContaBancaria(THorseRequest& Req, IConnection& Aconnection);
