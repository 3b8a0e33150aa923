#pragma once
#include <memory>

#include "domain/document_flow/ChildRows.hpp"
#include "domain/restos_payments/ConPagamentoRestosLiquidacao.hpp"

class THorseRequest;

// The liquidations restos payments pay (CON_PAGAMENTO_RESTOS_LIQUIDACAO) on the caller's
// connection and transaction. Its List gives them with the history "Saldo Processado" for
// liquidation 0 and "Liquidação Nº <n>" otherwise, paged unless the path holds "/detalhe".
extern const TChildRows::TTable kConPagamentoRestosLiquidacaoRows;

class TConPagamentoRestosLiquidacaoDAO : public TChildRows::TDAO<TConPagamentoRestosLiquidacao> {
public:
    explicit TConPagamentoRestosLiquidacaoDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConPagamentoRestosLiquidacaoRows) {}

    // Writes one row: tpPost takes the next SEQ of its payment number, tpPut changes the
    // stored row of its id within the same payment (none there: a new row). Sets id and seq.
    TConPagamentoRestosLiquidacao& AppendEditRecord(
        TConPagamentoRestosLiquidacao& AConPagamentoRestosLiquidacao,
        TTipoAcaoGravar ATipoAcaoGravar);
    // Writes LIQ_VALOR_ANULADO on every row of that liquidation in that payment.
    TConPagamentoRestosLiquidacao& AppendEditRecordAnul(
        TConPagamentoRestosLiquidacao& AConPagamentoRestosLiquidacao,
        TTipoAcaoGravar ATipoAcaoGravar);
    // What is left paid of each liquidation of one payment, named by the route's parameters
    // "empenho", "empAno" and "pagNumero", in the request's entity and exercise, with the
    // liquidation's own history. nullptr when none.
    std::shared_ptr<TConPagamentoRestosLiquidacaosList> getConpagamentoPagamento(
        THorseRequest& Req);
};
