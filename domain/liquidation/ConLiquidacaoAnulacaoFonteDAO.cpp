/*
 * Lists, writes and removes the funding sources of liquidation annulments, on the caller's
 * connection. The list adds the descriptions that hold for the source's year and the state in use;
 * the write fills in the national classification before storing and brings back the row's ID.
 * Removal works on a whole annulment, not on one source.
 */
#include "domain/liquidation/ConLiquidacaoAnulacaoFonteDAO.hpp"

#include <cstdio>

#include "framework/ClientData.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"

namespace ConLiquidacaoAnulacaoFonteDAODetail {

constexpr const char* kTable = "CON_LIQUIDACAO_ANULACAO_FONTE";

// Without an underlying request, or on a "/detalhe" path, the whole list is returned.
bool Paged(TRequestRef Req) {
    return Req.View() != nullptr && Req.View()->Path().find("/detalhe") == std::string::npos;
}

}  // namespace ConLiquidacaoAnulacaoFonteDAODetail

std::shared_ptr<TConLiquidacaoAnulacaoFontesList>
TConLiquidacaoAnulacaoFonteDAO::getConLiquidacaoAnulacaoFontes(TRequestRef Req) {
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("LAF_ENT", dados.entidade);
    scope.Set("LAF_EXE", dados.exercicio);
    scope.Set("LAF_UF", TLibFunctions::getVersaoEstado());
    // The three joins are inner ones: a source whose code lacks a description for its exercise and
    // state drops out of the list. The last join needs IDUSO and FONTE glued together, as its
    // table keeps them in one column.
    const std::string inner =
        "SELECT L.LANU_CODIGO, L.LIQ_NUMERO, L.EMP_N_EMPENHO, L.ENT_CODIGO, L.EXE_ANO, L.IDUSO,"
        " L.FONTE, L.DESDOBRAMENTO, L.VALOR_ANULACAO, L.DRGRP_CODIGO, L.DRESP_CODIGO,"
        " L.DESTREC_CODIGO, L.ID_LIQUIDACAOANUL, L.ID, FR.DESCRICAO,"
        " TDF.DESCRICAO AS DESC_DESDOBRAMENTO, TFS.DRESP_DESCRICAO, TFS.DESTREC_DESCRICAO"
        " FROM CON_LIQUIDACAO_ANULACAO_FONTE L"
        " JOIN TBO_FONTE_RECURSOS FR ON (L.FONTE = FR.CODIGO AND L.EXE_ANO = FR.EXE_ANO"
        " AND FR.VERSAO_ESTADO = :LAF_UF)"
        " JOIN TBO_DESDOBRAMENTO_FONTE TDF ON (L.DESDOBRAMENTO = TDF.CODIGO"
        " AND L.EXE_ANO = TDF.EXE_ANO AND TDF.VERSAO_ESTADO = :LAF_UF)"
        " JOIN TBO_FONTERECURSOS_STN TFS ON (L.EXE_ANO = TFS.EXE_ANO"
        " AND L.DRGRP_CODIGO = TFS.DRGRP_CODIGO AND L.DRESP_CODIGO = TFS.DRESP_CODIGO"
        " AND L.IDUSO || L.FONTE = TFS.FONTE_RECURSOS"
        " AND L.DESDOBRAMENTO = TFS.DESDOBRAMENTO_FONTE AND TFS.VERSAO_ESTADO = :LAF_UF)"
        " WHERE L.EXE_ANO = :LAF_EXE AND L.ENT_CODIGO = :LAF_ENT";
    return TEmpRecords::List<TConLiquidacaoAnulacaoFonte>(
        Req, FConnection, inner, kConLiquidacaoAnulacaoFontesMember, std::move(scope), {},
        ConLiquidacaoAnulacaoFonteDAODetail::Paged(Req));
}

// The action is not looked at, so an insert and a change take the same path. The record passed in
// is altered and returned.
TConLiquidacaoAnulacaoFonte& TConLiquidacaoAnulacaoFonteDAO::AppendEditRecord(
    TConLiquidacaoAnulacaoFonte& AConLiquidacaoAnulacaoFonte, TTipoAcaoGravar, TRequestContent&) {
    TConLiquidacaoAnulacaoFonte& m = AConLiquidacaoAnulacaoFonte;
    // From 2023 on the national classification is the source itself.
    if (m.Fexe_ano != kNullInt && m.Fexe_ano > 2022) {
        // These replace whatever the caller sent: a 2023 record takes them from its own source
        // codes, while a 2022 one or one without a year keeps its values.
        m.Fdrgrp_codigo = m.Fiduso;
        m.Fdresp_codigo = m.Ffonte;
        char detail[32];
        // Padded with zeros to seven digits: 123 becomes "0000123", and a null detail "0000000".
        std::snprintf(detail, sizeof detail, "%.7d",
                      m.Fdesdobramento == kNullInt ? 0 : m.Fdesdobramento);
        m.Fdestrec_codigo = detail;
    }
    const TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConLiquidacaoAnulacaoFonte::Columns(), true, 0);
    auto returned = TEmpRecords::Run(FConnection, ConLiquidacaoAnulacaoFonteDAODetail::kTable,
                                     write,
                                     "LANU_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
                                     " IDUSO, FONTE, DESDOBRAMENTO",
                                     "ID");
    // If no row comes back, Fid keeps the value it had.
    if (!returned->DataSet().IsEmpty()) {
        returned->DataSet().First();
        m.Fid = TEmpRecords::IntOf(returned->DataSet().ValueByName("ID"));
    }
    return m;
}

bool TConLiquidacaoAnulacaoFonteDAO::DeleteRecordById(int Aid) {
    // Aid is the ID of the annulment, not of a source row, so all sources of that annulment go at
    // once.
    return TEmpRecords::DeleteWhere(FConnection, ConLiquidacaoAnulacaoFonteDAODetail::kTable,
                                    "ID_LIQUIDACAOANUL", Aid);
}
