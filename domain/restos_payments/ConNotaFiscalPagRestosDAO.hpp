#pragma once
#include <memory>

#include "domain/document_flow/ChildRows.hpp"
#include "domain/restos_payments/ConNotaFiscalPagRestos.hpp"

// The invoices restos payments pay (CON_NOTA_FISCAL_PAG_RESTOS) on the caller's connection and
// transaction. The list gives the stored rows of the request's entity and exercise, filtered by
// the query's keys (the payment detail passes "idPagamento"), paged unless the path holds
// "/detalhe"; a write matches the row's commitment, liquidation, series, number and payment
// number within its entity and exercise (and sets its id); DeleteRecordByIdMaster deletes the
// rows of the payment with that ID.
inline const TChildRows::TTable kConNotaFiscalPagRestosRows{
    .Name = "CON_NOTA_FISCAL_PAG_RESTOS",
    .Member = kConNotaFiscalPagRestossMember,
    .List =
        "SELECT ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, EMP_ANO, LIQ_NUMERO, NOT_SERIE, NOT_NUMERO,"
        " PAG_NUMERO, NOT_DATA, NOT_VALOR, NOT_VALOR_LIQUIDO, NOT_VALOR_DESCONTO, NOT_OBJETO,"
        " ID_PAGAMENTO, ID FROM CON_NOTA_FISCAL_PAG_RESTOS"
        " WHERE ENT_CODIGO = :NP_ENT AND EXE_ANO = :NP_EXE",
    .Entity = "NP_ENT",
    .Exercise = "NP_EXE",
    .Order = " ORDER BY ID",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .Matching =
        "ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, EMP_ANO, LIQ_NUMERO, NOT_SERIE, NOT_NUMERO,"
        " PAG_NUMERO",
    .ByMaster = "ID_PAGAMENTO"};

class TConNotaFiscalPagRestosDAO : public TChildRows::TDAO<TConNotaFiscalPagRestos> {
public:
    explicit TConNotaFiscalPagRestosDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConNotaFiscalPagRestosRows) {}

    // The invoices of the ordinary and the restos liquidations of the commitment the query's
    // "empAno" and "empNEmpenho" name (both required), to choose from, each once with payment
    // number 0. nullptr when none.
    std::shared_ptr<TConNotaFiscalPagRestossList> getConNotaFiscalPagRestosLiquidacao(
        TRequestRef Req);
};
