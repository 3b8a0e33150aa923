#pragma once
#include <memory>

#include "domain/document_flow/ChildRows.hpp"
#include "domain/restos_payments/ConPagamentoRestosFonte.hpp"

// The source and withholding rows of restos payments (CON_PAGAMENTO_RESTOS_FONTE) on the
// caller's connection and transaction.
extern const TChildRows::TTable kConPagamentoRestosFonteRows;

class TConPagamentoRestosFonteDAO : public TChildRows::TDAO<TConPagamentoRestosFonte> {
public:
    explicit TConPagamentoRestosFonteDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConPagamentoRestosFonteRows) {}

    // The rows of the request's entity and exercise, their classification completed from the
    // commitment's source where the row lacks it, with the names of source, breakdown and
    // national classification; filtered by the query's keys ("idPagamento", ...), paged unless
    // the path holds "/detalhe". A path holding "listfinanceiropagamentoanular" lists only the
    // rows with a bank movement of the payment, with its document and account. nullptr when
    // none.
    std::shared_ptr<TConPagamentoRestosFontesList> getConpagamentoRestosFonte(TRequestRef Req);
    std::shared_ptr<TConPagamentoRestosFontesList> getConpagamentoRestosFonte(
        TRequestRef Req, const TQueryDict& AFilter);
    // Writes one row: tpPost takes the next SEQ of its payment, tpPut changes the stored row
    // of its id within the same payment (none there: a new row). From 2023 on a paying source
    // stores its national classification as the source itself. Sets id and seq.
    TConPagamentoRestosFonte& AppendEditRecord(TConPagamentoRestosFonte& AConPagamentoRestosFonte,
                                               TTipoAcaoGravar ATipoAcaoGravar);
    // Writes ANULADO of the row of the model's id within its payment.
    TConPagamentoRestosFonte& AppendEditRecordAnul(
        TConPagamentoRestosFonte& AConPagamentoRestosFonte, TTipoAcaoGravar ATipoAcaoGravar);
};
