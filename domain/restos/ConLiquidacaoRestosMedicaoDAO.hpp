#pragma once
#include <vector>

#include "domain/liquidation/ConLiquidacaoMedicaoDAO.hpp"

// A measurement of a public work a restos liquidation pays (CON_LIQUIDACAO_RESTOS_MEDICAO),
// under the liquidation's ID (ID_LIQUIDACAO); one row per liquidation, work and measurement.
struct TConLiquidacaoRestosMedicao : TLiquidacaoMedicaoRow<TConLiquidacaoRestosMedicao> {
    int Femp_ano = kNullInt;

    static constexpr const char* kClassName = "TConLiquidacaoRestosMedicao";
    static std::vector<TEmpColumn> MakeColumns() {
        return EmpJoin(
            {{EmpField(&TConLiquidacaoRestosMedicao::Femp_ano, "emp_ano", TEmpWrite::AsIs)},
             Shared()});
    }
};

// The measurements of public works the restos liquidations pay: the list is of the request's
// entity and exercise ("conLiquidacaoRestosMedicaos"), filtered and ordered by the query's keys
// that are the row's JSON names, paged unless the path holds "/detalhe"; a write, whatever the
// action, matches every column but the three ids; DeleteRecordById deletes every measurement of
// the restos liquidation with that ID.
inline const TChildRows::TTable kConLiquidacaoRestosMedicaoRows{
    .Name = "CON_LIQUIDACAO_RESTOS_MEDICAO",
    .Member = "conLiquidacaoRestosMedicaos",
    .List =
        "SELECT ENT_CODIGO, EXE_ANO, EMP_ANO, EMP_N_EMPENHO, LIQ_NUMERO, OBRA_NUMERO, OBRA_ANO,"
        " OBRA_MEDICAO_NUMERO, OBRA_MEDICAO_ANO, OBRA_MEDICAO_TIPO, ID_OBRA, ID, ID_MEDICAO,"
        " ID_LIQUIDACAO FROM CON_LIQUIDACAO_RESTOS_MEDICAO"
        " WHERE EXE_ANO = :LRM_EXE AND ENT_CODIGO = :LRM_ENT",
    .Entity = "LRM_ENT",
    .Exercise = "LRM_EXE",
    .Order = " ORDER BY ID",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .Matching =
        "ENT_CODIGO, EXE_ANO, EMP_ANO, EMP_N_EMPENHO, LIQ_NUMERO, OBRA_NUMERO, OBRA_ANO,"
        " OBRA_MEDICAO_NUMERO, OBRA_MEDICAO_ANO, OBRA_MEDICAO_TIPO",
    .ById = "ID_LIQUIDACAO"};

class TConLiquidacaoRestosMedicaoDAO : public TChildRows::TDAO<TConLiquidacaoRestosMedicao> {
public:
    explicit TConLiquidacaoRestosMedicaoDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConLiquidacaoRestosMedicaoRows) {}
};
