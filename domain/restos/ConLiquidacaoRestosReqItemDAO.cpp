#include "domain/restos/ConLiquidacaoRestosReqItemDAO.hpp"

#include <stdexcept>

#include "server/core/KvDadosCompetencia.hpp"

namespace ConLiquidacaoRestosReqItemDAODetail {
constexpr const char* kTable = "CON_LIQUIDACAO_RESTOS_REQ_ITEM";
}  // namespace ConLiquidacaoRestosReqItemDAODetail

std::shared_ptr<TConLiquidacaoRestosReqItemArrayList>
TConLiquidacaoRestosReqItemDAO::getConLiquidacaoRequisicaoItem(TRequestRef Req) {
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("LRQ_EXE", dados.exercicio);
    scope.Set("LRQ_ENT", dados.entidade);
    // The product has no entity of its own: its requisition's keeps another entity's products
    // out.
    return TEmpRecords::List<TConLiquidacaoRestosReqItem>(
        Req, FConnection,
        "SELECT CLRI.ID, CLRI.ID_REQUISICAO, CLRI.CDITEMREQUISICAO, CLRI.CDPRODUTO,"
        " CLRI.NMPRODUTO, CLRI.UNIDADE, CLRI.QUANTIDADE, CLRI.VUNITARIO, CLRI.VALOR_DESCONTO,"
        " CLRI.VTOTAL FROM CON_LIQUIDACAO_RESTOS_REQ_ITEM CLRI"
        " JOIN CON_LIQUIDACAO_RESTOS_REQ R ON (R.ID = CLRI.ID_REQUISICAO)"
        " WHERE R.EXE_ANO = :LRQ_EXE AND R.ENT_CODIGO = :LRQ_ENT",
        kConLiquidacaoRestosReqItemArrayMember, std::move(scope), " ORDER BY ID", true);
}

TConLiquidacaoRestosReqItem& TConLiquidacaoRestosReqItemDAO::AppendEditRecord(
    TConLiquidacaoRestosReqItem& AItem, TTipoAcaoGravar) {
    TConLiquidacaoRestosReqItem& m = AItem;
    const TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConLiquidacaoRestosReqItem::Columns(), true, 0);
    auto stored = TEmpRecords::Run(FConnection, ConLiquidacaoRestosReqItemDAODetail::kTable, write,
                                   "ID_REQUISICAO, CDITEMREQUISICAO, CDPRODUTO", "ID");
    if (!stored->DataSet().IsEmpty()) {
        stored->DataSet().First();
        m.Fid = TEmpRecords::IntOf(stored->DataSet().ValueByName("ID"));
    }
    return m;
}

bool TConLiquidacaoRestosReqItemDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConLiquidacaoRestosReqItemDAODetail::kTable, "ID",
                                    Aid);
}

bool TConLiquidacaoRestosReqItemDAO::DeleteRecordByIdMaster(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConLiquidacaoRestosReqItemDAODetail::kTable,
                                    "ID_REQUISICAO", Aid);
}

bool TConLiquidacaoRestosReqItemDAO::DeleteRecordByLiquidacao(int AidLiquidacao) {
    try {
        return FConnection.ExecuteSql(
                   "DELETE FROM CON_LIQUIDACAO_RESTOS_REQ_ITEM WHERE ID_REQUISICAO IN"
                   " (SELECT ID FROM CON_LIQUIDACAO_RESTOS_REQ WHERE ID_LIQUIDACAO = ?)",
                   {TFieldValue(AidLiquidacao)}) > 0;
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}
