#include "domain/liquidation/ConLiquidacaoRequisicaoDAO.hpp"

#include <stdexcept>

#include "domain/liquidation/LiquidationDates.hpp"

namespace ConLiquidacaoRequisicaoDAODetail {

// Deletes the items of the requisitions that ACondition (on CON_LIQUIDACAO_REQUISICAO, with one
// "?") selects, in the caller's transaction, before the requisitions themselves go.
void DeleteItemsOf(IConnection& AConnection, const char* ACondition, int AValue) {
    try {
        AConnection.ExecuteSql(
            std::string("DELETE FROM CON_LIQUIDACAO_REQUISICAO_ITEM WHERE ID_REQUISICAO IN"
                        " (SELECT R.ID FROM CON_LIQUIDACAO_REQUISICAO R WHERE ") +
                ACondition + ")",
            {TFieldValue(AValue)});
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}

}  // namespace ConLiquidacaoRequisicaoDAODetail

std::shared_ptr<TConLiquidacaoRequisicaoArrayList>
TConLiquidacaoRequisicaoDAO::getConLiquidacaoRequisicao(TRequestRef Req) {
    return TEmpRecords::List<TConLiquidacaoRequisicao>(
        Req, FConnection,
        "SELECT CLR.ID, CLR.LIQ_NUMERO, CLR.EMP_N_EMPENHO, CLR.ENT_CODIGO, CLR.EXE_ANO,"
        " CLR.CDLICITACAO, CLR.CDREQUISICAO, CLR.NRREQUISICAO, CLR.UTILIZACAO, CLR.DTREQUISICAO,"
        " CLR.VALOR, CLR.VALOR_DESCONTO, CLR.STATUS, CLR.ARREDONDARVALOR, CLR.VALOR_TOTAL,"
        " CLR.ID_LIQUIDACAO FROM CON_LIQUIDACAO_REQUISICAO CLR",
        kConLiquidacaoRequisicaoArrayMember, {}, {}, true);
}

TConLiquidacaoRequisicao& TConLiquidacaoRequisicaoDAO::AppendEditRecord(
    TConLiquidacaoRequisicao& ALiquidacaoRequisicao, TTipoAcaoGravar) {
    TConLiquidacaoRequisicao& m = ALiquidacaoRequisicao;
    const TEmpRecords::TWrite write =
        TLiquidationDates::Prepare(m, TConLiquidacaoRequisicao::Columns(), true, 0);
    auto stored = TEmpRecords::Run(
        FConnection, "CON_LIQUIDACAO_REQUISICAO", write,
        "LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CDLICITACAO, CDREQUISICAO", "ID");
    if (!stored->DataSet().IsEmpty()) {
        stored->DataSet().First();
        m.Fid = TEmpRecords::IntOf(stored->DataSet().ValueByName("ID"));
    }
    return m;
}

bool TConLiquidacaoRequisicaoDAO::DeleteRecordById(int Aid) {
    ConLiquidacaoRequisicaoDAODetail::DeleteItemsOf(FConnection, "R.ID = ?", Aid);
    return TEmpRecords::DeleteWhere(FConnection, "CON_LIQUIDACAO_REQUISICAO", "ID", Aid);
}

bool TConLiquidacaoRequisicaoDAO::DeleteRecordByIdMaster(int Aid) {
    ConLiquidacaoRequisicaoDAODetail::DeleteItemsOf(FConnection, "R.ID_LIQUIDACAO = ?", Aid);
    return TEmpRecords::DeleteWhere(FConnection, "CON_LIQUIDACAO_REQUISICAO", "ID_LIQUIDACAO", Aid);
}

std::shared_ptr<IDataSet> TConLiquidacaoRequisicaoDAO::getProdutoSaldo(int AEmpenho, int AEntCodigo,
                                                                       int AExeAno) {
    TEmpRecords::TQuery query;
    query.Sql =
        "SELECT S.CDPRODUTO, COALESCE(SUM(S.VALOR), 0) AS SALDO FROM ("
        " SELECT ECI.CDPRODUTO, COALESCE(ECI.VL_TOTAL, 0) AS VALOR"
        " FROM CON_EMPENHO_CONTRATO EC"
        " JOIN CON_EMPENHO_CONTRATO_ITENS ECI ON (EC.ID = ECI.ID_CONTRATO_EMPENHO)"
        " WHERE EC.ENT_CODIGO = :ENT1 AND EC.EXE_ANO = :EXE1 AND EC.EMP_N_EMPENHO = :EMP1"
        " UNION ALL"
        " SELECT ECI.CDPRODUTO, -COALESCE(ECI.VL_TOTAL, 0)"
        " FROM CON_EMPENHO_CONTRATO_ANULACAO EC"
        " JOIN CON_EMP_CONTRATO_ANUL_ITENS ECI ON (EC.ID = ECI.ID_CONTRATO_EMPENHO)"
        " WHERE EC.ENT_CODIGO = :ENT2 AND EC.EXE_ANO = :EXE2 AND EC.EMP_N_EMPENHO = :EMP2"
        " UNION ALL"
        " SELECT ECI.CDPRODUTO, -COALESCE(ECI.VTOTAL, 0)"
        " FROM CON_LIQUIDACAO_REQUISICAO EC"
        " JOIN CON_LIQUIDACAO_REQUISICAO_ITEM ECI ON (EC.ID = ECI.ID_REQUISICAO)"
        " WHERE EC.ENT_CODIGO = :ENT3 AND EC.EXE_ANO = :EXE3 AND EC.EMP_N_EMPENHO = :EMP3"
        " AND EC.LIQ_NUMERO > 0"
        " UNION ALL"
        " SELECT ECI.CDPRODUTO, COALESCE(ECI.VTOTAL, 0)"
        " FROM CON_LIQUIDACAO_ANUL_REQUISICAO EC"
        " JOIN CON_LIQUIDACAO_ANUL_REQ_ITEM ECI ON (EC.ID = ECI.ID_REQUISICAO)"
        " WHERE EC.ENT_CODIGO = :ENT4 AND EC.EXE_ANO = :EXE4 AND EC.EMP_N_EMPENHO = :EMP4"
        " AND EC.LANU_CODIGO > 0"
        ") S GROUP BY 1";
    for (const char* branch : {"1", "2", "3", "4"}) {
        query.Values.Set(std::string("ENT") + branch, AEntCodigo);
        query.Values.Set(std::string("EXE") + branch, AExeAno);
        query.Values.Set(std::string("EMP") + branch, AEmpenho);
    }
    return query.Open(FConnection);
}
