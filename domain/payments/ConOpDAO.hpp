#pragma once
#include <memory>

#include "domain/document_flow/ChildRows.hpp"
#include "domain/document_flow/PaymentRows.hpp"
#include "domain/payments/ConOp.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The payment orders (CON_OP) on the caller's connection and transaction; nothing is validated
// or logged here. The list is of the request's entity and exercise filtered by the query's keys
// (JSON names of TConOp: "empNNumero", "liqNumero", "pagNumero", ...), paged unless the path
// holds "/detalhe"; DeleteRecordById deletes the order with that ID.
class TConOpDAO : public TChildRows::TDAO<TConOp> {
public:
    explicit TConOpDAO(IConnection& Aconnection);

    std::shared_ptr<TConOpsList> getConOp(TRequestRef Req) { return List(Req); }
    std::shared_ptr<TConOpsList> getConOp(TRequestRef Req, const TQueryDict& AFilter) {
        return List(Req, AFilter);
    }
    // Writes the order. tpPost always gives it the next number of its entity and exercise
    // (whatever op_numero the model holds; a number another save takes meanwhile is never
    // written over nor repeated); tpPut writes the order of the model's number. The user is
    // the request's. Sets id and op_numero.
    TConOp& AppendEditRecord(TConOp& AConOp, TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // The same, for jobs and lots working on a request snapshot.
    TConOp& AppendEditRecordLote(TConOp& AConOp, TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
        return AppendEditRecord(AConOp, ATipoAcaoGravar, Req);
    }
};

// The order of payment m: the payment's numbers into it (AFill sets those of its kind), written;
// the last one sent is kept as the only element of "op". Gives its number, 0 without one.
template <class TPayment, class TFill>
int SavePaymentOrder(TPayment& m, TRequestRef Req, IConnection& AConnection, TFill AFill) {
    int number = 0;
    std::shared_ptr<TConOp> saved;
    for (const auto& op : m.FOp) {
        if (!op)
            continue;
        op->Fexe_ano = m.Fexe_ano;
        op->Fent_codigo = m.Fent_codigo;
        op->Femp_n_numero = m.Femp_n_empenho;
        op->Fpag_numero = m.Fpag_numero;
        AFill(*op);
        TConOpDAO(AConnection).AppendEditRecord(*op, TPaymentFlow::ActionOf(*op), Req);
        number = op->Fop_numero;
        saved = op;
    }
    if (saved)
        m.FOp = {saved};
    return number;
}
