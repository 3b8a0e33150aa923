/*
 * Supplies what the generic child-row DAO needs to handle the funding sources: the list query with
 * its keys, the columns of the write, and the statement behind the sources of the printed note.
 * Listing, saving and deleting run in the base class, driven by the table constant, so changing a
 * key or a join here changes those operations without touching a method.
 */
#include "domain/restos/ConEmpenhoRestosFonteDAO.hpp"

#include "domain/document_flow/SourceNote.hpp"
#include "server/core/ReportParams.hpp"

// Both name joins are outer and test the state inside ON; moved to WHERE, that test would drop
// sources that have no description. EF.ID is among the selected columns, so DISTINCT removes only
// repeats produced by the joins and never merges two stored sources. The national join compares
// use and source as one text: use 1 and source 500 are looked up as "1500".
const TChildRows::TTable kConEmpenhoRestosFonteRows{
    .Name = "CON_EMPENHO_RESTOS_FONTE",
    .Member = kConEmpenhoRestosFontesMember,
    .List =
        "SELECT DISTINCT EF.EMP_N_EMPENHO, EF.EMP_ANO, EF.EXE_ANO, EF.ENT_CODIGO, EF.IDUSO, "
        "EF.FONTE,"
        " EF.DESDOBRAMENTO, EF.PROCESSADO, EF.VALOR, EF.ANULADO, EF.LIQUIDADO, EF.PAGO,"
        " EF.DRGRP_CODIGO, EF.DRESP_CODIGO, EF.DESTREC_CODIGO, EF.ID_EMPENHO, EF.ID,"
        " TF.DESCRICAO, TF.DESC_DESDOBRAMENTO, TFS.DRESP_DESCRICAO, TFS.DESTREC_DESCRICAO"
        " FROM CON_EMPENHO_RESTOS_FONTE EF"
        " LEFT JOIN TBO_FONTERECURSOS TF ON (EF.EXE_ANO = TF.EXE_ANO AND EF.IDUSO = TF.IDUSO"
        " AND EF.FONTE = TF.COD_FONTE AND EF.DESDOBRAMENTO = TF.COD_DESDOBRAMENTO"
        " AND TF.VERSAO_ESTADO = :PF_UF)"
        " LEFT JOIN TBO_FONTERECURSOS_STN TFS ON (EF.EXE_ANO = TFS.EXE_ANO"
        " AND EF.DRGRP_CODIGO = TFS.DRGRP_CODIGO AND EF.DRESP_CODIGO = TFS.DRESP_CODIGO"
        " AND EF.DESTREC_CODIGO = TFS.DESDOBRAMENTO_FONTE"
        " AND EF.IDUSO || EF.FONTE = TFS.FONTE_RECURSOS"
        " AND EF.DESDOBRAMENTO = TFS.DESDOBRAMENTO_FONTE AND TFS.VERSAO_ESTADO = :PF_UF)"
        " WHERE EF.ENT_CODIGO = :PF_ENT AND EF.EXE_ANO = :PF_EXE",
    .Entity = "PF_ENT",
    .Exercise = "PF_EXE",
    .State = "PF_UF",
    .Order = " ORDER BY ID",
    .Paging = TChildRows::TPaging::Never,
    .Matching = "EMP_N_EMPENHO, EXE_ANO, EMP_ANO, ENT_CODIGO, FONTE, DESDOBRAMENTO, IDUSO",
    .ByMaster = "ID_EMPENHO"};

// The first group holds the columns of the source table itself, and EmpJoin appends the
// description columns to it. ID is ReadOnly, so a write finds its row by the Matching columns
// above and not by the id.
const std::vector<TEmpColumn>& TConEmpenhoRestosFonte::Columns() {
    using T = TConEmpenhoRestosFonte;
    using W = TEmpWrite;
    // In the order of the upsert's columns; the key and descriptions are read only.
    static const std::vector<TEmpColumn> columns = EmpJoin(
        {{EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
          EmpField(&T::Fexe_ano, "exe_ano", W::AsIs), EmpField(&T::Femp_ano, "emp_ano", W::AsIs),
          EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs), EmpField(&T::Fiduso, "iduso", W::AsIs),
          EmpField(&T::Ffonte, "fonte", W::AsIs),
          EmpField(&T::Fdesdobramento, "desdobramento", W::AsIs),
          EmpField(&T::Fvalor, "valor", W::Amount),
          EmpField(&T::Fprocessado, "processado", W::Amount),
          EmpField(&T::Fanulado, "anulado", W::Amount),
          EmpField(&T::Fliquidado, "liquidado", W::Amount), EmpField(&T::Fpago, "pago", W::Amount),
          EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", W::NullBelow1),
          EmpField(&T::Fdresp_codigo, "dresp_codigo", W::NullBelow1),
          EmpField(&T::Fdestrec_codigo, "destrec_codigo", W::Text),
          EmpField(&T::Fid_empenho, "id_empenho", W::AsIs), EmpField(&T::Fid, "id", W::ReadOnly)},
         DescriptionColumns("fonteDescricao")});
    return columns;
}

TEmpRecords::TQuery TConEmpenhoRestosFonteDAO::getFonteNotaRestosEmpenhoReport(
    TReportParams& Aparams, TClientDataSet& ARow) {
    // Each amount has its own COALESCE because a null in either would make the sum of the pair
    // null, and SUM would skip the row: 100 with a null processed amount must count as 100. The
    // pairs bind :EMP and :ANO from the master row's EMP_NUMERO and EMP_ANO. The year is part of
    // the condition because commitments of different years can share a number within one exercise.
    return TSourceNote::Query(Aparams, ARow,
                              "SUM(COALESCE(F.VALOR, 0) + COALESCE(F.PROCESSADO, 0))",
                              "CON_EMPENHO_RESTOS_FONTE",
                              "F.EMP_N_EMPENHO = :EMP AND F.ENT_CODIGO = :ENT AND F.EXE_ANO = :EXE"
                              " AND F.EMP_ANO = :ANO",
                              {{"EMP", "EMP_NUMERO"}, {"ANO", "EMP_ANO"}});
}
