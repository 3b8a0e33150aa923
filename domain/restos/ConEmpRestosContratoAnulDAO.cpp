/*
 * Lists, writes and deletes the contract lines of restos annulments, and can clear a whole
 * annulment with its items. No transaction is opened or closed here, so the caller decides when
 * several calls take effect together.
 */
#include "domain/restos/ConEmpRestosContratoAnulDAO.hpp"

#include <stdexcept>

#include "domain/commitments/CommitmentColumns.hpp"

std::shared_ptr<TConEmpRestosContratoAnulArrayList>
TConEmpRestosContratoAnulDAO::getConEmpenhoContratoAnulacao(TRequestRef Req) {
    return TEmpRecords::List<TConEmpRestosContratoAnul>(
        Req, FConnection,
        "SELECT ID, ENT_CODIGO, LANU_CODIGO, EXE_ANO, EMP_N_EMPENHO, ID_CONTRATO, CONT_NUMERO,"
        " CONT_ANO, CDMEMORANDO, DOTACAO, DATA, VALOR, VALOR_TOTAL, VALOR_DESCONTO, LINHA,"
        " CDLICITACAO, VALOR_ANULADO, ANU_ID, ID_EMPENHO_ANUL FROM CON_EMP_RESTOS_CONTRATO_ANUL",
        kConEmpRestosContratoAnulArrayMember, {}, " ORDER BY ID", false);
}

TConEmpRestosContratoAnul& TConEmpRestosContratoAnulDAO::AppendEditRecord(
    TConEmpRestosContratoAnul& ARow, TTipoAcaoGravar ATipoAcaoGravar) {
    const TEmpRecords::TWrite write = TEmpRecords::Prepare(
        ARow, TConEmpRestosContratoAnul::Columns(), ATipoAcaoGravar == TTipoAcaoGravar::tpPost, 0);
    auto stored = TEmpRecords::Run(FConnection, "CON_EMP_RESTOS_CONTRATO_ANUL", write,
                                   "ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, EMP_ANO, ID_EMPENHO_ANUL,"
                                   " ID_CONTRATO, CONT_NUMERO, CONT_ANO, CDMEMORANDO, LINHA",
                                   "ID");
    TClientDataSet& rows = stored->DataSet();
    if (!rows.IsEmpty()) {
        rows.First();
        // The id is needed by the line's items, which refer to it in ID_CONTRATO_EMPENHO.
        ARow.Fid = TEmpRecords::IntOf(rows.ValueByName("ID"));
    }
    return ARow;
}

// Issues a delete for the line only; DeleteRecordByEmpenho is the method that also deletes items.
bool TConEmpRestosContratoAnulDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_EMP_RESTOS_CONTRATO_ANUL", "ID", Aid);
}

bool TConEmpRestosContratoAnulDAO::DeleteRecordByEmpenho(int Aid) {
    try {
        FConnection.ExecuteSql(
            "DELETE FROM CON_EMP_RESTOS_CONT_ANUL_ITENS WHERE ID_CONTRATO_EMPENHO IN"
            " (SELECT L.ID FROM CON_EMP_RESTOS_CONTRATO_ANUL L WHERE L.ID_EMPENHO_ANUL = ?)",
            {TFieldValue(Aid)});
    } catch (const std::exception& e) {
        // Keeps the message but not the original exception type.
        throw std::runtime_error(e.what());
    }
    return TEmpRecords::DeleteWhere(FConnection, "CON_EMP_RESTOS_CONTRATO_ANUL", "ID_EMPENHO_ANUL",
                                    Aid);
}
