#pragma once
#include <vector>

#include "domain/liquidation/ConLiquidacaoItensDAO.hpp"

// A good or service a restos liquidation pays (CON_LIQUIDACAO_RESTOS_ITENS).
struct TConLiquidacaoRestosItens : TLiquidacaoItensRow<TConLiquidacaoRestosItens> {
    int Femp_ano = kNullInt;

    static constexpr const char* kClassName = "TConLiquidacaoRestosItens";
    static std::vector<TEmpColumn> MakeColumns() {
        return Shared({EmpField(&TConLiquidacaoRestosItens::Femp_ano, "emp_ano", TEmpWrite::AsIs)});
    }
};

// The items of the restos liquidations: the list is of the request's entity and exercise
// ("conLiquidacaoRestosItenss"), filtered and ordered by the query's keys that are the item's
// JSON names, paged unless the path holds "/detalhe"; DeleteRecordById deletes every item of
// the restos liquidation with that ID.
inline const TChildRows::TTable kConLiquidacaoRestosItensRows{
    .Name = "CON_LIQUIDACAO_RESTOS_ITENS",
    .Member = "conLiquidacaoRestosItenss",
    .List =
        "SELECT ILIQ_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO,"
        " DESD_ELEMENTO, DESD_SUBELEMENTO, DESD_DESDOBRAMENTO, ILIQ_UNI_MEDIDA, ILIQ_QUANTIDADE,"
        " ILIQ_VALOR, LVR_RAZAO_FINANCEIRO, USUARIO, DATAMOD, ID_LIQUIDACAO, ID"
        " FROM CON_LIQUIDACAO_RESTOS_ITENS WHERE EXE_ANO = :LRI_EXE AND ENT_CODIGO = :LRI_ENT",
    .Entity = "LRI_ENT",
    .Exercise = "LRI_EXE",
    .Order = " ORDER BY ID",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .Matching = "ILIQ_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO",
    .ById = "ID_LIQUIDACAO"};

using TConLiquidacaoRestosItensDAO =
    TLiquidacaoItensDAO<TConLiquidacaoRestosItens, kConLiquidacaoRestosItensRows>;
