#include "domain/commitments/ConEmpenhoContratoDAO.hpp"

const TContractLines::TTable& TConEmpenhoContrato::StoredIn() {
    static const TContractLines::TTable table{
        .Name = "CON_EMPENHO_CONTRATO",
        .List =
            "SELECT CEC.ID, CEC.ENT_CODIGO, CEC.EXE_ANO, CEC.EMP_N_EMPENHO, CEC.ID_CONTRATO,"
            " CEC.CONT_NUMERO, CEC.CONT_ANO, CEC.CDMEMORANDO, CEC.DOTACAO, CEC.DATA, CEC.VALOR,"
            " CEC.VALOR_TOTAL, CEC.VALOR_DESCONTO, CEC.LINHA, CEC.CDLICITACAO, CEC.ID_EMPENHO"
            " FROM CON_EMPENHO_CONTRATO CEC WHERE CEC.ENT_CODIGO = :CEC_ENT",
        .Member = kConEmpenhoContratosMember,
        .Order = " ORDER BY TMP.ID",
        .Matching =
            "ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, ID_CONTRATO, CONT_NUMERO, CONT_ANO,"
            " CDMEMORANDO, LINHA",
        .Owner = "ID_EMPENHO",
        .EntityMark = "CEC_ENT"};
    return table;
}

const TContractLines::TTable& TConEmpenhoContratoItens::StoredIn() {
    static const TContractLines::TTable table{
        .Name = "CON_EMPENHO_CONTRATO_ITENS",
        .List =
            "SELECT CCI.ID, CCI.ID_CONTRATO_EMPENHO, CCI.CDITEM, CCI.CDPRODUTO, CCI.DESCRICAO,"
            " CCI.CDUNIDADE, CCI.DESC_UNIDADE, CCI.QUANTIDADE, CCI.VL_UNITARIO, CCI.VL_DESCONTO,"
            " CCI.VL_TOTAL FROM CON_EMPENHO_CONTRATO_ITENS CCI",
        .Member = kConEmpenhoContratoItenssMember,
        .Order = " ORDER BY TMP.ID",
        .Matching = "ID_CONTRATO_EMPENHO, CDITEM, CDPRODUTO, CDUNIDADE",
        .Owner = "ID_CONTRATO_EMPENHO"};
    return table;
}

bool TConEmpenhoContratoDAO::DeleteRecordByEmpenho(int Aid) const {
    return TContractLines::Delete<TConEmpenhoContrato, TConEmpenhoContratoItens>(FConnection, Aid);
}
