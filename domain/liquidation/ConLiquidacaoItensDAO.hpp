#pragma once
#include "domain/liquidation/ConLiquidacaoItens.hpp"

// The items of the liquidations: the list is of the request's entity and exercise, only items
// whose breakdown and unit of measure are registered, with their descriptions, filtered by the
// query's keys ("idLiquidacao"), paged unless the path is a detail's; DeleteRecordById deletes
// every item of the liquidation with that ID.
inline const TChildRows::TTable kConLiquidacaoItensRows{
    .Name = "CON_LIQUIDACAO_ITENS",
    .Member = kConLiquidacaoItenssMember,
    .List =
        "SELECT L.ILIQ_CODIGO, L.LIQ_NUMERO, L.EMP_N_EMPENHO, L.ENT_CODIGO, L.EXE_ANO,"
        " L.DESD_ELEMENTO, L.DESD_SUBELEMENTO, L.DESD_DESDOBRAMENTO, L.ILIQ_UNI_MEDIDA,"
        " L.ILIQ_QUANTIDADE, L.ILIQ_VALOR, L.LVR_RAZAO_FINANCEIRO, L.USUARIO, L.DATAMOD,"
        " L.ID_LIQUIDACAO, L.ID, T.DESD_DESCRICAO, M.UNMED_DESCRICAO"
        " FROM CON_LIQUIDACAO_ITENS L"
        " JOIN TI_DESDOBRAMENTO T ON (L.DESD_ELEMENTO = T.DESD_ELEMENTO"
        " AND L.DESD_SUBELEMENTO = T.DESD_SUBELEMENTO"
        " AND L.DESD_DESDOBRAMENTO = T.DESD_DESDOBRAMENTO)"
        " JOIN TI_UNIDADE_MEDIDA M ON (L.ILIQ_UNI_MEDIDA = M.UNMED_CODIGO)"
        " WHERE L.EXE_ANO = :LI_EXE AND L.ENT_CODIGO = :LI_ENT",
    .Entity = "LI_ENT",
    .Exercise = "LI_EXE",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .Matching = "ILIQ_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO",
    .ById = "ID_LIQUIDACAO"};

class TConLiquidacaoItensDAO : public TChildRows::TDAO<TConLiquidacaoItens> {
public:
    explicit TConLiquidacaoItensDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConLiquidacaoItensRows) {}

    auto getConLiquidacaoItens(TRequestRef Req) { return List(Req); }
    // Writes the item, matching number, liquidation number, commitment, entity and exercise.
    // tpPost without a number takes the entity and exercise's next one (a number taken
    // meanwhile is never overwritten: no key refuses a number another liquidation's item took,
    // so the sequence is held); a number given, and tpPut, write under that number. USUARIO
    // is the request's user, DATAMOD today. Sets id and iliq_codigo.
    TConLiquidacaoItens& AppendEditRecord(TConLiquidacaoItens& AItem, TTipoAcaoGravar AAction,
                                          TRequestRef Req) {
        TEmpRecords::TWrite write = Prepare(AItem, TChildRows::Dados(Req).idusuario);
        return Numbered(AItem, write, AAction, AItem.Filiq_codigo, "ILIQ_CODIGO",
                        TChildRows::InExercise(AItem.Fexe_ano, AItem.Fent_codigo));
    }
};
