#pragma once
#include <string>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/payments/ConPagamentoAnulDAO.hpp"
#include "framework/ClientData.hpp"
#include "framework/Connection.hpp"
#include "framework/Numbering.hpp"

// The child rows of a restos payment (its sources and the liquidations it pays) share how
// they are written: a new row takes the next SEQ of its payment (number, commitment and year,
// entity, exercise), under the unique key of that scope, so a concurrent save never takes the
// same one; a changed row is the stored row of its id within the same payment, and a row whose
// id names none there is stored as a new one.
namespace TRestosPaymentRows {

// The scope of one payment's rows, made of the row's own integers (no outside text).
template <typename T>
std::string PaymentScope(const T& ARow) {
    using TPaymentAnnulmentRows::Equals;
    return Equals("PAG_NUMERO", ARow.Fpag_numero) + " AND " +
           Equals("EMP_N_EMPENHO", ARow.Femp_n_empenho) + " AND " +
           Equals("EMP_ANO", ARow.Femp_ano) + " AND " + Equals("ENT_CODIGO", ARow.Fent_codigo) +
           " AND " + Equals("EXE_ANO", ARow.Fexe_ano);
}

// Writes ARow into ATable by AColumns: an update of its id when AUpdate and the row is one of
// the same payment (ID_PAGAMENTO), else an insert numbered by SEQ. Sets id and seq.
template <typename T>
void Write(IConnection& AConnection, const char* ATable, T& ARow,
           const std::vector<TEmpColumn>& AColumns, bool AUpdate) {
    TEmpRecords::TWrite write = TEmpRecords::Prepare(ARow, AColumns, true, 0);
    const auto take = [&](const std::shared_ptr<IDataSet>& AStored) {
        TClientDataSet& rows = AStored->DataSet();
        if (rows.IsEmpty())
            return false;
        rows.First();
        ARow.Fid = TEmpRecords::IntOf(rows.ValueByName("ID"));
        ARow.Fseq = TEmpRecords::IntOf(rows.ValueByName("SEQ"));
        return true;
    };
    if (AUpdate && ARow.Fid != kNullInt && ARow.Fid > 0) {
        auto statement = AConnection.GetDataSet(
            std::string("UPDATE ") + ATable + " SET " + write.Sets() +
                " WHERE ID = :ROW_ID AND ID_PAGAMENTO IS NOT DISTINCT FROM :ROW_PAGAMENTO"
                " RETURNING ID, SEQ",
            false);
        write.Values.BindTo(*statement);
        statement->addParameter("ROW_ID", TFieldValue(ARow.Fid));
        statement->addParameter("ROW_PAGAMENTO", ARow.Fid_pagamento == kNullInt
                                                     ? TFieldValue()
                                                     : TFieldValue(ARow.Fid_pagamento));
        statement->open();
        if (take(statement) && ARow.Fid != kNullInt)
            return;
    }
    write.Names.push_back("SEQ");
    write.Marks.push_back(":SEQ");
    TNumbering::InsertWithNextNumber(
        AConnection, ATable, "SEQ",
        [&](int ANumber) {
            write.Set("SEQ", TFieldValue(ANumber));
            take(TEmpRecords::Run(AConnection, ATable, write, "", "ID, SEQ"));
        },
        PaymentScope(ARow));
}

}  // namespace TRestosPaymentRows
