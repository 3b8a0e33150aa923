/*
 * Lists, writes and deletes contract item rows by passing the table name, the SQL and the key
 * columns to TEmpRecords, on a connection that must outlive the DAO.
 */
#include "domain/restos/ConEmpRestosContAnulItensDAO.hpp"

#include "domain/commitments/CommitmentColumns.hpp"

std::shared_ptr<TConEmpRestosContAnulItensArrayList>
TconEmpRestosContAnulItensDAO::getconEmpRestosContAnulItens(TRequestRef Req) {
    return TEmpRecords::List<TConEmpRestosContAnulItens>(
        Req, FConnection,
        "SELECT ID, ID_CONTRATO_EMPENHO, CDITEM, CDPRODUTO, DESCRICAO, CDUNIDADE, DESC_UNIDADE,"
        " QUANTIDADE, VL_UNITARIO, VL_DESCONTO, VL_TOTAL FROM CON_EMP_RESTOS_CONT_ANUL_ITENS",
        kConEmpRestosContAnulItensArrayMember, {}, " ORDER BY ID", false);
}

TConEmpRestosContAnulItens& TconEmpRestosContAnulItensDAO::AppendEditRecord(
    TConEmpRestosContAnulItens& AItem, TTipoAcaoGravar ATipoAcaoGravar) {
    // Only tpPost gives true here; every other action is passed as false.
    const TEmpRecords::TWrite write = TEmpRecords::Prepare(
        AItem, TConEmpRestosContAnulItens::Columns(), ATipoAcaoGravar == TTipoAcaoGravar::tpPost,
        0);
    // These four columns decide which stored row counts as the same item, so changing them changes
    // which row a write hits.
    auto stored = TEmpRecords::Run(FConnection, "CON_EMP_RESTOS_CONT_ANUL_ITENS", write,
                                   "ID_CONTRATO_EMPENHO, CDITEM, CDPRODUTO, CDUNIDADE", "ID");
    TClientDataSet& rows = stored->DataSet();
    // With no row returned, Fid keeps the value it came in with.
    if (!rows.IsEmpty()) {
        rows.First();
        AItem.Fid = TEmpRecords::IntOf(rows.ValueByName("ID"));
    }
    return AItem;
}

bool TconEmpRestosContAnulItensDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_EMP_RESTOS_CONT_ANUL_ITENS", "ID", Aid);
}
