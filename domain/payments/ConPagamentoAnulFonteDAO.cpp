/*
 * Reads, writes and deletes the source rows of payment annulments, and builds the statement that
 * sums them for the printed note. The list runs from kConPagamentoAnulFonteRows, which the
 * constructor hands to the base class, while saves use the separate table description kRows.
 * Everything works on the caller's connection, so a save or delete stands or falls with the
 * caller's transaction. The delete finds the bank rows through the annulment's own record, so it
 * has to run while that record still exists.
 */
#include "domain/payments/ConPagamentoAnulFonteDAO.hpp"

#include <stdexcept>

#include "domain/document_flow/SourceNote.hpp"
#include "domain/payments/ConPagamentoAnulDAO.hpp"
#include "framework/ClientData.hpp"
#include "server/core/ReportParams.hpp"

namespace ConPagamentoAnulFonteDAODetail {

// ID, PANU_NUMERO and SEQ are the three values a save leaves set in the model; the last string
// names the column numbered within one annulment.
const TPaymentAnnulmentRows::TTable kRows{
    "CON_PAGAMENTO_ANUL_FONTE",
    "PANU_NUMERO, EXE_ANO, ENT_CODIGO, SEQ, ID_PAGAMENTOANU, COC_CODIGO, NUM_DAM",
    "ID, PANU_NUMERO, SEQ", "SEQ"};

using TPaymentAnnulmentRows::Equals;

}  // namespace ConPagamentoAnulFonteDAODetail

// The source rows with the classification of their commitment's source (the one of the row's
// use and source when the commitment has several, so that each stored row is listed once) and
// the descriptions of account, revenue, account type, document and source. :PF_UF is the
// installation's state, :PF_EXE and :PF_ENT the request's exercise and entity.
const TChildRows::TTable kConPagamentoAnulFonteRows{
    .Name = "CON_PAGAMENTO_ANUL_FONTE",
    .Member = kConPagamentoAnulFonteArrayMember,
    .List =
        "SELECT PAF.PANU_NUMERO, PAF.PAG_NUMERO, PAF.EMP_N_EMPENHO, PAF.EXE_ANO, PAF.ENT_CODIGO,"
        " PAF.LIQ_NUMERO, PAF.SEQ, PAF.TIPO, PAF.COC_CODIGO,"
        " COALESCE(EF.IDUSO, PAF.IDUSO) AS IDUSO, COALESCE(EF.FONTE, PAF.FONTE) AS FONTE,"
        " COALESCE(EF.DESDOBRAMENTO, PAF.DESDOBRAMENTO) AS DESDOBRAMENTO,"
        " PAF.COD_REDUZIDO, PAF.ANULADO, PAF.TCE_CODIGO,"
        " COALESCE(EF.DRGRP_CODIGO, PAF.DRGRP_CODIGO) AS DRGRP_CODIGO,"
        " COALESCE(EF.DRESP_CODIGO, PAF.DRESP_CODIGO) AS DRESP_CODIGO,"
        " COALESCE(EF.DESTREC_CODIGO, PAF.DESTREC_CODIGO) AS DESTREC_CODIGO,"
        " PAF.DOC_CODIGO, PAF.CCL_NUMERO_DOC, PAF.CCL_NUMERO_CHEQUE, PAF.ID_PAGAMENTOANU,"
        " PAF.NUM_DAM, PAF.ID,"
        " CAST(IIF(COALESCE(PAF.COC_CODIGO, 0) = 0, 'Caixa', C.COC_DESCRICAO) AS VARCHAR(150))"
        " AS COC_DESCRICAO,"
        " PC.TCE_DESCRICAO, R.REO_DESCRICAO, CD.DOC_DOCUMENTO, FR.DESCRICAO AS FONTE_DESCRICAO,"
        " TDF.DESCRICAO AS DESC_DESDOBRAMENTO, TFS.DRESP_DESCRICAO, TFS.DESTREC_DESCRICAO"
        " FROM CON_PAGAMENTO_ANUL_FONTE PAF"
        " JOIN CON_PAGAMENTO_ANUL PA ON (PA.ID = PAF.ID_PAGAMENTOANU)"
        " JOIN CON_PAGAMENTO P ON (P.ID = PA.ID_PAGAMENTO)"
        " LEFT JOIN CON_EMPENHO_FONTE EF ON (EF.ID = (SELECT FIRST 1 X.ID FROM CON_EMPENHO_FONTE X"
        " WHERE X.ID_EMPENHO = P.ID_EMPENHO"
        " ORDER BY IIF(X.IDUSO = PAF.IDUSO AND X.FONTE = PAF.FONTE, 0, 1), X.ID))"
        " LEFT JOIN CON_CONTA_CORRENTE C ON (C.COC_CODIGO = PAF.COC_CODIGO)"
        " LEFT JOIN TBO_RECEITA R ON (R.REO_CODREDUZIDO = PAF.COD_REDUZIDO"
        " AND R.EXE_ANO = PAF.EXE_ANO AND R.ENT_CODIGO = PAF.ENT_CODIGO)"
        " LEFT JOIN CON_TIPO_CONTA_EXTRA PC ON (PC.TCE_CODIGO = PAF.TCE_CODIGO)"
        " LEFT JOIN CON_DOCUMENTO CD ON (CD.DOC_CODIGO = PAF.DOC_CODIGO)"
        " LEFT JOIN TBO_FONTE_RECURSOS FR ON (FR.CODIGO = EF.FONTE AND FR.EXE_ANO = EF.EXE_ANO"
        " AND FR.VERSAO_ESTADO = :PF_UF)"
        " LEFT JOIN TBO_DESDOBRAMENTO_FONTE TDF ON (TDF.CODIGO = EF.DESDOBRAMENTO"
        " AND TDF.EXE_ANO = EF.EXE_ANO AND TDF.VERSAO_ESTADO = :PF_UF)"
        " LEFT JOIN TBO_FONTERECURSOS_STN TFS ON (TFS.EXE_ANO = EF.EXE_ANO"
        " AND TFS.DRGRP_CODIGO = EF.DRGRP_CODIGO AND TFS.DRESP_CODIGO = EF.DRESP_CODIGO"
        " AND TFS.FONTE_RECURSOS = EF.IDUSO || EF.FONTE"
        " AND TFS.DESDOBRAMENTO_FONTE = EF.DESDOBRAMENTO AND TFS.VERSAO_ESTADO = :PF_UF)"
        " WHERE PAF.ENT_CODIGO = :PF_ENT AND PAF.EXE_ANO = :PF_EXE",
    .Entity = "PF_ENT",
    .Exercise = "PF_EXE",
    .State = "PF_UF",
    .Order = " ORDER BY EMP_N_EMPENHO, PAG_NUMERO, LIQ_NUMERO, SEQ, ID",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .ByMaster = "ID_PAGAMENTOANU"};

// The model is classified first and the write prepared from it afterwards, so the stored row and
// the caller's object carry the same classification. A row whose payment number is kNullInt, zero
// or negative keeps the classification it came with.
TConPagamentoAnulFonte& TConPagamentoAnulFonteDAO::AppendEditRecord(
    TConPagamentoAnulFonte& AConPagamentoAnulFonte, TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConPagamentoAnulFonteDAODetail;
    TConPagamentoAnulFonte& m = AConPagamentoAnulFonte;
    // Refused before the model is changed or a statement runs, so the caller's object is still as
    // it was passed.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpNone)
        throw std::invalid_argument("Informe se a fonte da anulação é incluída ou alterada.");
    // From 2023 on a row of an ordinary payment is classified by its use, source and breakdown.
    if (m.Fpag_numero != kNullInt && m.Fpag_numero > 0)
        m.ClassifyBySource();
    // With tpNone already refused, any action other than tpPost is written as a change to a stored
    // row.
    const bool isNew = ATipoAcaoGravar == TTipoAcaoGravar::tpPost;
    // The three conditions passed to the write bound the numbering: annulment, exercise and entity
    // together. With rows 1 and 2 stored for annulment 5 of 2024, a new row without a seq becomes
    // 3, while annulment 5 of 2023 keeps its own count.
    TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConPagamentoAnulFonte::Columns(), isNew, 0);
    // A new row takes the next SEQ of its annulment.
    TPaymentAnnulmentRows::Write(FConnection, kRows, m, write, isNew, m.Fseq,
                                 Equals("PANU_NUMERO", m.Fpanu_numero) + " AND " +
                                     Equals("EXE_ANO", m.Fexe_ano) + " AND " +
                                     Equals("ENT_CODIGO", m.Fent_codigo));
    return m;
}

// The result speaks for the source rows alone: an annulment with bank rows but no source row loses
// the former and still gives false. When the annulment is not found or its ID_LVRDIARIO is null,
// the subquery yields null, the comparison matches nothing and no bank row is deleted.
bool TConPagamentoAnulFonteDAO::DeleteRecordByIdPagAnul(int Aid) {
    // The bank rows the annulment moved carry its journal link.
    Execute(
        "DELETE FROM CON_CC_LANCAMENTOS WHERE ID_LVRDIARIO = (SELECT A.ID_LVRDIARIO"
        " FROM CON_PAGAMENTO_ANUL A WHERE A.ID = ?)",
        Aid);
    return DeleteRecordByIdMaster(Aid);
}

TEmpRecords::TQuery TConPagamentoAnulFonteDAO::getConPagamentoAnulFonteReport(
    TReportParams& Aparams, TClientDataSet& ARow) {
    // EMP, PAG and PANU are bound from the named columns of the master's current row, so the
    // statement must be built anew for each note row. HAVING tests the sum of a group, not its
    // single rows: values of 150 and -50 give a group of 100, while a group summing to 0 is left
    // off the note.
    return TSourceNote::Query(
        Aparams, ARow, "SUM(F.ANULADO)", "CON_PAGAMENTO_ANUL_FONTE",
        "F.EMP_N_EMPENHO = :EMP AND F.PAG_NUMERO = :PAG AND F.PANU_NUMERO = :PANU"
        " AND F.EXE_ANO = :EXE AND F.ENT_CODIGO = :ENT",
        {{"EMP", "EMP_N_EMPENHO"}, {"PAG", "PAG_NUMERO"}, {"PANU", "PANU_NUMERO"}},
        " HAVING SUM(F.ANULADO) > 0");
}
