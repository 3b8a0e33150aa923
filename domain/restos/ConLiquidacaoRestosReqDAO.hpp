#pragma once
#include "domain/liquidation/LiquidationDates.hpp"
#include "domain/restos/ConLiquidacaoRestosReq.hpp"

// The procurement requisitions the restos liquidations settle: the list is of the request's
// entity and exercise, the query's keys selecting ("idLiquidacao"), paged; a write, whatever
// the action, matches liquidation number, commitment year, commitment, entity, exercise,
// procurement process and requisition code (keys below 1 are null; ARREDONDARVALOR below 1 is
// 0), a date that is none failing before anything runs; DeleteRecordById deletes the
// requisition with that ID, DeleteRecordByIdMaster every requisition of the restos liquidation
// with that ID.
inline const TChildRows::TTable kConLiquidacaoRestosReqRows{
    .Name = "CON_LIQUIDACAO_RESTOS_REQ",
    .Member = kConLiquidacaoRestosReqArrayMember,
    .List =
        "SELECT CLR.ID, CLR.LIQ_NUMERO, CLR.EMP_ANO, CLR.EMP_N_EMPENHO, CLR.ENT_CODIGO,"
        " CLR.EXE_ANO, CLR.CDLICITACAO, CLR.CDREQUISICAO, CLR.NRREQUISICAO, CLR.UTILIZACAO,"
        " CLR.DTREQUISICAO, CLR.VALOR, CLR.VALOR_DESCONTO, CLR.STATUS, CLR.ARREDONDARVALOR,"
        " CLR.VALOR_TOTAL, CLR.ID_LIQUIDACAO FROM CON_LIQUIDACAO_RESTOS_REQ CLR"
        " WHERE CLR.ENT_CODIGO = :LRR_ENT AND CLR.EXE_ANO = :LRR_EXE",
    .Entity = "LRR_ENT",
    .Exercise = "LRR_EXE",
    .Matching =
        "LIQ_NUMERO, EMP_ANO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CDLICITACAO,"
        " CDREQUISICAO",
    .Prepare = &TLiquidationDates::Prepare};

class TConLiquidacaoRestosReqDAO : public TChildRows::TDAO<TConLiquidacaoRestosReq> {
public:
    explicit TConLiquidacaoRestosReqDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConLiquidacaoRestosReqRows) {}

    auto getConLiquidacaoRequisicao(TRequestRef Req) { return List(Req); }
};
