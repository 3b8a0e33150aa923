#include "domain/restos/ConLiquidacaoRestosFonteDAO.hpp"

#include <cstdio>
#include <string>

#include "domain/liquidation/ConLiquidacaoPrint.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConLiquidacaoRestosFonteDAODetail {

constexpr const char* kTable = "CON_LIQUIDACAO_RESTOS_FONTE";

bool Paged(TRequestRef Req) {
    return Req.View() != nullptr && Req.View()->Path().find("/detalhe") == std::string::npos;
}

}  // namespace ConLiquidacaoRestosFonteDAODetail

std::shared_ptr<TConLiquidacaoRestosFontesList>
TConLiquidacaoRestosFonteDAO::getConLiquidacaoRestosFontes(TRequestRef Req) {
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("LRF_ENT", dados.entidade);
    scope.Set("LRF_EXE", dados.exercicio);
    const std::string inner =
        "SELECT L.LIQ_NUMERO, L.EMP_N_EMPENHO, L.ENT_CODIGO, L.EXE_ANO, L.EMP_ANO, L.IDUSO,"
        " L.FONTE, L.DESDOBRAMENTO, L.VALOR, L.ANULADO, L.DRGRP_CODIGO, L.DRESP_CODIGO,"
        " L.DESTREC_CODIGO, L.ID_LIQUIDACAO, L.ID, TF.DESCRICAO, TF.DESC_DESDOBRAMENTO,"
        " TFS.DRESP_DESCRICAO, TFS.DESTREC_DESCRICAO"
        " FROM CON_LIQUIDACAO_RESTOS_FONTE L"
        " LEFT JOIN TBO_FONTERECURSOS TF ON (L.EXE_ANO = TF.EXE_ANO AND L.IDUSO = TF.IDUSO"
        " AND L.FONTE = TF.COD_FONTE AND L.DESDOBRAMENTO = TF.COD_DESDOBRAMENTO)"
        " LEFT JOIN TBO_FONTERECURSOS_STN TFS ON (L.EXE_ANO = TFS.EXE_ANO"
        " AND L.DRGRP_CODIGO = TFS.DRGRP_CODIGO AND L.DRESP_CODIGO = TFS.DRESP_CODIGO"
        " AND L.DESTREC_CODIGO = TFS.DESTREC_CODIGO"
        " AND L.IDUSO || L.FONTE = TFS.FONTE_RECURSOS"
        " AND L.DESDOBRAMENTO = TFS.DESDOBRAMENTO_FONTE)"
        " WHERE L.EXE_ANO = :LRF_EXE AND L.ENT_CODIGO = :LRF_ENT";
    return TEmpRecords::List<TConLiquidacaoRestosFonte>(
        Req, FConnection, inner, kConLiquidacaoRestosFontesMember, std::move(scope), {},
        ConLiquidacaoRestosFonteDAODetail::Paged(Req));
}

TConLiquidacaoRestosFonte& TConLiquidacaoRestosFonteDAO::AppendEditRecord(
    TConLiquidacaoRestosFonte& AConLiquidacaoRestosFonte, TTipoAcaoGravar) {
    TConLiquidacaoRestosFonte& m = AConLiquidacaoRestosFonte;
    // From 2023 on the national classification is the source itself.
    if (m.Fexe_ano != kNullInt && m.Fexe_ano > 2022) {
        m.Fdrgrp_codigo = m.Fiduso;
        m.Fdresp_codigo = m.Ffonte;
        char detail[32];
        std::snprintf(detail, sizeof detail, "%.7d",
                      m.Fdesdobramento == kNullInt ? 0 : m.Fdesdobramento);
        m.Fdestrec_codigo = detail;
    }
    const TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConLiquidacaoRestosFonte::Columns(), true, 0);
    auto returned = TEmpRecords::Run(FConnection, ConLiquidacaoRestosFonteDAODetail::kTable, write,
                                     "LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO,"
                                     " IDUSO, FONTE, DESDOBRAMENTO",
                                     "ID");
    if (!returned->DataSet().IsEmpty()) {
        returned->DataSet().First();
        m.Fid = TEmpRecords::IntOf(returned->DataSet().ValueByName("ID"));
    }
    return m;
}

bool TConLiquidacaoRestosFonteDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConLiquidacaoRestosFonteDAODetail::kTable,
                                    "ID_LIQUIDACAO", Aid);
}

TEmpRecords::TQuery TConLiquidacaoRestosFonteDAO::getFonteNotaLiquidacaoReport(
    const TReportParams& Aparams, TClientDataSet& ARow) {
    return TConLiquidacaoPrintDAO(FConnection).getFonteRestosNotaLiquidacaoReport(Aparams, ARow);
}
