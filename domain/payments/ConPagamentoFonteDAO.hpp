#pragma once
#include <memory>

#include "domain/document_flow/ChildRows.hpp"
#include "domain/payments/ConPagamentoFonte.hpp"

// The source and withholding rows of the payments (CON_PAGAMENTO_FONTE) on the caller's
// connection and transaction; nothing is validated or logged here. A change matches the row's
// commitment, exercise, liquidation, SEQ, payment, account and DAM number.
extern const TChildRows::TTable kConPagamentoFonteRows;

class TConPagamentoFonteDAO : public TChildRows::TDAO<TConPagamentoFonte> {
public:
    explicit TConPagamentoFonteDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConPagamentoFonteRows) {}

    // The rows of the request's entity and exercise with their commitment's sources, the
    // descriptions and the annulled amounts of their payment; a path holding
    // "listfinanceiropagamentoanular" gives instead the financial summary (per paying account,
    // cheque or document, or withholding) from which an annulment is chosen. Filtered by the
    // query's keys (JSON names of TConPagamentoFonte); paged unless the path holds "/detalhe".
    // nullptr when none.
    std::shared_ptr<TConPagamentoFontesList> getConpagamentoFonte(TRequestRef Req);
    std::shared_ptr<TConPagamentoFontesList> getConpagamentoFonte(TRequestRef Req,
                                                                  const TQueryDict& AFilter);
    // Writes the row. tpPost gives it the next SEQ among the rows of its payment (1 first; a
    // number another save takes meanwhile is never written over nor repeated); tpPut keeps the
    // model's SEQ. From 2023 on a row of TIPO "F" first takes its classification from use,
    // source and split (in the model too). Sets id.
    TConPagamentoFonte& AppendEditRecord(TConPagamentoFonte& AConPagamentoFonte,
                                         TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes every row of the payment with that ID; true when any went.
    bool DeleteRecordBypagamento(int Aid) { return DeleteRecordByIdMaster(Aid); }
};
