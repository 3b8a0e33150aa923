#include "domain/liquidation/ConLiquidacaoFonteDAO.hpp"

#include <cstdio>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/ClientData.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConLiquidacaoFonteDAODetail {

constexpr const char* kTable = "CON_LIQUIDACAO_FONTE";

bool Unpaged(TRequestRef Req) {
    return Req.View() != nullptr && Req.View()->Path().find("/detalhe") != std::string::npos;
}

}  // namespace ConLiquidacaoFonteDAODetail

std::shared_ptr<TConLiquidacaoFontesList> TConLiquidacaoFonteDAO::getConLiquidacaoFontes(
    TRequestRef Req) {
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("LF_ENT", dados.entidade);
    scope.Set("LF_EXE", dados.exercicio);
    scope.Set("LF_UF", TLibFunctions::getVersaoEstado());
    const std::string inner =
        "SELECT DISTINCT L.LIQ_NUMERO, L.EMP_N_EMPENHO, L.ENT_CODIGO, L.EXE_ANO, L.IDUSO, L.FONTE,"
        " L.DESDOBRAMENTO, L.VALOR, L.ANULADO, L.PAGO, L.DRGRP_CODIGO, L.DRESP_CODIGO,"
        " L.DESTREC_CODIGO, L.ID_LIQUIDACAO, L.ID, FR.DESCRICAO,"
        " TDF.DESCRICAO AS DESC_DESDOBRAMENTO, TFS.DRESP_DESCRICAO, TFS.DESTREC_DESCRICAO"
        " FROM CON_LIQUIDACAO_FONTE L"
        " JOIN TBO_FONTE_RECURSOS FR ON (L.FONTE = FR.CODIGO AND L.EXE_ANO = FR.EXE_ANO"
        " AND FR.VERSAO_ESTADO = :LF_UF)"
        " JOIN TBO_DESDOBRAMENTO_FONTE TDF ON (L.DESDOBRAMENTO = TDF.CODIGO"
        " AND L.EXE_ANO = TDF.EXE_ANO AND TDF.VERSAO_ESTADO = :LF_UF)"
        " LEFT JOIN TBO_FONTERECURSOS_STN TFS ON (L.EXE_ANO = TFS.EXE_ANO"
        " AND L.DRGRP_CODIGO = TFS.DRGRP_CODIGO AND L.DRESP_CODIGO = TFS.DRESP_CODIGO"
        " AND L.IDUSO || L.FONTE = TFS.FONTE_RECURSOS"
        " AND L.DESDOBRAMENTO = TFS.DESDOBRAMENTO_FONTE AND TFS.VERSAO_ESTADO = :LF_UF)"
        " WHERE L.EXE_ANO = :LF_EXE AND L.ENT_CODIGO = :LF_ENT";
    return TEmpRecords::List<TConLiquidacaoFonte>(Req, FConnection, inner,
                                                  kConLiquidacaoFontesMember, std::move(scope), {},
                                                  !ConLiquidacaoFonteDAODetail::Unpaged(Req));
}

TConLiquidacaoFonte& TConLiquidacaoFonteDAO::AppendEditRecord(
    TConLiquidacaoFonte& AConLiquidacaoFonte, TTipoAcaoGravar) {
    using namespace ConLiquidacaoFonteDAODetail;
    TConLiquidacaoFonte& m = AConLiquidacaoFonte;
    // From 2023 on the national classification is the source itself.
    if (m.Fexe_ano != kNullInt && m.Fexe_ano > 2022) {
        m.Fdrgrp_codigo = m.Fiduso;
        m.Fdresp_codigo = m.Ffonte;
        char detail[32];
        std::snprintf(detail, sizeof detail, "%.7d",
                      m.Fdesdobramento == kNullInt ? 0 : m.Fdesdobramento);
        m.Fdestrec_codigo = detail;
    }
    // The balances start at 0.00 with the liquidation's first source row; later rows take the
    // table's defaults and stored rows keep theirs.
    TEmpRecords::TQuery sources;
    sources.Sql =
        "SELECT COALESCE(MAX(R.ID), 0) AS ID FROM CON_LIQUIDACAO_FONTE R"
        " WHERE R.LIQ_NUMERO = :LIQ AND R.EXE_ANO = :EXE AND R.EMP_N_EMPENHO = :EMP"
        " AND R.ENT_CODIGO = :ENT";
    sources.Values.Set("LIQ", TCreditorValues::Integer(m.Fliq_numero));
    sources.Values.Set("EXE", TCreditorValues::Integer(m.Fexe_ano));
    sources.Values.Set("EMP", TCreditorValues::Integer(m.Femp_n_empenho));
    sources.Values.Set("ENT", TCreditorValues::Integer(m.Fent_codigo));
    auto last = sources.Open(FConnection);
    bool insert = true;
    if (!last->DataSet().IsEmpty()) {
        last->DataSet().First();
        const int id = TEmpRecords::IntOf(last->DataSet().ValueByName("ID"));
        insert = id == kNullInt || id <= 0;
    }
    TEmpRecords::TWrite write = TEmpRecords::Prepare(m, TConLiquidacaoFonte::Columns(), insert, 0);
    if (insert) {
        write.Set("ANULADO", TFieldValue(0.0));
        write.Set("PAGO", TFieldValue(0.0));
    }
    auto returned = TEmpRecords::Run(
        FConnection, kTable, write,
        "LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO", "ID");
    if (!returned->DataSet().IsEmpty()) {
        returned->DataSet().First();
        m.Fid = TEmpRecords::IntOf(returned->DataSet().ValueByName("ID"));
    }
    return m;
}

bool TConLiquidacaoFonteDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConLiquidacaoFonteDAODetail::kTable, "ID", Aid);
}

bool TConLiquidacaoFonteDAO::DeleteRecordByIdLiquidacao(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConLiquidacaoFonteDAODetail::kTable,
                                    "ID_LIQUIDACAO", Aid);
}
