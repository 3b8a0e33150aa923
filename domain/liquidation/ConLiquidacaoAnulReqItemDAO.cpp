#include "domain/liquidation/ConLiquidacaoAnulReqItemDAO.hpp"

std::shared_ptr<TConLiquidacaoAnulReqItemArrayList>
TConLiquidacaoAnulReqItemDAO::getConLiquidacaoRequisicaoItem(TRequestRef Req) {
    return TEmpRecords::List<TConLiquidacaoAnulReqItem>(
        Req, FConnection,
        "SELECT CLRI.ID, CLRI.ID_REQUISICAO, CLRI.CDITEMREQUISICAO, CLRI.CDPRODUTO,"
        " CLRI.NMPRODUTO, CLRI.UNIDADE, CLRI.QUANTIDADE, CLRI.VUNITARIO, CLRI.VALOR_DESCONTO,"
        " CLRI.VTOTAL FROM CON_LIQUIDACAO_ANUL_REQ_ITEM CLRI",
        kConLiquidacaoAnulReqItemArrayMember);
}

TConLiquidacaoAnulReqItem& TConLiquidacaoAnulReqItemDAO::AppendEditRecord(
    TConLiquidacaoAnulReqItem& ALiquidacaoRequisicaoItem, TTipoAcaoGravar) {
    TConLiquidacaoAnulReqItem& m = ALiquidacaoRequisicaoItem;
    const TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConLiquidacaoAnulReqItem::Columns(), true, 0);
    auto stored = TEmpRecords::Run(FConnection, "CON_LIQUIDACAO_ANUL_REQ_ITEM", write,
                                   "ID_REQUISICAO, CDITEMREQUISICAO, CDPRODUTO", "ID");
    if (!stored->DataSet().IsEmpty()) {
        stored->DataSet().First();
        m.Fid = TEmpRecords::IntOf(stored->DataSet().ValueByName("ID"));
    }
    return m;
}

bool TConLiquidacaoAnulReqItemDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_LIQUIDACAO_ANUL_REQ_ITEM", "ID", Aid);
}

bool TConLiquidacaoAnulReqItemDAO::DeleteRecordByIdMaster(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_LIQUIDACAO_ANUL_REQ_ITEM", "ID_REQUISICAO",
                                    Aid);
}
