/*
 * Lists and writes the source rows of restos payments, and records how much of each was annulled.
 * The lists fill gaps in a row's classification from the commitment's sources, and for one route
 * add the bank movement data. A row is classified before it is saved, while the annulment touches
 * a single column of a row that already exists.
 */
#include "domain/restos_payments/ConPagamentoRestosFonteDAO.hpp"

#include <stdexcept>

#include "domain/restos_payments/RestosPaymentRows.hpp"

// The entity, exercise and state names must match the placeholders in SourceRows, and ORDER BY SEQ
// sets the order of the lists.
const TChildRows::TTable kConPagamentoRestosFonteRows{.Name = "CON_PAGAMENTO_RESTOS_FONTE",
                                                      .Member = kConPagamentoRestosFontesMember,
                                                      .Entity = "PF_ENT",
                                                      .Exercise = "PF_EXE",
                                                      .State = "PF_UF",
                                                      .Order = " ORDER BY SEQ",
                                                      .ByMaster = "ID_PAGAMENTO"};

namespace ConPagamentoRestosFonteDAODetail {

// The rows with the classification of the commitment's source that matches their use, source
// and breakdown (else its first), for the rows that lack one; :PF_ENT, :PF_EXE the request's
// entity and exercise, :PF_UF the installation's state. AFinanceiro keeps only the rows with
// a bank movement of the payment's journal entry on their account.
std::string SourceRows(bool AFinanceiro) {
    // Each classification column falls back on its own, so a row may mix stored values with those
    // of the commitment's source. VALOR_DISPONIVEL treats nulls as zero: 100.00 with 30.00
    // annulled shows 70.00.
    std::string sql =
        "SELECT L.PAG_NUMERO, L.EMP_N_EMPENHO, L.EXE_ANO, L.ENT_CODIGO, L.EMP_ANO, L.SEQ, L.TIPO,"
        " L.COC_CODIGO, L.COD_REDUZIDO, L.VALOR, L.ANULADO, L.TCE_CODIGO, L.ID_PAGAMENTO, L.ID,"
        " COALESCE(L.IDUSO, T.IDUSO) AS IDUSO, COALESCE(L.FONTE, T.FONTE) AS FONTE,"
        " COALESCE(L.DESDOBRAMENTO, T.DESDOBRAMENTO) AS DESDOBRAMENTO,"
        " COALESCE(L.DRGRP_CODIGO, T.DRGRP_CODIGO) AS DRGRP_CODIGO,"
        " COALESCE(L.DRESP_CODIGO, T.DRESP_CODIGO) AS DRESP_CODIGO,"
        " COALESCE(L.DESTREC_CODIGO, T.DESTREC_CODIGO) AS DESTREC_CODIGO,"
        " COALESCE(L.VALOR, 0) - COALESCE(L.ANULADO, 0) AS VALOR_DISPONIVEL,"
        " FR.DESCRICAO, TDF.DESCRICAO AS DESC_DESDOBRAMENTO, TFS.DRESP_DESCRICAO,"
        " TFS.DESTREC_DESCRICAO, CP.ID_LVRDIARIO";
    // These columns come from joins that exist only under the same flag further down; the two
    // conditions must stay alike or the statement fails.
    if (AFinanceiro)
        sql += ", CCL.DOC_CODIGO, CCL.CCL_NUMERO_CHEQUE, CCL.CCL_NUMERO_DOC, CCC.COC_DESCRICAO";
    // The subquery picks one commitment source per row, so the join cannot multiply rows. With
    // sources 10 and 12, a row matching 12 sorts it first (0 before 1) and takes it; a row
    // matching neither takes 10, the lowest id. A null in the compared columns is never a match,
    // so an unclassified row also takes the lowest id. The description tables are joined with LEFT
    // JOIN, so a missing description does not hide the row.
    sql +=
        " FROM CON_PAGAMENTO_RESTOS_FONTE L"
        " JOIN CON_PAGAMENTO_RESTOS CP ON (L.ID_PAGAMENTO = CP.ID)"
        " LEFT JOIN CON_EMPENHO_RESTOS_FONTE T ON (T.ID = (SELECT FIRST 1 E2.ID"
        " FROM CON_EMPENHO_RESTOS_FONTE E2 WHERE E2.ID_EMPENHO = CP.ID_EMPENHO"
        " ORDER BY IIF(E2.IDUSO = L.IDUSO AND E2.FONTE = L.FONTE"
        " AND E2.DESDOBRAMENTO = L.DESDOBRAMENTO, 0, 1), E2.ID))"
        " LEFT JOIN TBO_FONTE_RECURSOS FR ON (FR.CODIGO = COALESCE(L.FONTE, T.FONTE)"
        " AND FR.EXE_ANO = L.EXE_ANO AND FR.VERSAO_ESTADO = :PF_UF)"
        " LEFT JOIN TBO_DESDOBRAMENTO_FONTE TDF"
        " ON (TDF.CODIGO = COALESCE(L.DESDOBRAMENTO, T.DESDOBRAMENTO)"
        " AND TDF.EXE_ANO = L.EXE_ANO AND TDF.VERSAO_ESTADO = :PF_UF)"
        " LEFT JOIN TBO_FONTERECURSOS_STN TFS ON (TFS.EXE_ANO = L.EXE_ANO"
        " AND TFS.DRGRP_CODIGO = COALESCE(L.DRGRP_CODIGO, T.DRGRP_CODIGO)"
        " AND TFS.DRESP_CODIGO = COALESCE(L.DRESP_CODIGO, T.DRESP_CODIGO)"
        " AND TFS.FONTE_RECURSOS = COALESCE(L.IDUSO, T.IDUSO) || COALESCE(L.FONTE, T.FONTE)"
        " AND TFS.DESDOBRAMENTO_FONTE = COALESCE(L.DESDOBRAMENTO, T.DESDOBRAMENTO)"
        " AND TFS.DESTREC_CODIGO = COALESCE(L.DESTREC_CODIGO, T.DESTREC_CODIGO)"
        " AND TFS.VERSAO_ESTADO = :PF_UF)";
    // Inner joins, so a source without a bank movement on its account is left out, and one with
    // several movements appears once for each.
    if (AFinanceiro)
        sql +=
            " JOIN CON_CC_LANCAMENTOS CCL ON (CCL.ID_LVRDIARIO = CP.ID_LVRDIARIO"
            " AND CCL.ENT_CODIGO = CP.ENT_CODIGO AND CCL.EXE_ANO = CP.EXE_ANO"
            " AND CCL.COC_CODIGO = L.COC_CODIGO)"
            " JOIN CON_CONTA_CORRENTE CCC ON (CCC.COC_CODIGO = L.COC_CODIGO"
            " AND CCC.ENT_CODIGO = L.ENT_CODIGO)";
    sql += " WHERE L.ENT_CODIGO = :PF_ENT AND L.EXE_ANO = :PF_EXE";
    return sql;
}

}  // namespace ConPagamentoRestosFonteDAODetail

std::shared_ptr<TConPagamentoRestosFontesList> TConPagamentoRestosFonteDAO::
    getConpagamentoRestosFonte(TRequestRef Req) {
    // Uses the request's own query as the filter; the other overload lets a caller pass a
    // different one while path, entity and exercise still come from the request.
    return getConpagamentoRestosFonte(Req, RequestQuery(Req));
}

std::shared_ptr<TConPagamentoRestosFontesList>
TConPagamentoRestosFonteDAO::getConpagamentoRestosFonte(TRequestRef Req,
                                                        const TQueryDict& AFilter) {
    using namespace ConPagamentoRestosFonteDAODetail;
    // Without a view the path is empty, which gives the plain list without bank data.
    const std::string path = Req.View() != nullptr ? Req.View()->Path() : std::string();
    const bool financeiro = path.find("listfinanceiropagamentoanular") != std::string::npos;
    return TEmpRecords::List<TConPagamentoRestosFonte>(
        Req, AFilter, FConnection, SourceRows(financeiro), FTable.Member,
        TChildRows::Scope(FTable, Req), FTable.Order, !TChildRows::IsDetail(Req));
}

TConPagamentoRestosFonte& TConPagamentoRestosFonteDAO::AppendEditRecord(
    TConPagamentoRestosFonte& AConPagamentoRestosFonte, TTipoAcaoGravar ATipoAcaoGravar) {
    // Refused before the model is touched, since otherwise a missing action would pass for an
    // insert below.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpNone)
        throw std::invalid_argument("Informe se a fonte do pagamento é incluída ou alterada.");
    // Must come before the write, as it works on the same model whose columns are then saved; the
    // caller gets that changed model back.
    AConPagamentoRestosFonte.ClassifyPayingSource();
    TRestosPaymentRows::Write(FConnection, FTable.Name, AConPagamentoRestosFonte,
                              TConPagamentoRestosFonte::Columns(),
                              ATipoAcaoGravar == TTipoAcaoGravar::tpPut);
    return AConPagamentoRestosFonte;
}

TConPagamentoRestosFonte& TConPagamentoRestosFonteDAO::AppendEditRecordAnul(
    TConPagamentoRestosFonte& AConPagamentoRestosFonte, TTipoAcaoGravar) {
    const TConPagamentoRestosFonte& m = AConPagamentoRestosFonte;
    // The id is matched together with the payment's id and full key, so an id paired with another
    // payment's key changes nothing. ANULADO is replaced and not added to: 30.00 followed by 20.00
    // leaves 20.00, so the caller passes the total.
    FConnection.ExecuteSql(
        "UPDATE CON_PAGAMENTO_RESTOS_FONTE SET ANULADO = ? WHERE ID = ? AND ID_PAGAMENTO = ?"
        " AND PAG_NUMERO = ? AND EMP_N_EMPENHO = ? AND EMP_ANO = ? AND EXE_ANO = ?"
        " AND ENT_CODIGO = ?",
        {TFieldValue(m.Fanulado), TFieldValue(m.Fid), TFieldValue(m.Fid_pagamento),
         TFieldValue(m.Fpag_numero), TFieldValue(m.Femp_n_empenho), TFieldValue(m.Femp_ano),
         TFieldValue(m.Fexe_ano), TFieldValue(m.Fent_codigo)});
    return AConPagamentoRestosFonte;
}
