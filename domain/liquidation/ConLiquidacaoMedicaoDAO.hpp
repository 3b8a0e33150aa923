#pragma once
#include "domain/liquidation/ConLiquidacaoMedicao.hpp"

// The measurements of public works the liquidations pay: the list is of the request's entity
// and exercise, filtered by the query's keys ("idLiquidacao"), paged unless the path is a
// detail's; a write stores the measurement as received, whatever the action, matching entity,
// exercise, commitment, liquidation number, work number and year and measurement number, year
// and type; DeleteRecordById deletes every measurement of the liquidation with that ID.
inline const TChildRows::TTable kConLiquidacaoMedicaoRows{
    .Name = "CON_LIQUIDACAO_MEDICAO",
    .Member = kConLiquidacaoMedicaosMember,
    .List =
        "SELECT L.ENT_CODIGO, L.EXE_ANO, L.EMP_N_EMPENHO, L.LIQ_NUMERO, L.OBRA_NUMERO,"
        " L.OBRA_ANO, L.OBRA_MEDICAO_NUMERO, L.OBRA_MEDICAO_ANO, L.OBRA_MEDICAO_TIPO,"
        " L.STATUS, L.ID_OBRA, L.ID, L.ID_MEDICAO, L.ID_LIQUIDACAO"
        " FROM CON_LIQUIDACAO_MEDICAO L WHERE L.EXE_ANO = :LM_EXE AND L.ENT_CODIGO = :LM_ENT",
    .Entity = "LM_ENT",
    .Exercise = "LM_EXE",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .Matching =
        "ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, LIQ_NUMERO, OBRA_NUMERO, OBRA_ANO,"
        " OBRA_MEDICAO_NUMERO, OBRA_MEDICAO_ANO, OBRA_MEDICAO_TIPO",
    .ById = "ID_LIQUIDACAO"};

class TConLiquidacaoMedicaoDAO : public TChildRows::TDAO<TConLiquidacaoMedicao> {
public:
    explicit TConLiquidacaoMedicaoDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConLiquidacaoMedicaoRows) {}

    auto getLiquidacaoMedicao(TRequestRef Req) { return List(Req); }
};
