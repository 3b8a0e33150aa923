/*
 * Describes the funding-source rows of the annulments to the shared child-row code and supplies
 * the statement for the printed note. The table constant carries the list query, its parameter
 * names and the keys of a write or a master delete, while Columns tells how each field is stored.
 * TConEmpenhoRestosAnulacaoFonDAO takes both, so its writes depend on Matching and Columns
 * agreeing on column names.
 */
#include "domain/restos/ConEmpenhoRestosAnulacaoFonDAO.hpp"

#include "domain/document_flow/SourceNote.hpp"
#include "server/core/ReportParams.hpp"

// Both joins are LEFT and keep the state test in their ON clause: a row whose source has no name
// for that state is still listed, with null descriptions, whereas the same test in WHERE would
// drop it. The second join compares use and source run together, so use 1 with source 500 looks
// for '1500'. Matching leaves out DESTREC_CODIGO, so two rows that differ only there are one row
// to a write.
const TChildRows::TTable kConEmpenhoRestosAnulacaoFonRows{
    .Name = "CON_EMPENHO_RESTOS_ANULACAO_FON",
    .Member = kConEmpenhoRestosAnulacaoFonArrayMember,
    .List =
        "SELECT DISTINCT EAF.ANU_CODIGO, EAF.EMP_N_EMPENHO, EAF.ENT_CODIGO, EAF.EMP_ANO, "
        "EAF.EXE_ANO,"
        " EAF.FONTE, EAF.DESDOBRAMENTO, EAF.VALOR_ANULACAO, EAF.IDUSO, EAF.DRGRP_CODIGO,"
        " EAF.DRESP_CODIGO, EAF.DESTREC_CODIGO, EAF.ID_EMPENHOANUL, EAF.ID, TF.DESCRICAO,"
        " TF.DESC_DESDOBRAMENTO, TFS.DRESP_DESCRICAO, TFS.DESTREC_DESCRICAO, EAF.VALOR_ANULNPROC,"
        " EAF.VALOR_ANULPROC"
        " FROM CON_EMPENHO_RESTOS_ANULACAO_FON EAF"
        " LEFT JOIN TBO_FONTERECURSOS TF ON (EAF.EXE_ANO = TF.EXE_ANO AND EAF.IDUSO = TF.IDUSO"
        " AND EAF.FONTE = TF.COD_FONTE AND EAF.DESDOBRAMENTO = TF.COD_DESDOBRAMENTO"
        " AND TF.VERSAO_ESTADO = :PF_UF)"
        " LEFT JOIN TBO_FONTERECURSOS_STN TFS ON (EAF.EXE_ANO = TFS.EXE_ANO"
        " AND EAF.DRGRP_CODIGO = TFS.DRGRP_CODIGO AND EAF.DRESP_CODIGO = TFS.DRESP_CODIGO"
        " AND EAF.DESTREC_CODIGO = TFS.DESTREC_CODIGO AND EAF.IDUSO || EAF.FONTE = "
        "TFS.FONTE_RECURSOS"
        " AND EAF.DESDOBRAMENTO = TFS.DESDOBRAMENTO_FONTE AND TFS.VERSAO_ESTADO = :PF_UF)"
        " WHERE EAF.EXE_ANO = :PF_EXE AND EAF.ENT_CODIGO = :PF_ENT",
    .Entity = "PF_ENT",
    .Exercise = "PF_EXE",
    .State = "PF_UF",
    .Order = " ORDER BY ID",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .Matching = "ANU_CODIGO, ENT_CODIGO, EXE_ANO, EMP_ANO, IDUSO, FONTE, DESDOBRAMENTO",
    .ByMaster = "ID_EMPENHOANUL"};

const std::vector<TEmpColumn>& TConEmpenhoRestosAnulacaoFon::Columns() {
    using T = TConEmpenhoRestosAnulacaoFon;
    using W = TEmpWrite;
    // Only destrec_codigo is text among the codes and goes through Text; the three values go
    // through Amount.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fanu_codigo, "anu_codigo", W::AsIs),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
        EmpField(&T::Femp_ano, "emp_ano", W::AsIs),
        EmpField(&T::Fiduso, "iduso", W::AsIs),
        EmpField(&T::Ffonte, "fonte", W::AsIs),
        EmpField(&T::Fdesdobramento, "desdobramento", W::AsIs),
        EmpField(&T::Fvalor_anulacao, "valor_anulacao", W::Amount),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", W::AsIs),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", W::AsIs),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", W::Text),
        EmpField(&T::Fid_empenhoanul, "id_empenhoanul", W::AsIs),
        EmpField(&T::Fvalor_anulproc, "valor_anulproc", W::Amount),
        EmpField(&T::Fvalor_anulnproc, "valor_anulnproc", W::Amount),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fdresp_descricao, "dresp_descricao", W::ReadOnly),
        EmpField(&T::Fdescricao, "descricao", W::ReadOnly),
        EmpField(&T::Fdesc_desdobramento, "desc_desdobramento", W::ReadOnly),
        EmpField(&T::Fdestrec_descricao, "destrec_descricao", W::ReadOnly)};
    return columns;
}

TEmpRecords::TQuery TConEmpenhoRestosAnulacaoFonDAO::getFonteNotaEmpenhoAnulReport(
    TReportParams& Aparams, TClientDataSet& ARow) {
    // No condition names the annulment, so annulments of 100 and 50 on one source give 150 on the
    // note of each. EMP and ANO are taken from the master's current row, by the column names
    // paired with them here.
    return TSourceNote::Query(Aparams, ARow, "SUM(F.VALOR_ANULACAO)",
                              "CON_EMPENHO_RESTOS_ANULACAO_FON",
                              "F.EMP_N_EMPENHO = :EMP AND F.EMP_ANO = :ANO AND F.EXE_ANO = :EXE"
                              " AND F.ENT_CODIGO = :ENT",
                              {{"EMP", "EMP_N_EMPENHO"}, {"ANO", "EMP_ANO"}});
}
