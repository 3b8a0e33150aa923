#pragma once
#include "domain/document_flow/ChildRows.hpp"
#include "domain/restos_payments/ConPagamentoRestosAnulFonte.hpp"

// The per-source annulment rows of restos payments (CON_PAGAMENTO_RESTOS_ANUL_FONTE) on the
// caller's connection and transaction: the rows of the request's entity and exercise filtered
// by the query's keys ("idPagamento", ...), paged unless the path holds "/detalhe"; nullptr when
// none. DeleteRecordByPagamento deletes the rows of the payment with that ID.
inline const TChildRows::TTable kConPagamentoRestosAnulFonteRows{
    .Name = "CON_PAGAMENTO_RESTOS_ANUL_FONTE",
    .Member = kConPagamentoRestosAnulFonteArrayMember,
    .List =
        "SELECT L.ANULADO, L.CCL_NUMERO_CHEQUE, L.CCL_NUMERO_DOC, L.COC_CODIGO, L.COD_REDUZIDO,"
        " L.DESDOBRAMENTO, L.DESTREC_CODIGO, L.DOC_CODIGO, L.DRESP_CODIGO, L.DRGRP_CODIGO,"
        " L.EMP_ANO, L.EMP_N_EMPENHO, L.ENT_CODIGO, L.EXE_ANO, L.FONTE, L.ID, L.IDUSO,"
        " L.ID_PAGAMENTO, L.PAG_NUMERO, L.SEQ, L.TCE_CODIGO, L.TIPO, CP.ID_LVRDIARIO"
        " FROM CON_PAGAMENTO_RESTOS_ANUL_FONTE L"
        " JOIN CON_PAGAMENTO_RESTOS CP ON (L.ID_PAGAMENTO = CP.ID)"
        " WHERE L.ENT_CODIGO = :PA_ENT AND L.EXE_ANO = :PA_EXE",
    .Entity = "PA_ENT",
    .Exercise = "PA_EXE",
    .Order = " ORDER BY SEQ",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .ByMaster = "ID_PAGAMENTO"};

class TConPagamentoRestosAnulFonteDAO : public TChildRows::TDAO<TConPagamentoRestosAnulFonte> {
public:
    explicit TConPagamentoRestosAnulFonteDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConPagamentoRestosAnulFonteRows) {}

    auto getConpagamentoRestosAnulFonte(TRequestRef Req) { return List(Req); }
    auto getConpagamentoRestosAnulFonte(TRequestRef Req, const TQueryDict& AFilter) {
        return List(Req, AFilter);
    }
    bool DeleteRecordByPagamento(int Aid) { return DeleteRecordByIdMaster(Aid); }
};
