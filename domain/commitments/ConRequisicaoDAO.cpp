#include "domain/commitments/ConRequisicaoDAO.hpp"

#include <stdexcept>

#include "domain/commitments/NoteHeaders.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConRequisicaoDAODetail {

TLibFunctionsDatabase::TBoundValues Scope(TRequestRef Req, const char* APrefix) {
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set(std::string(APrefix) + "_ENT", dados.entidade);
    scope.Set(std::string(APrefix) + "_EXE", dados.exercicio);
    return scope;
}

void Execute(IConnection& AConnection, const std::string& ASql, int AValue) {
    AConnection.ExecuteSql(ASql, {TFieldValue(AValue)});
}

}  // namespace ConRequisicaoDAODetail

std::shared_ptr<TConRequisicaosList> TConRequisicaoDAO::getConRequisicao(TRequestRef Req) {
    return getConRequisicao(Req, RequestQuery(Req));
}

std::shared_ptr<TConRequisicaosList> TConRequisicaoDAO::getConRequisicao(
    TRequestRef Req, const TQueryDict& AFilter) {
    using namespace ConRequisicaoDAODetail;
    return TEmpRecords::List<TConRequisicao>(
        Req, AFilter, FConnection,
        "SELECT R.CODIGO, R.EMP_N_EMPENHO, R.EXE_ANO, R.ENT_CODIGO, R.CDREQUISICAO,"
        " R.NRREQUISICAO, R.UTILIZACAO, R.DATA, R.VALOR, R.VALOR_DESCONTO, R.VALOR_TOTAL,"
        " R.ID_EMPENHO, R.STATUS FROM CON_REQUISICAO R"
        " WHERE R.ENT_CODIGO = :REQ_ENT AND R.EXE_ANO = :REQ_EXE",
        kConRequisicaosMember, Scope(Req, "REQ"), " ORDER BY TMP.CODIGO");
}

TConRequisicao& TConRequisicaoDAO::AppendEditRecord(TConRequisicao& AConRequisicao,
                                                    TTipoAcaoGravar ATipoAcaoGravar) {
    TConRequisicao& m = AConRequisicao;
    TEmpRecords::TWrite write = TEmpRecords::Prepare(m, TConRequisicao::Columns(), true, 0);
    const auto take = [&](const std::shared_ptr<IDataSet>& AStored) {
        if (AStored->DataSet().IsEmpty())
            return;
        AStored->DataSet().First();
        m.Fcodigo = TEmpRecords::IntOf(AStored->DataSet().ValueByName("CODIGO"));
    };
    const char* matching = "EMP_N_EMPENHO, EXE_ANO, ENT_CODIGO, CDREQUISICAO";
    int code = m.Fcodigo == kNullInt ? 0 : m.Fcodigo;
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost && code < 1) {
        // A requisition stored under this natural key keeps its code: its items name it.
        auto stored = FConnection.GetDataSet(
            "SELECT FIRST 1 CODIGO FROM CON_REQUISICAO WHERE EMP_N_EMPENHO IS NOT DISTINCT FROM"
            " :EMP AND EXE_ANO IS NOT DISTINCT FROM :EXE AND ENT_CODIGO IS NOT DISTINCT FROM :ENT"
            " AND CDREQUISICAO IS NOT DISTINCT FROM :CDREQ ORDER BY CODIGO",
            false);
        stored->addParameter("EMP", TEmpRecords::Written(m, TConRequisicao::Columns()[3]))
            .addParameter("EXE", TEmpRecords::Written(m, TConRequisicao::Columns()[5]))
            .addParameter("ENT", TEmpRecords::Written(m, TConRequisicao::Columns()[4]))
            .addParameter("CDREQ", TEmpRecords::Written(m, TConRequisicao::Columns()[0]))
            .open();
        if (stored->DataSet().IsEmpty()) {
            TNumbering::InsertWithNextNumber(FConnection, "CON_REQUISICAO", "CODIGO", [&](int ANumber) {
                write.Set("CODIGO", TFieldValue(ANumber));
                take(TEmpRecords::Run(FConnection, "CON_REQUISICAO", write, "", "CODIGO"));
            });
            return m;
        }
        stored->DataSet().First();
        code = TEmpRecords::IntOf(stored->DataSet().ValueByName("CODIGO"));
    }
    write.Set("CODIGO", TFieldValue(code));
    take(TEmpRecords::Run(FConnection, "CON_REQUISICAO", write, matching, "CODIGO"));
    return m;
}

bool TConRequisicaoDAO::DeleteRecordById(int Aid) {
    using namespace ConRequisicaoDAODetail;
    Execute(FConnection, "DELETE FROM CON_REQUISICAO_ITEM WHERE COD_REQUISICAO = ?", Aid);
    return TEmpRecords::DeleteWhere(FConnection, "CON_REQUISICAO", "CODIGO", Aid);
}

bool TConRequisicaoDAO::DeleteRecordByEmpenho(int Aid) {
    using namespace ConRequisicaoDAODetail;
    Execute(FConnection,
            "DELETE FROM CON_REQUISICAO_ITEM WHERE COD_REQUISICAO IN"
            " (SELECT CODIGO FROM CON_REQUISICAO WHERE ID_EMPENHO = ?)",
            Aid);
    return TEmpRecords::DeleteWhere(FConnection, "CON_REQUISICAO", "ID_EMPENHO", Aid);
}

bool TConRequisicaoDAO::AnulacaoByEmpenho(int AidEmpenho, bool bolAnul) {
    return FConnection.ExecuteSql("UPDATE CON_REQUISICAO SET STATUS = ? WHERE ID_EMPENHO = ?",
                                  {bolAnul ? TFieldValue("A") : TFieldValue(),
                                   TFieldValue(AidEmpenho)}) > 0;
}

TEmpRecords::TQuery TConRequisicaoDAO::getRequisicaoNotaEmpenhoReport(const TReportParams& Aparams,
                                                                      TClientDataSet& ARow) {
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TEmpRecords::TQuery query;
    query.Sql =
        "SELECT R.CODIGO, R.EMP_N_EMPENHO, R.EXE_ANO, R.ENT_CODIGO, R.CDREQUISICAO,"
        " R.NRREQUISICAO, R.UTILIZACAO, R.DATA, R.VALOR, R.STATUS FROM CON_REQUISICAO R"
        " WHERE R.EMP_N_EMPENHO = :EMP AND R.ENT_CODIGO = :ENT AND R.EXE_ANO = :EXE"
        " ORDER BY R.CDREQUISICAO, R.NRREQUISICAO, R.DATA";
    query.Values.Set("EMP", TEmpNote::RowInt(ARow, "EMP_NUMERO"));
    query.Values.Set("ENT", TEmpNote::RowInt(ARow, "ENT_CODIGO"));
    query.Values.Set("EXE", headers.Exercicio);
    return query;
}

TEmpRecords::TQuery TConRequisicaoDAO::getRequisicaoNotaEmpenhoReqReport(
    const TReportParams& Aparams, TClientDataSet& ARow) {
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TEmpRecords::TQuery query;
    // Requisition items grouped by description and unit; the discount (a percentage of the
    // line total) is taken off the computed total, as the item list does.
    query.Sql =
        "SELECT * FROM (SELECT LINHA, DESC_ITEM, DESC_UNIDADE, QUANTIDADE, V_UNITARIO,"
        " IIF(VALOR_TOTAL > 0, VALOR_TOTAL, IIF(ARREDONDARVALOR = 1,"
        " TRUNC(V_TOTAL - VALOR_DESCONTOREAL, 2), CAST(V_TOTAL - VALOR_DESCONTOREAL AS"
        " NUMERIC(14,2)))) AS V_TOTAL FROM (SELECT G.*, IIF(G.VALOR_DESCONTO <> 0,"
        " CAST(G.V_TOTAL * G.VALOR_DESCONTO / 100 AS NUMERIC(14,4)), 0) AS VALOR_DESCONTOREAL"
        " FROM (SELECT MIN(I.LINHA) AS LINHA, I.DESC_ITEM, I.DESC_UNIDADE,"
        " MIN(COALESCE(R.ARREDONDARVALOR, 0)) AS ARREDONDARVALOR, SUM(I.QUANTIDADE) AS"
        " QUANTIDADE, SUM(I.V_UNITARIO) AS V_UNITARIO, SUM(COALESCE(I.VALOR_DESCONTO, 0)) AS"
        " VALOR_DESCONTO, COALESCE(SUM(I.VALOR_TOTAL), 0) AS VALOR_TOTAL,"
        " SUM(IIF(COALESCE(R.ARREDONDARVALOR, 0) = 1, TRUNC(I.QUANTIDADE * I.V_UNITARIO, 2),"
        " CAST(I.QUANTIDADE * I.V_UNITARIO AS NUMERIC(14,4)))) AS V_TOTAL"
        " FROM CON_REQUISICAO_ITEM I JOIN CON_REQUISICAO R ON (I.COD_REQUISICAO = R.CODIGO)"
        " WHERE R.EMP_N_EMPENHO = :EMP1 AND R.ENT_CODIGO = :ENT1 AND R.EXE_ANO = :EXE1"
        " GROUP BY I.DESC_ITEM, I.DESC_UNIDADE) G) D ORDER BY 1) A"
        " UNION ALL"
        " SELECT * FROM (SELECT MIN(ECI.CDPRODUTO) AS LINHA, ECI.DESCRICAO AS DESC_ITEM,"
        " ECI.DESC_UNIDADE, COALESCE(SUM(ECI.QUANTIDADE), 0) AS QUANTIDADE,"
        " COALESCE(SUM(ECI.VL_UNITARIO), 0) AS V_UNITARIO, COALESCE(SUM(ECI.VL_TOTAL), 0) AS"
        " V_TOTAL FROM CON_EMPENHO_CONTRATO_ITENS ECI JOIN CON_EMPENHO_CONTRATO EC"
        " ON (ECI.ID_CONTRATO_EMPENHO = EC.ID) WHERE EC.EMP_N_EMPENHO = :EMP2"
        " AND EC.ENT_CODIGO = :ENT2 AND EC.EXE_ANO = :EXE2"
        " GROUP BY ECI.DESCRICAO, ECI.DESC_UNIDADE ORDER BY 1) B";
    for (const char* suffix : {"1", "2"}) {
        query.Values.Set(std::string("EMP") + suffix, TEmpNote::RowInt(ARow, "EMP_NUMERO"));
        query.Values.Set(std::string("ENT") + suffix, TEmpNote::RowInt(ARow, "ENT_CODIGO"));
        query.Values.Set(std::string("EXE") + suffix, headers.Exercicio);
    }
    return query;
}

std::shared_ptr<TConRequisicaoItemsList> TConRequisicaoItemDAO::getConRequisicaoItem(
    TRequestRef Req) {
    return getConRequisicaoItem(Req, RequestQuery(Req));
}

std::shared_ptr<TConRequisicaoItemsList> TConRequisicaoItemDAO::getConRequisicaoItem(
    TRequestRef Req, const TQueryDict& AFilter) {
    using namespace ConRequisicaoDAODetail;
    const std::string inner =
        "SELECT M.LINHA, M.COD_REQUISICAO, M.DESC_ITEM, M.DESC_UNIDADE, M.QUANTIDADE,"
        " M.V_UNITARIO, M.VALOR_DESCONTO, IIF(M.VALOR_TOTAL <> 0, M.VALOR_TOTAL,"
        " IIF(M.ARREDONDARVALOR = 1, TRUNC(M.VLR_TOTAL - M.VALOR_DESCONTOREAL, 2),"
        " CAST(M.VLR_TOTAL - M.VALOR_DESCONTOREAL AS NUMERIC(14,2)))) AS VALOR_TOTAL"
        " FROM (SELECT N.*, IIF(COALESCE(N.VALOR_DESCONTO, 0) <> 0,"
        " CAST(N.VLR_TOTAL * N.VALOR_DESCONTO / 100 AS NUMERIC(14,4)), 0) AS VALOR_DESCONTOREAL"
        " FROM (SELECT I.LINHA, I.COD_REQUISICAO, I.DESC_ITEM, I.DESC_UNIDADE, I.QUANTIDADE,"
        " I.V_UNITARIO, I.VALOR_DESCONTO, COALESCE(I.VALOR_TOTAL, 0) AS VALOR_TOTAL,"
        " COALESCE(C.ARREDONDARVALOR, 0) AS ARREDONDARVALOR,"
        " IIF(COALESCE(C.ARREDONDARVALOR, 0) = 1, TRUNC(CAST(I.QUANTIDADE * I.V_UNITARIO AS"
        " NUMERIC(14,4)), 2), CAST(I.QUANTIDADE * I.V_UNITARIO AS NUMERIC(14,4))) AS VLR_TOTAL"
        " FROM CON_REQUISICAO_ITEM I JOIN CON_REQUISICAO C ON (I.COD_REQUISICAO = C.CODIGO)"
        " WHERE C.EXE_ANO = :RI_EXE AND C.ENT_CODIGO = :RI_ENT) N) M";
    return TEmpRecords::List<TConRequisicaoItem>(Req, AFilter, FConnection, inner,
                                                 kConRequisicaoItemsMember, Scope(Req, "RI"),
                                                 " ORDER BY TMP.COD_REQUISICAO, TMP.LINHA");
}

TConRequisicaoItem& TConRequisicaoItemDAO::AppendEditRecord(TConRequisicaoItem& AConRequisicaoItem,
                                                            TTipoAcaoGravar ATipoAcaoGravar) {
    TConRequisicaoItem& m = AConRequisicaoItem;
    TEmpRecords::TWrite write = TEmpRecords::Prepare(m, TConRequisicaoItem::Columns(), true, 0);
    const auto take = [&](const std::shared_ptr<IDataSet>& AStored) {
        if (AStored->DataSet().IsEmpty())
            return;
        AStored->DataSet().First();
        m.Flinha = TEmpRecords::IntOf(AStored->DataSet().ValueByName("LINHA"));
        m.Fcod_requisicao = TEmpRecords::IntOf(AStored->DataSet().ValueByName("COD_REQUISICAO"));
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost && (m.Flinha == kNullInt || m.Flinha < 1)) {
        TNumbering::InsertWithNextNumber(
            FConnection, "CON_REQUISICAO_ITEM", "LINHA",
            [&](int ANumber) {
                write.Set("LINHA", TFieldValue(ANumber));
                take(TEmpRecords::Run(FConnection, "CON_REQUISICAO_ITEM", write, "",
                                      "LINHA, COD_REQUISICAO"));
            },
            "COD_REQUISICAO = " + std::to_string(TEmpRecords::IntOf(m.Fcod_requisicao)));
        return m;
    }
    take(TEmpRecords::Run(FConnection, "CON_REQUISICAO_ITEM", write, "LINHA, COD_REQUISICAO",
                          "LINHA, COD_REQUISICAO"));
    return m;
}
