/*
 * Lists and writes the rows that split a payment by source and withholding. The request's path
 * chooses between two list queries: the stored rows one by one, or a summary per bank document or
 * withholding with what is left to annul. Both take the classification from a single source row of
 * the commitment, so a commitment of several sources does not multiply amounts. A write classifies
 * the row first, then either matches a stored row or numbers a new one, and takes ID and SEQ back
 * into the model.
 */
#include "domain/payments/ConPagamentoFonteDAO.hpp"

#include <stdexcept>

#include "domain/document_flow/PaymentSide.hpp"
#include "domain/payments/ConPagamentoAnulDAO.hpp"
#include "framework/Numbering.hpp"

// Entity, Exercise and State name the placeholders used in the queries below and must stay equal
// to them. Matching lists the columns by which a change finds its stored row.
const TChildRows::TTable kConPagamentoFonteRows{
    .Name = "CON_PAGAMENTO_FONTE",
    .Member = kConPagamentoFontesMember,
    .Entity = "PF_ENT",
    .Exercise = "PF_EXE",
    .State = "PF_UF",
    .Matching =
        "EMP_N_EMPENHO, EXE_ANO, LIQ_NUMERO, SEQ, PAG_NUMERO, ID_PAGAMENTO, COC_CODIGO, NUM_DAM",
    .ByMaster = "ID_PAGAMENTO"};

namespace ConPagamentoFonteDAODetail {

using TPaymentAnnulmentRows::Equals;

// The descriptions of the commitment source EF: source, split and national classification of
// the installation's state (:PF_UF); ADetail also matches the classification's detail code.
std::string Descriptions(bool ADetail) {
    // Expects the commitment's source row under the alias EF. The joins are left joins, so a
    // source without a registered description still lists, with blanks. Use and source are joined
    // before comparing: '1' and '500' match the national row of '1500'.
    return std::string(
               " LEFT JOIN TBO_FONTE_RECURSOS FR ON (EF.FONTE = FR.CODIGO"
               " AND EF.EXE_ANO = FR.EXE_ANO AND FR.VERSAO_ESTADO = :PF_UF)"
               " LEFT JOIN TBO_DESDOBRAMENTO_FONTE TDF ON (EF.DESDOBRAMENTO = TDF.CODIGO"
               " AND EF.EXE_ANO = TDF.EXE_ANO AND TDF.VERSAO_ESTADO = :PF_UF)"
               " LEFT JOIN TBO_FONTERECURSOS_STN TFS ON (EF.EXE_ANO = TFS.EXE_ANO"
               " AND EF.DRGRP_CODIGO = TFS.DRGRP_CODIGO AND EF.DRESP_CODIGO = TFS.DRESP_CODIGO"
               " AND EF.IDUSO || EF.FONTE = TFS.FONTE_RECURSOS"
               " AND EF.DESDOBRAMENTO = TFS.DESDOBRAMENTO_FONTE") +
           (ADetail ? " AND EF.DESTREC_CODIGO = TFS.DESTREC_CODIGO" : "") +
           " AND TFS.VERSAO_ESTADO = :PF_UF)";
}

// The payment's source rows, one output row per stored row: the classification shown is that of
// the commitment's source row that matches the row's use, source and split (else the
// commitment's first), and the amount annulled of the payment counts every annulment row.
std::string SourceRows() {
    // The subquery yields exactly one commitment source: a full match sorts as 0 before the others
    // as 1, and the lowest ID breaks ties. With sources 10 and 11 where only 11 matches, 11 is
    // taken; with no match, 10. ANULADO is summed per payment, so the same total stands on each
    // source row of that payment.
    return "SELECT L.PAG_NUMERO, L.EMP_N_EMPENHO, L.EXE_ANO, L.ENT_CODIGO, L.LIQ_NUMERO, L.SEQ,"
           " L.TIPO, L.COC_CODIGO, EF.IDUSO, EF.FONTE, EF.DESDOBRAMENTO, L.COD_REDUZIDO, L.VALOR,"
           " CPF.VALOR_ANULADO AS ANULADO,"
           " COALESCE(L.VALOR, 0) - COALESCE(CPF.VALOR_ANULADO, 0) AS VALOR_DISPONIVEL,"
           " L.TCE_CODIGO, EF.DRGRP_CODIGO, EF.DRESP_CODIGO, EF.DESTREC_CODIGO, L.ID_PAGAMENTO,"
           " L.ID, FR.DESCRICAO, TDF.DESCRICAO AS DESC_DESDOBRAMENTO, TFS.DRESP_DESCRICAO,"
           " TFS.DESTREC_DESCRICAO, CP.ID_LVRDIARIO, L.NUM_DAM"
           " FROM CON_PAGAMENTO_FONTE L"
           " JOIN CON_PAGAMENTO CP ON (L.ID_PAGAMENTO = CP.ID)"
           " JOIN CON_EMPENHO_FONTE EF ON (EF.ID = (SELECT FIRST 1 E2.ID"
           " FROM CON_EMPENHO_FONTE E2 WHERE E2.ID_EMPENHO = CP.ID_EMPENHO"
           " ORDER BY IIF(E2.IDUSO = L.IDUSO AND E2.FONTE = L.FONTE"
           " AND E2.DESDOBRAMENTO = L.DESDOBRAMENTO, 0, 1), E2.ID))" +
           Descriptions(false) +
           " LEFT JOIN (SELECT D.ID_PAGAMENTO, SUM(D.VALOR_ANULADO) AS VALOR_ANULADO FROM ("
           "SELECT CPA.ID_PAGAMENTO, COALESCE(CPAF.ANULADO, 0) AS VALOR_ANULADO"
           " FROM CON_PAGAMENTO_ANUL CPA"
           " JOIN CON_PAGAMENTO_ANUL_FONTE CPAF ON (CPA.ID = CPAF.ID_PAGAMENTOANU)"
           " WHERE CPA.EXE_ANO = :PF_EXE AND CPA.ENT_CODIGO = :PF_ENT) D"
           " GROUP BY D.ID_PAGAMENTO) CPF ON (L.ID_PAGAMENTO = CPF.ID_PAGAMENTO)"
           " WHERE L.ENT_CODIGO = :PF_ENT AND L.EXE_ANO = :PF_EXE";
}

// The number that identifies a financial row of a payment or annulment (cheque, else document
// number) or the SEQ of a withholding row; ACheque and ADocument name the columns that hold
// them.
std::string PaidNumber(const char* ACheque, const char* ADocument) {
    // A bank row with cheque 1234 is identified by 1234, one with cheque 0 and document '987' by
    // that document, and a withholding by its SEQ. NULLIF is needed because casting an empty text
    // to BIGINT raises an error; the summary later shows such a null as 0.
    return std::string(
               "CAST(NULLIF(FI_RETORNA_NUMERO(CASE WHEN F.TIPO = 'F' THEN"
               " IIF(COALESCE(") +
           ACheque + ", 0) = 0, " + ADocument + ", CAST(" + ACheque +
           " AS VARCHAR(50))) ELSE CAST(F.SEQ AS VARCHAR(50)) END), '') AS BIGINT) AS SEQ";
}

std::string PaidColumns(const char* ACheque, const char* ADocument, const char* ADocCodigo) {
    // Both halves of the summary's union take their leading columns from here, which keeps them
    // equal in number and order. The text ends in a comma, so the caller must continue with its
    // amounts, and it relies on the aliases F, C and P1. Account 0 or null is shown as cash, and
    // withholdings get null cheque and document columns.
    return std::string(
               " F.COC_CODIGO, CAST(IIF(COALESCE(F.COC_CODIGO, 0) = 0, 'Caixa', C.COC_DESCRICAO)"
               " AS VARCHAR(150)) AS COC_DESCRICAO, F.TIPO, F.COD_REDUZIDO, F.TCE_CODIGO, ") +
           PaidNumber(ACheque, ADocument) + ", IIF(F.TIPO = 'F', " + ADocCodigo +
           ", NULL) AS DOC_CODIGO, IIF(F.TIPO = 'F' AND COALESCE(" + ACheque + ", 0) <> 0, " +
           ACheque + ", NULL) AS CCL_NUMERO_CHEQUE, IIF(F.TIPO = 'F' AND COALESCE(" + ADocument +
           ", '') NOT IN ('', '0'), " + ADocument +
           ", NULL) AS CCL_NUMERO_DOC, P1.ID_EMPENHO, P1.PAG_NUMERO, P1.EMP_N_EMPENHO,"
           " P1.EXE_ANO, P1.ENT_CODIGO, P1.LIQ_NUMERO, P1.ID AS ID_PAGAMENTO,";
}

// Per paying account, cheque or document, or withholding of a payment: what was paid, what was
// annulled and what is left.
std::string FinancialSummary() {
    // For a bank row the amount is that of the account entry, not of the source row. If sources of
    // 500 and 300 were paid from one account by one entry of 800, both rows join that entry and
    // give the same line of 800; DISTINCT keeps one, without it 1600 would show. Withholdings stay
    // apart by their SEQ.
    const std::string paid =
        "SELECT DISTINCT" +
        PaidColumns("CC.CCL_NUMERO_CHEQUE", "CC.CCL_NUMERO_DOC", "CC.DOC_CODIGO") +
        " CAST(IIF(F.TIPO = 'F', COALESCE(CC.CCL_VALOR, 0), F.VALOR) AS NUMERIC(18, 2)) AS VALOR,"
        " CAST(0 AS NUMERIC(18, 2)) AS ANULADO,"
        " CAST(IIF(F.TIPO = 'F', COALESCE(CC.CCL_VALOR, 0), F.VALOR) AS NUMERIC(18, 2))"
        " AS DISPONIVEL"
        " FROM CON_PAGAMENTO_FONTE F"
        " JOIN CON_PAGAMENTO P1 ON (F.ID_PAGAMENTO = P1.ID)"
        " LEFT JOIN CON_CC_LANCAMENTOS CC ON (CC.ENT_CODIGO = P1.ENT_CODIGO"
        " AND CC.EXE_ANO = P1.EXE_ANO AND P1.LVR_RAZAO_FINANCEIRO = CC.LVR_LANC_RAZAO"
        " AND F.COC_CODIGO = CC.COC_CODIGO)"
        " LEFT JOIN CON_CONTA_CORRENTE C ON (C.COC_CODIGO = F.COC_CODIGO"
        " AND C.ENT_CODIGO = F.ENT_CODIGO)"
        " WHERE F.EXE_ANO = :PF_EXE AND F.ENT_CODIGO = :PF_ENT";
    // Every annulment row counts, two equal ones too.
    const std::string annulled =
        "SELECT" + PaidColumns("F.CCL_NUMERO_CHEQUE", "F.CCL_NUMERO_DOC", "F.DOC_CODIGO") +
        " CAST(0 AS NUMERIC(18, 2)) AS VALOR,"
        " CAST(COALESCE(F.ANULADO, 0) AS NUMERIC(18, 2)) AS ANULADO,"
        " CAST(-COALESCE(F.ANULADO, 0) AS NUMERIC(18, 2)) AS DISPONIVEL"
        " FROM CON_PAGAMENTO_ANUL_FONTE F"
        " JOIN CON_PAGAMENTO_ANUL PA ON (F.ID_PAGAMENTOANU = PA.ID)"
        " JOIN CON_PAGAMENTO P1 ON (P1.ID = PA.ID_PAGAMENTO)"
        " LEFT JOIN CON_CONTA_CORRENTE C ON (C.COC_CODIGO = F.COC_CODIGO"
        " AND C.ENT_CODIGO = F.ENT_CODIGO)"
        " WHERE F.EXE_ANO = :PF_EXE AND F.ENT_CODIGO = :PF_ENT";
    // Holds every selected column that is not a sum, as GROUP BY requires; a column added to the
    // select below has to be added here too.
    const char* grouped =
        "A.COC_CODIGO, A.COC_DESCRICAO, A.TIPO, A.COD_REDUZIDO, A.TCE_CODIGO, A.SEQ, A.DOC_CODIGO,"
        " A.CCL_NUMERO_CHEQUE, A.CCL_NUMERO_DOC, A.ID_PAGAMENTO, A.PAG_NUMERO, A.EMP_N_EMPENHO,"
        " A.EXE_ANO, A.ENT_CODIGO, A.LIQ_NUMERO, EF.IDUSO, EF.FONTE, EF.DESDOBRAMENTO,"
        " EF.DRGRP_CODIGO, EF.DRESP_CODIGO, EF.DESTREC_CODIGO, FR.DESCRICAO, TDF.DESCRICAO,"
        " TFS.DRESP_DESCRICAO, TFS.DESTREC_DESCRICAO";
    // A payment and its annulment meet in one group when account, document and numbers agree: 800
    // paid and 300 annulled give VALOR 800, ANULADO 300 and VALOR_DISPONIVEL 500. A group has no
    // stored row of its own, so ID repeats the identifying number.
    return "SELECT A.COC_CODIGO, A.COC_DESCRICAO, A.TIPO, A.COD_REDUZIDO, A.TCE_CODIGO,"
           " COALESCE(A.SEQ, 0) AS SEQ, A.DOC_CODIGO, A.CCL_NUMERO_CHEQUE, A.CCL_NUMERO_DOC,"
           " A.ID_PAGAMENTO, A.PAG_NUMERO, A.EMP_N_EMPENHO, A.EXE_ANO, A.ENT_CODIGO,"
           " A.LIQ_NUMERO, EF.IDUSO, EF.FONTE, EF.DESDOBRAMENTO, EF.DRGRP_CODIGO,"
           " EF.DRESP_CODIGO, EF.DESTREC_CODIGO, FR.DESCRICAO,"
           " TDF.DESCRICAO AS DESC_DESDOBRAMENTO, TFS.DRESP_DESCRICAO, TFS.DESTREC_DESCRICAO,"
           " COALESCE(A.SEQ, 0) AS ID, SUM(A.VALOR) AS VALOR, SUM(A.ANULADO) AS ANULADO,"
           " SUM(A.DISPONIVEL) AS VALOR_DISPONIVEL FROM (" +
           paid + " UNION ALL " + annulled +
           // The commitment's first source, as the source rows show it: a commitment of
           // several sources does not repeat its payments.
           ") A JOIN CON_EMPENHO_FONTE EF ON (EF.ID = (SELECT FIRST 1 X.ID FROM CON_EMPENHO_FONTE X"
           " WHERE X.ID_EMPENHO = A.ID_EMPENHO ORDER BY X.ID))" + Descriptions(true) +
           " GROUP BY " + grouped;
}

}  // namespace ConPagamentoFonteDAODetail

std::shared_ptr<TConPagamentoFontesList> TConPagamentoFonteDAO::getConpagamentoFonte(
    TRequestRef Req) {
    return getConpagamentoFonte(Req, RequestQuery(Req));
}

std::shared_ptr<TConPagamentoFontesList> TConPagamentoFonteDAO::getConpagamentoFonte(
    TRequestRef Req, const TQueryDict& AFilter) {
    using namespace ConPagamentoFonteDAODetail;
    // Without a view the path is empty, which gives the stored rows, paged.
    const std::string path = Req.View() != nullptr ? Req.View()->Path() : std::string();
    const bool summary = path.find("listfinanceiropagamentoanular") != std::string::npos;
    // The detail needs all rows of its payment, so it is the one path read without pages.
    const bool paged = path.find("/detalhe") == std::string::npos;
    return TEmpRecords::List<TConPagamentoFonte>(
        Req, AFilter, FConnection, summary ? FinancialSummary() : SourceRows(),
        kConPagamentoFontesMember, TChildRows::Scope(FTable, Req), {}, paged);
}

TConPagamentoFonte& TConPagamentoFonteDAO::AppendEditRecord(TConPagamentoFonte& AConPagamentoFonte,
                                                            TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConPagamentoFonteDAODetail;
    TConPagamentoFonte& m = AConPagamentoFonte;
    // Refused before the model is touched. From here on, whatever is not tpPut is treated as a new
    // row.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpNone)
        throw std::invalid_argument("Informe se a fonte do pagamento é incluída ou alterada.");
    // Comes before Prepare, which takes the values to write from the model; classified afterwards,
    // the row would be stored with the old classification.
    m.ClassifyPayingSource();
    TEmpRecords::TWrite write = Prepare(m, 0);
    // A change keeps the SEQ the model brings, as SEQ is one of the matching columns, and leaves
    // before any numbering.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut) {
        TPaymentSide::TakeReturned(m, Run(write, FTable.Matching, "ID, SEQ"));
        return m;
    }
    // The next sequence among the rows of the payment: every save that writes a payment's
    // source rows holds the payment (a change) or has just inserted it, so no other save
    // numbers them meanwhile.
    const std::string scope = Equals("LIQ_NUMERO", TEmpRecords::IntOf(m.Fliq_numero)) + " AND " +
                              Equals("PAG_NUMERO", TEmpRecords::IntOf(m.Fpag_numero)) + " AND " +
                              Equals("EXE_ANO", TEmpRecords::IntOf(m.Fexe_ano)) + " AND " +
                              Equals("EMP_N_EMPENHO", TEmpRecords::IntOf(m.Femp_n_empenho)) +
                              " AND " + Equals("ENT_CODIGO", TEmpRecords::IntOf(m.Fent_codigo)) +
                              " AND " + Equals("ID_PAGAMENTO", TEmpRecords::IntOf(m.Fid_pagamento));
    // The scope is the whole key of the payment, so each payment counts its own rows: one that
    // holds SEQ 1 and 2 gets 3, whatever other payments hold.
    TNumbering::InsertWithNextNumberInHeldScope(
        FConnection, FTable.Name, "SEQ",
        [&](int ANumber) {
            // Only the number is replaced in the prepared write. The empty matching list makes
            // this an insert that matches no stored row, and the returned SEQ is what the model
            // keeps.
            write.Set("SEQ", TFieldValue(ANumber));
            TPaymentSide::TakeReturned(m, Run(write, "", "ID, SEQ"));
        },
        scope);
    return m;
}
