#pragma once
#include "domain/creditors/CreditorValues.hpp"
#include "domain/liquidation/ConLiquidacaoFonte.hpp"

// The funding sources of the liquidations: the list is of the request's entity and exercise,
// with the descriptions of source, split and national classification, filtered by the query's
// keys ("idLiquidacao", "empNEmpenho", "liqNumero", ...), paged unless the path holds
// "/detalhe"; a source whose code or split has no registry row for the exercise and state is
// left out. DeleteRecordById deletes the source row with that id, DeleteRecordByIdLiquidacao
// every source of the liquidation with that id.
inline const TChildRows::TTable kConLiquidacaoFonteRows{
    .Name = "CON_LIQUIDACAO_FONTE",
    .Member = kConLiquidacaoFontesMember,
    .List =
        "SELECT DISTINCT L.LIQ_NUMERO, L.EMP_N_EMPENHO, L.ENT_CODIGO, L.EXE_ANO, L.IDUSO,"
        " L.FONTE, L.DESDOBRAMENTO, L.VALOR, L.ANULADO, L.PAGO, L.DRGRP_CODIGO,"
        " L.DRESP_CODIGO, L.DESTREC_CODIGO, L.ID_LIQUIDACAO, L.ID, FR.DESCRICAO,"
        " TDF.DESCRICAO AS DESC_DESDOBRAMENTO, TFS.DRESP_DESCRICAO, TFS.DESTREC_DESCRICAO"
        " FROM CON_LIQUIDACAO_FONTE L"
        " JOIN TBO_FONTE_RECURSOS FR ON (L.FONTE = FR.CODIGO AND L.EXE_ANO = FR.EXE_ANO"
        " AND FR.VERSAO_ESTADO = :LF_UF)"
        " JOIN TBO_DESDOBRAMENTO_FONTE TDF ON (L.DESDOBRAMENTO = TDF.CODIGO"
        " AND L.EXE_ANO = TDF.EXE_ANO AND TDF.VERSAO_ESTADO = :LF_UF)"
        " LEFT JOIN TBO_FONTERECURSOS_STN TFS ON (L.EXE_ANO = TFS.EXE_ANO"
        " AND L.DRGRP_CODIGO = TFS.DRGRP_CODIGO AND L.DRESP_CODIGO = TFS.DRESP_CODIGO"
        " AND L.IDUSO || L.FONTE = TFS.FONTE_RECURSOS"
        " AND L.DESDOBRAMENTO = TFS.DESDOBRAMENTO_FONTE AND TFS.VERSAO_ESTADO = :LF_UF)"
        " WHERE L.EXE_ANO = :LF_EXE AND L.ENT_CODIGO = :LF_ENT",
    .Entity = "LF_ENT",
    .Exercise = "LF_EXE",
    .State = "LF_UF",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .Matching = "LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO"};

class TConLiquidacaoFonteDAO : public TChildRows::TDAO<TConLiquidacaoFonte> {
public:
    explicit TConLiquidacaoFonteDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConLiquidacaoFonteRows) {}

    auto getConLiquidacaoFontes(TRequestRef Req) { return List(Req); }
    auto getConLiquidacaoFontes(TRequestRef Req, const TQueryDict& AFilter) {
        return List(Req, AFilter);
    }
    // Writes the source, matching the table's key. The action is decided here, not by
    // ATipoAcaoGravar: ANULADO and PAGO are written as 0.00 only while the liquidation has no
    // source row yet. From 2023 on the model's DRGRP, DRESP and DESTREC codes are first
    // rewritten from use identifier, source and split. Sets id.
    TConLiquidacaoFonte& AppendEditRecord(TConLiquidacaoFonte& AConLiquidacaoFonte,
                                          TTipoAcaoGravar) {
        TConLiquidacaoFonte& m = AConLiquidacaoFonte;
        m.ClassifyBySource();
        // The balances start at 0.00 with the liquidation's first source row; later rows take the
        // table's defaults and stored rows keep theirs.
        TEmpRecords::TQuery sources;
        sources.Sql =
            "SELECT COALESCE(MAX(R.ID), 0) AS ID FROM CON_LIQUIDACAO_FONTE R"
            " WHERE R.LIQ_NUMERO = :LIQ AND R.EXE_ANO = :EXE AND R.EMP_N_EMPENHO = :EMP"
            " AND R.ENT_CODIGO = :ENT";
        sources.Values.Set("LIQ", TCreditorValues::Integer(m.Fliq_numero));
        sources.Values.Set("EXE", TCreditorValues::Integer(m.Fexe_ano));
        sources.Values.Set("EMP", TCreditorValues::Integer(m.Femp_n_empenho));
        sources.Values.Set("ENT", TCreditorValues::Integer(m.Fent_codigo));
        const int last = TChildRows::Returned(sources.Open(FConnection), "ID", 0);
        const bool insert = last == kNullInt || last <= 0;
        TEmpRecords::TWrite write =
            TEmpRecords::Prepare(m, TConLiquidacaoFonte::Columns(), insert, 0);
        if (insert) {
            write.Set("ANULADO", TFieldValue(0.0));
            write.Set("PAGO", TFieldValue(0.0));
        }
        return Upsert(m, write);
    }
    bool DeleteRecordByIdLiquidacao(int Aid) { return DeleteRecordByIdMaster(Aid); }
};
