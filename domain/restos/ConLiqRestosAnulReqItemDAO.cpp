#include "domain/restos/ConLiqRestosAnulReqItemDAO.hpp"

namespace ConLiqRestosAnulReqItemDAODetail {

constexpr const char* kTable = "CON_LIQ_RESTOS_ANUL_REQ_ITEM";

}  // namespace ConLiqRestosAnulReqItemDAODetail

std::shared_ptr<TConLiqRestosAnulReqItemArrayList>
TConLiqRestosAnulReqItemDAO::getConLiqRestosAnulReqItem(TRequestRef Req) {
    return TEmpRecords::List<TConLiqRestosAnulReqItem>(
        Req, FConnection,
        "SELECT I.ID, I.ID_REQUISICAO, I.CDITEMREQUISICAO, I.CDPRODUTO, I.NMPRODUTO, I.UNIDADE,"
        " I.QUANTIDADE, I.VUNITARIO, I.VALOR_DESCONTO, I.VTOTAL"
        " FROM CON_LIQ_RESTOS_ANUL_REQ_ITEM I",
        kConLiqRestosAnulReqItemArrayMember);
}

TConLiqRestosAnulReqItem& TConLiqRestosAnulReqItemDAO::AppendEditRecord(
    TConLiqRestosAnulReqItem& ALiqRestosAnulReqItem, TTipoAcaoGravar) {
    TConLiqRestosAnulReqItem& m = ALiqRestosAnulReqItem;
    const TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConLiqRestosAnulReqItem::Columns(), true, 0);
    auto stored = TEmpRecords::Run(FConnection, ConLiqRestosAnulReqItemDAODetail::kTable, write,
                                   "ID_REQUISICAO, CDITEMREQUISICAO, CDPRODUTO", "ID");
    if (!stored->DataSet().IsEmpty()) {
        stored->DataSet().First();
        m.Fid = TEmpRecords::IntOf(stored->DataSet().ValueByName("ID"));
    }
    return m;
}

bool TConLiqRestosAnulReqItemDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConLiqRestosAnulReqItemDAODetail::kTable, "ID",
                                    Aid);
}

bool TConLiqRestosAnulReqItemDAO::DeleteRecordByIdMaster(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConLiqRestosAnulReqItemDAODetail::kTable,
                                    "ID_REQUISICAO", Aid);
}
