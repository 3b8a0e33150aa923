#include "domain/restos/ConLiquidacaoResAnulFonteDAO.hpp"

#include <cstdio>
#include <string>

#include "framework/ClientData.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConLiquidacaoResAnulFonteDAODetail {

constexpr const char* kTable = "CON_LIQUIDACAO_RES_ANUL_FONTE";

bool Paged(TRequestRef Req) {
    return Req.View() != nullptr && Req.View()->Path().find("/detalhe") == std::string::npos;
}

}  // namespace ConLiquidacaoResAnulFonteDAODetail

std::shared_ptr<TConLiquidacaoResAnulFontesList>
TConLiquidacaoResAnulFonteDAO::getConLiquidacaoResAnulFontes(TRequestRef Req) {
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("RAF_ENT", dados.entidade);
    scope.Set("RAF_EXE", dados.exercicio);
    scope.Set("RAF_UF", TLibFunctions::getVersaoEstado());
    // Left joins: a source whose names are missing from the registries is still listed.
    const std::string inner =
        "SELECT L.LANU_CODIGO, L.LIQ_NUMERO, L.EMP_N_EMPENHO, L.ENT_CODIGO, L.EXE_ANO,"
        " L.EMP_ANO, L.IDUSO, L.FONTE, L.DESDOBRAMENTO, L.VALOR_ANULACAO, L.DRGRP_CODIGO,"
        " L.DRESP_CODIGO, L.DESTREC_CODIGO, L.ID_LIQUIDACAOANUL, L.ID, FR.DESCRICAO,"
        " TDF.DESCRICAO AS DESC_DESDOBRAMENTO, TFS.DRESP_DESCRICAO, TFS.DESTREC_DESCRICAO"
        " FROM CON_LIQUIDACAO_RES_ANUL_FONTE L"
        " LEFT JOIN TBO_FONTE_RECURSOS FR ON (L.FONTE = FR.CODIGO AND L.EXE_ANO = FR.EXE_ANO"
        " AND FR.VERSAO_ESTADO = :RAF_UF)"
        " LEFT JOIN TBO_DESDOBRAMENTO_FONTE TDF ON (L.DESDOBRAMENTO = TDF.CODIGO"
        " AND L.EXE_ANO = TDF.EXE_ANO AND TDF.VERSAO_ESTADO = :RAF_UF)"
        " LEFT JOIN TBO_FONTERECURSOS_STN TFS ON (L.EXE_ANO = TFS.EXE_ANO"
        " AND L.DRGRP_CODIGO = TFS.DRGRP_CODIGO AND L.DRESP_CODIGO = TFS.DRESP_CODIGO"
        " AND L.DESTREC_CODIGO = TFS.DESTREC_CODIGO"
        " AND L.IDUSO || L.FONTE = TFS.FONTE_RECURSOS"
        " AND L.DESDOBRAMENTO = TFS.DESDOBRAMENTO_FONTE AND TFS.VERSAO_ESTADO = :RAF_UF)"
        " WHERE L.EXE_ANO = :RAF_EXE AND L.ENT_CODIGO = :RAF_ENT";
    return TEmpRecords::List<TConLiquidacaoResAnulFonte>(
        Req, FConnection, inner, kConLiquidacaoResAnulFontesMember, std::move(scope), {},
        ConLiquidacaoResAnulFonteDAODetail::Paged(Req));
}

TConLiquidacaoResAnulFonte& TConLiquidacaoResAnulFonteDAO::AppendEditRecord(
    TConLiquidacaoResAnulFonte& AConLiquidacaoResAnulFonte, TTipoAcaoGravar) {
    TConLiquidacaoResAnulFonte& m = AConLiquidacaoResAnulFonte;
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
        TEmpRecords::Prepare(m, TConLiquidacaoResAnulFonte::Columns(), true, 0);
    auto returned = TEmpRecords::Run(FConnection, ConLiquidacaoResAnulFonteDAODetail::kTable, write,
                                     "LANU_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
                                     " EMP_ANO, IDUSO, FONTE, DESDOBRAMENTO",
                                     "ID");
    if (!returned->DataSet().IsEmpty()) {
        returned->DataSet().First();
        m.Fid = TEmpRecords::IntOf(returned->DataSet().ValueByName("ID"));
    }
    return m;
}

bool TConLiquidacaoResAnulFonteDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConLiquidacaoResAnulFonteDAODetail::kTable,
                                    "ID_LIQUIDACAOANUL", Aid);
}
