#include "domain/liquidation/ConLiquidacaoRequisicaoItemDAO.hpp"

std::shared_ptr<TConLiquidacaoRequisicaoItemArrayList>
TConLiquidacaoRequisicaoItemDAO::getConLiquidacaoRequisicaoItem(TRequestRef Req) {
    return TEmpRecords::List<TConLiquidacaoRequisicaoItem>(
        Req, FConnection,
        "SELECT CLRI.ID, CLRI.ID_REQUISICAO, CLRI.CDITEMREQUISICAO, CLRI.CDPRODUTO,"
        " CLRI.NMPRODUTO, CLRI.UNIDADE, CLRI.QUANTIDADE, CLRI.VUNITARIO, CLRI.VALOR_DESCONTO,"
        " CLRI.VTOTAL FROM CON_LIQUIDACAO_REQUISICAO_ITEM CLRI",
        kConLiquidacaoRequisicaoItemArrayMember);
}

TConLiquidacaoRequisicaoItem& TConLiquidacaoRequisicaoItemDAO::AppendEditRecord(
    TConLiquidacaoRequisicaoItem& ALiquidacaoRequisicaoItem, TTipoAcaoGravar) {
    TConLiquidacaoRequisicaoItem& m = ALiquidacaoRequisicaoItem;
    const TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConLiquidacaoRequisicaoItem::Columns(), true, 0);
    auto stored = TEmpRecords::Run(FConnection, "CON_LIQUIDACAO_REQUISICAO_ITEM", write,
                                   "ID_REQUISICAO, CDITEMREQUISICAO, CDPRODUTO", "ID");
    if (!stored->DataSet().IsEmpty()) {
        stored->DataSet().First();
        m.Fid = TEmpRecords::IntOf(stored->DataSet().ValueByName("ID"));
    }
    return m;
}

bool TConLiquidacaoRequisicaoItemDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_LIQUIDACAO_REQUISICAO_ITEM", "ID", Aid);
}

bool TConLiquidacaoRequisicaoItemDAO::DeleteRecordByIdMaster(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_LIQUIDACAO_REQUISICAO_ITEM", "ID_REQUISICAO",
                                    Aid);
}
