/*
 * Limits process rows to the request's entity by way of their service rows: one builder writes
 * that condition as SQL text, and the existence check here, like the DAO's list and delete, embeds
 * it as a subquery. The update helper stands apart from this.
 */
#include "domain/liquidation/NotaFiscalServProcRows.hpp"

#include <stdexcept>

namespace TNotaFiscalServProcRows {

// AEntity and AExercise are pasted in as text, so pass markers, not values. With "?" markers the
// entity is bound before the exercise.
std::string ServiceRowsOf(const TScope& AScope, const std::string& AEntity,
                          const std::string& AExercise) {
    std::string rows = std::string("SELECT S.ID FROM ") + AScope.ServiceTable +
                       " S WHERE S.ENT_CODIGO = " + AEntity;
    if (AScope.ByExercise)
        rows += " AND S.EXE_ANO = " + AExercise;
    return rows;
}

void RequireServiceRow(IConnection& AConnection, const TScope& AScope, int AidServico,
                       TRequestRef Req) {
    TEmpRecords::TQuery held;
    // Appending AND works because ServiceRowsOf ends inside its WHERE clause.
    held.Sql = "SELECT COUNT(*) AS N FROM (" + ServiceRowsOf(AScope, ":SRV_ENT", ":SRV_EXE") +
               " AND S.ID = :SRV_ID) H";
    held.Values = TChildRows::Scope(kServiceRowsScope, Req);
    // Set after the assignment above, which would otherwise discard it.
    held.Values.Set("SRV_ID", AidServico);
    if (TDocumentFlow::FirstValue(held.Open(AConnection), "N").AsInteger() == 0)
        throw std::runtime_error("Nota fiscal de serviço não encontrada nesta entidade.");
}

}  // namespace TNotaFiscalServProcRows

namespace TNotaFiscalValues {

int UpdateWhere(IConnection& AConnection, const std::string& ATable, TEmpRecords::TWrite AWrite,
                const std::string& AWhere,
                std::initializer_list<std::pair<const char*, TFieldValue>> AKeys) {
    TEmpRecords::TQuery update;
    update.Sql =
        "UPDATE " + ATable + " SET " + AWrite.Sets() + " WHERE " + AWhere + " RETURNING ID";
    update.Values = std::move(AWrite.Values);
    // Keys share one set with the written values, so their names must differ.
    for (const auto& [name, value] : AKeys) update.Values.Set(name, value);
    return TChildRows::Returned(update.Open(AConnection), "ID", kNullInt);
}

}  // namespace TNotaFiscalValues
