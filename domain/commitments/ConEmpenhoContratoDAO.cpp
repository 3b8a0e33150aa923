#include "domain/commitments/ConEmpenhoContratoDAO.hpp"

#include <stdexcept>

#include "domain/commitments/CommitmentColumns.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConEmpenhoContratoDAODetail {

const char* const kLinks =
    "SELECT CEC.ID, CEC.ENT_CODIGO, CEC.EXE_ANO, CEC.EMP_N_EMPENHO, CEC.ID_CONTRATO,"
    " CEC.CONT_NUMERO, CEC.CONT_ANO, CEC.CDMEMORANDO, CEC.DOTACAO, CEC.DATA, CEC.VALOR,"
    " CEC.VALOR_TOTAL, CEC.VALOR_DESCONTO, CEC.LINHA, CEC.CDLICITACAO, CEC.ID_EMPENHO"
    " FROM CON_EMPENHO_CONTRATO CEC WHERE CEC.ENT_CODIGO = :CEC_ENT";

int StoredId(const std::shared_ptr<IDataSet>& AStored) {
    if (AStored->DataSet().IsEmpty())
        return kNullInt;
    AStored->DataSet().First();
    return TEmpRecords::IntOf(AStored->DataSet().ValueByName("ID"));
}

}  // namespace ConEmpenhoContratoDAODetail

std::shared_ptr<TConEmpenhoContratosList> TConEmpenhoContratoDAO::getConEmpenhoContrato(
    TRequestRef Req) {
    using namespace ConEmpenhoContratoDAODetail;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("CEC_ENT", dados.entidade);
    return TEmpRecords::List<TConEmpenhoContrato>(Req, FConnection, kLinks,
                                                  kConEmpenhoContratosMember, std::move(scope),
                                                  " ORDER BY TMP.ID");
}

TConEmpenhoContrato& TConEmpenhoContratoDAO::AppendEditRecord(
    TConEmpenhoContrato& AConEmpenhoContrato, TTipoAcaoGravar) {
    using namespace ConEmpenhoContratoDAODetail;
    TConEmpenhoContrato& m = AConEmpenhoContrato;
    const TEmpRecords::TWrite write = TEmpRecords::Prepare(m, TConEmpenhoContrato::Columns(), true, 0);
    m.Fid = StoredId(TEmpRecords::Run(FConnection, "CON_EMPENHO_CONTRATO", write,
                                      "ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, ID_CONTRATO,"
                                      " CONT_NUMERO, CONT_ANO, CDMEMORANDO, LINHA",
                                      "ID"));
    return m;
}

bool TConEmpenhoContratoDAO::DeleteRecordById(int Aid) {
    TEmpRecords::DeleteWhere(FConnection, "CON_EMPENHO_CONTRATO_ITENS", "ID_CONTRATO_EMPENHO", Aid);
    return TEmpRecords::DeleteWhere(FConnection, "CON_EMPENHO_CONTRATO", "ID", Aid);
}

bool TConEmpenhoContratoDAO::DeleteRecordByEmpenho(int Aid) {
    try {
        FConnection.ExecuteSql(
            "DELETE FROM CON_EMPENHO_CONTRATO_ITENS WHERE ID_CONTRATO_EMPENHO IN"
            " (SELECT ID FROM CON_EMPENHO_CONTRATO WHERE ID_EMPENHO = ?)",
            {TFieldValue(Aid)});
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
    return TEmpRecords::DeleteWhere(FConnection, "CON_EMPENHO_CONTRATO", "ID_EMPENHO", Aid);
}

std::shared_ptr<TConEmpenhoContratoItenssList> TConEmpenhoContratoItensDAO::getConEmpenhoContratoItens(
    TRequestRef Req) {
    return TEmpRecords::List<TConEmpenhoContratoItens>(
        Req, FConnection,
        "SELECT CCI.ID, CCI.ID_CONTRATO_EMPENHO, CCI.CDITEM, CCI.CDPRODUTO, CCI.DESCRICAO,"
        " CCI.CDUNIDADE, CCI.DESC_UNIDADE, CCI.QUANTIDADE, CCI.VL_UNITARIO, CCI.VL_DESCONTO,"
        " CCI.VL_TOTAL FROM CON_EMPENHO_CONTRATO_ITENS CCI",
        kConEmpenhoContratoItenssMember, {}, " ORDER BY TMP.ID");
}

TConEmpenhoContratoItens& TConEmpenhoContratoItensDAO::AppendEditRecord(
    TConEmpenhoContratoItens& AConEmpenhoContratoItens, TTipoAcaoGravar) {
    using namespace ConEmpenhoContratoDAODetail;
    TConEmpenhoContratoItens& m = AConEmpenhoContratoItens;
    const TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConEmpenhoContratoItens::Columns(), true, 0);
    m.Fid = StoredId(TEmpRecords::Run(FConnection, "CON_EMPENHO_CONTRATO_ITENS", write,
                                      "ID_CONTRATO_EMPENHO, CDITEM, CDPRODUTO, CDUNIDADE", "ID"));
    return m;
}

bool TConEmpenhoContratoItensDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_EMPENHO_CONTRATO_ITENS", "ID", Aid);
}
