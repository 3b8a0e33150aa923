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
        m.Fid = TRestosRecords::RowInt(*row, "ID");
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
