#include "reports/legal/ConBgAplicacaoFundebDAO.hpp"

#include <stdexcept>

#include "server/core/KvDadosCompetencia.hpp"

template class TBaseDAO<TConBgAplicacaoFundebModel, TConBgAplicacaoFundebArrayList>;

namespace ConBgAplicacaoFundebDAODetail {

// The type's text of F.TIPO from the types' table; null for any other code.
std::string TipoAplic() {
    std::string text = "CAST(CASE F.TIPO";
    for (const TTipoAplicacaoFundeb& tipo : kTiposAplicacaoFundeb)
        text += " WHEN " + std::to_string(tipo.Codigo) + " THEN '" + tipo.Texto + "'";
    return text + " END AS VARCHAR(60))";
}

}  // namespace ConBgAplicacaoFundebDAODetail

std::string TConBgAplicacaoFundebDAO::doGetSelectList() {
    using namespace ConBgAplicacaoFundebDAODetail;
    const TKvDadosCompetencia dados = ContextOf(getHashCode());
    BindListValue("EXERCICIO", TFieldValue(dados.exercicio));
    BindListValue("ENTIDADE", TFieldValue(dados.entidade));
    // The chart holds an account once per state version: one account text (ESPECIFICACAO) per row.
    return " SELECT F.ID, F.EXE_ANO, F.ENT_CODIGO, F.TIPO, " + TipoAplic() +
           " AS TIPO_APLIC, F.DESCRICAO, F.QUANTIDADE, U.SIMBOLO, F.PCASP_CODIGO, F.VALOR,"
           " F.UNIDADE,"
           " (SELECT FIRST 1 P.ESPECIFICACAO FROM PLANO_CONTASPCASP P"
           " WHERE P.EXE_ANO = F.EXE_ANO AND P.ETCE_CODIGO = F.PCASP_CODIGO) AS ESPECIFICACAO"
           " FROM CON_BG_APLICACAO_FUNDEB F"
           " LEFT JOIN TI_UNIDADE_MEDIDA_SICOM U ON (CAST(U.CODIGO AS VARCHAR(20)) = F.UNIDADE)"
           " WHERE F.EXE_ANO = :EXERCICIO AND F.ENT_CODIGO = :ENTIDADE";
}

bool TConBgAplicacaoFundebDAO::doDelete() {
    using namespace ConBgAplicacaoFundebDAODetail;
    const std::string condition = FilterCondition(FModel->Table(), getHashCode());
    if (condition.empty())
        throw std::runtime_error("Informe um registro para exclusão.");
    const TKvDadosCompetencia dados = ContextOf(getHashCode());
    return Connection().ExecuteSql("DELETE FROM CON_BG_APLICACAO_FUNDEB WHERE (" + condition +
                                       ") AND EXE_ANO = ? AND ENT_CODIGO = ?",
                                   {dados.exercicio, dados.entidade}) > 0;
}
