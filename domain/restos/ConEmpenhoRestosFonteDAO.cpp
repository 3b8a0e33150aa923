#include "domain/restos/ConEmpenhoRestosFonteDAO.hpp"

#include <cstdio>
#include <stdexcept>
#include <utility>

#include "domain/commitments/NoteHeaders.hpp"
#include "domain/restos/RestosRecords.hpp"
#include "framework/ClientData.hpp"
#include "server/core/ReportParams.hpp"

namespace ConEmpenhoRestosFonteDAODetail {

constexpr const char* kTable = "CON_EMPENHO_RESTOS_FONTE";
constexpr const char* kMatching =
    "EMP_N_EMPENHO, EXE_ANO, EMP_ANO, ENT_CODIGO, FONTE, DESDOBRAMENTO, IDUSO";

// The sources of :PF_ENT and :PF_EXE; :PF_UF is the installation's state.
constexpr const char* kBaseQuery =
    "SELECT DISTINCT EF.EMP_N_EMPENHO, EF.EMP_ANO, EF.EXE_ANO, EF.ENT_CODIGO, EF.IDUSO, EF.FONTE,"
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
    " WHERE EF.ENT_CODIGO = :PF_ENT AND EF.EXE_ANO = :PF_EXE";

constexpr const char* kOrder = " ORDER BY ID";

}  // namespace ConEmpenhoRestosFonteDAODetail

const std::vector<TEmpColumn>& TConEmpenhoRestosFonte::Columns() {
    using T = TConEmpenhoRestosFonte;
    using W = TEmpWrite;
    // In the order of the upsert's columns; the key and descriptions are read only.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Femp_ano, "emp_ano", "empAno", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fiduso, "iduso", "iduso", W::AsIs),
        EmpField(&T::Ffonte, "fonte", "fonte", W::AsIs),
        EmpField(&T::Fdesdobramento, "desdobramento", "desdobramento", W::AsIs),
        EmpField(&T::Fvalor, "valor", "valor", W::Amount),
        EmpField(&T::Fprocessado, "processado", "processado", W::Amount),
        EmpField(&T::Fanulado, "anulado", "anulado", W::Amount),
        EmpField(&T::Fliquidado, "liquidado", "liquidado", W::Amount),
        EmpField(&T::Fpago, "pago", "pago", W::Amount),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo", W::NullBelow1),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo", W::NullBelow1),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo", W::Text),
        EmpField(&T::Fid_empenho, "id_empenho", "idEmpenho", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fdescricao, "descricao", "fonteDescricao", W::ReadOnly),
        EmpField(&T::Fdesc_desdobramento, "desc_desdobramento", "descDesdobramento", W::ReadOnly),
        EmpField(&T::Fdresp_descricao, "dresp_descricao", "drespDescricao", W::ReadOnly),
        EmpField(&T::Fdestrec_descricao, "destrec_descricao", "destrecDescricao", W::ReadOnly)};
    return columns;
}

std::shared_ptr<TConEmpenhoRestosFontesList> TConEmpenhoRestosFonteDAO::getConEmpenhoFonte(
    TRequestRef Req) {
    using namespace ConEmpenhoRestosFonteDAODetail;
    return TEmpRecords::List<TConEmpenhoRestosFonte>(
        Req, FConnection, kBaseQuery, kConEmpenhoRestosFontesMember,
        TRestosRecords::Scope(Req, true), kOrder, false);
}

TConEmpenhoRestosFonte& TConEmpenhoRestosFonteDAO::AppendEditRecord(
    TConEmpenhoRestosFonte& AConEmpenhoRestosFonte, TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConEmpenhoRestosFonteDAODetail;
    TConEmpenhoRestosFonte& m = AConEmpenhoRestosFonte;
    // From 2023 on a source is classified by its use, source and breakdown.
    if (m.Fexe_ano != kNullInt && m.Fexe_ano > 2022) {
        m.Fdrgrp_codigo = m.Fiduso;
        m.Fdresp_codigo = m.Ffonte;
        char detail[16];
        std::snprintf(detail, sizeof detail, "%.7d",
                      m.Fdesdobramento == kNullInt ? 0 : m.Fdesdobramento);
        m.Fdestrec_codigo = detail;
    }
    const TEmpRecords::TWrite write = TEmpRecords::Prepare(
        m, TConEmpenhoRestosFonte::Columns(), ATipoAcaoGravar == TTipoAcaoGravar::tpPost, 0);
    const auto stored = TEmpRecords::Run(FConnection, kTable, write, kMatching, "ID");
    if (TClientDataSet* row = TRestosRecords::Returned(stored))
        m.Fid = TDocumentFlow::RowInt(*row, "ID");
    return m;
}

bool TConEmpenhoRestosFonteDAO::DeleteRecordByEmpenho(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConEmpenhoRestosFonteDAODetail::kTable,
                                    "ID_EMPENHO", Aid);
}

TEmpRecords::TQuery TConEmpenhoRestosFonteDAO::getFonteNotaRestosEmpenhoReport(
    TReportParams& Aparams, TClientDataSet& ARow) {
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TEmpRecords::TQuery query;
    query.Sql =
        "SELECT F.EMP_N_EMPENHO, F.EXE_ANO, F.ENT_CODIGO, F.IDUSO || F.FONTE AS FONTE,"
        " F.DESDOBRAMENTO, D.DESCRICAO,"
        " SUM(COALESCE(F.VALOR, 0) + COALESCE(F.PROCESSADO, 0)) AS VALOR"
        " FROM CON_EMPENHO_RESTOS_FONTE F"
        " JOIN TBO_DESDOBRAMENTO_FONTE D ON (F.DESDOBRAMENTO = D.CODIGO AND F.EXE_ANO = D.EXE_ANO"
        " AND D.VERSAO_ESTADO = :VERSAO)"
        " WHERE F.EMP_N_EMPENHO = :EMP AND F.ENT_CODIGO = :ENT AND F.EXE_ANO = :EXE"
        " AND F.EMP_ANO = :ANO"
        " GROUP BY 1, 2, 3, 4, 5, 6";
    query.Values.Set("VERSAO", TLibFunctions::getVersaoEstado());
    query.Values.Set("EMP", TEmpNote::RowInt(ARow, "EMP_NUMERO"));
    query.Values.Set("ENT", headers.Entidade);
    query.Values.Set("EXE", headers.Exercicio);
    query.Values.Set("ANO", TEmpNote::RowInt(ARow, "EMP_ANO"));
    return query;
}
