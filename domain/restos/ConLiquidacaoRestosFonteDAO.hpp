#pragma once
#include "domain/restos/ConLiquidacaoRestosFonte.hpp"

// The funding sources of the restos liquidations: the list is of the request's entity and
// exercise ("conLiquidacaoRestosFontes"), with the names of the source, split and national
// classification, filtered and ordered by the query's keys that are the source's JSON names
// (others are ignored), paged unless the path holds "/detalhe"; DeleteRecordById deletes every
// source of the restos liquidation with that ID.
inline const TChildRows::TTable kConLiquidacaoRestosFonteRows{
    .Name = "CON_LIQUIDACAO_RESTOS_FONTE",
    .Member = kConLiquidacaoRestosFontesMember,
    .List =
        "SELECT L.LIQ_NUMERO, L.EMP_N_EMPENHO, L.ENT_CODIGO, L.EXE_ANO, L.EMP_ANO, L.IDUSO,"
        " L.FONTE, L.DESDOBRAMENTO, L.VALOR, L.ANULADO, L.DRGRP_CODIGO, L.DRESP_CODIGO,"
        " L.DESTREC_CODIGO, L.ID_LIQUIDACAO, L.ID, TF.DESCRICAO, TF.DESC_DESDOBRAMENTO,"
        " TFS.DRESP_DESCRICAO, TFS.DESTREC_DESCRICAO"
        " FROM CON_LIQUIDACAO_RESTOS_FONTE L"
        " LEFT JOIN TBO_FONTERECURSOS TF ON (L.EXE_ANO = TF.EXE_ANO AND L.IDUSO = TF.IDUSO"
        " AND L.FONTE = TF.COD_FONTE AND L.DESDOBRAMENTO = TF.COD_DESDOBRAMENTO"
        " AND TF.VERSAO_ESTADO = :LRF_UF)"
        " LEFT JOIN TBO_FONTERECURSOS_STN TFS ON (L.EXE_ANO = TFS.EXE_ANO"
        " AND L.DRGRP_CODIGO = TFS.DRGRP_CODIGO AND L.DRESP_CODIGO = TFS.DRESP_CODIGO"
        " AND L.DESTREC_CODIGO = TFS.DESTREC_CODIGO"
        " AND L.IDUSO || L.FONTE = TFS.FONTE_RECURSOS"
        " AND L.DESDOBRAMENTO = TFS.DESDOBRAMENTO_FONTE AND TFS.VERSAO_ESTADO = :LRF_UF)"
        " WHERE L.EXE_ANO = :LRF_EXE AND L.ENT_CODIGO = :LRF_ENT",
    .Entity = "LRF_ENT",
    .Exercise = "LRF_EXE",
    .State = "LRF_UF",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .Matching =
        "LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO, IDUSO, FONTE,"
        " DESDOBRAMENTO",
    .ById = "ID_LIQUIDACAO"};

class TConLiquidacaoRestosFonteDAO : public TChildRows::TDAO<TConLiquidacaoRestosFonte> {
public:
    explicit TConLiquidacaoRestosFonteDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConLiquidacaoRestosFonteRows) {}

    auto getConLiquidacaoRestosFontes(TRequestRef Req) { return List(Req); }
    auto getConLiquidacaoRestosFontes(TRequestRef Req, const TQueryDict& AFilter) {
        return List(Req, AFilter);
    }
    // Writes the source, whatever the action, matching the table's key; from 2023 on the
    // national classification is first derived from the use, source and split. Sets id.
    TConLiquidacaoRestosFonte& AppendEditRecord(TConLiquidacaoRestosFonte& ASource,
                                                TTipoAcaoGravar AAction) {
        ASource.ClassifyBySource();
        return TDAO::AppendEditRecord(ASource, AAction);
    }
};
