#include "domain/liquidation/ConLiquidacaoRequisicaoDAO.hpp"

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
