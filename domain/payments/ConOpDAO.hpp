#pragma once
#include <memory>

#include "domain/payments/ConOp.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The payment orders (CON_OP) on the caller's connection and transaction; nothing is validated
// or logged here.
class TConOpDAO {
public:
    explicit TConOpDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The orders of the request's entity and exercise filtered by the query's keys (JSON names
    // of TConOp: "empNNumero", "liqNumero", "pagNumero", ...); paged unless the path holds
    // "/detalhe". nullptr when none.
    std::shared_ptr<TConOpsList> getConOp(TRequestRef Req);
    // Writes the order. tpPost always gives it the next number of its entity and exercise
    // (whatever op_numero the model holds; a number another save takes meanwhile is never
    // written over nor repeated); tpPut writes the order of the model's number. The user is
    // the request's. Sets id and op_numero.
    TConOp& AppendEditRecord(TConOp& AConOp, TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // The same, for jobs and lots working on a request snapshot.
    TConOp& AppendEditRecordLote(TConOp& AConOp, TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the order with that ID; true when it went.
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
