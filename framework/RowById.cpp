/*
 * Builds and runs the SQL that finds, changes and inserts rows known by their ID. The functions
 * put table and column names into the statement text, bind the values as parameters of the same
 * names, and then open the dataset. Both finders read their result through FirstRow.
 */
#include "framework/RowById.hpp"

#include "framework/ModelBase.hpp"

namespace TRowById {

namespace {

// A row without a number still gives a TStoredRow, with kNullInt as its Number, so callers can
// tell it from a missing row.
std::optional<TStoredRow> FirstRow(IDataSet& ADataSet, const std::string& ANumberColumn) {
    TClientDataSet& rows = ADataSet.DataSet();
    if (rows.IsEmpty())
        return std::nullopt;
    rows.First();
    const TFieldValue number = rows.ValueByName(ANumberColumn);
    return TStoredRow{static_cast<int>(rows.ValueByName("ID").AsInteger()),
                      number.IsNull() ? kNullInt : static_cast<int>(number.AsInteger())};
}

}  // namespace

std::optional<TStoredRow> FindMatching(IConnection& AConnection, const std::string& ATable,
                                       const std::string& ANumberColumn,
                                       const TColumnValues& AKey) {
    // The constant condition lets each key column be added with " AND ". An empty key therefore
    // matches every row and gives the one with the lowest ID.
    std::string sql = "SELECT FIRST 1 ID, " + ANumberColumn + " FROM " + ATable + " WHERE 1=1";
    for (const auto& [column, value] : AKey)
        sql += " AND " + column + " IS NOT DISTINCT FROM :" + column;
    auto dataSet = AConnection.GetDataSet(sql + " ORDER BY ID", false);
    for (const auto& [column, value] : AKey) dataSet->addParameter(column, value);
    dataSet->open();
    return FirstRow(*dataSet, ANumberColumn);
}

std::optional<TStoredRow> FindById(IConnection& AConnection, const std::string& ATable,
                                   const std::string& ANumberColumn, int AId) {
    auto dataSet = AConnection.GetDataSet(
        "SELECT ID, " + ANumberColumn + " FROM " + ATable + " WHERE ID = :ID", false);
    dataSet->addParameter("ID", AId).open();
    return FirstRow(*dataSet, ANumberColumn);
}

void UpdateRow(IConnection& AConnection, const std::string& ATable, int AId,
               const TColumnValues& AColumns) {
    std::string sql = "UPDATE " + ATable + " SET DATAMOD = CURRENT_DATE";
    for (const auto& [column, value] : AColumns) sql += ", " + column + " = :" + column;
    // The returned ID is not read, so an AId that no row has passes without a sign to the caller.
    auto dataSet = AConnection.GetDataSet(sql + " WHERE ID = :ID_LINHA RETURNING ID", false);
    for (const auto& [column, value] : AColumns) dataSet->addParameter(column, value);
    dataSet->addParameter("ID_LINHA", AId).open();
}

int InsertRow(IConnection& AConnection, const std::string& ATable, const TColumnValues& AColumns) {
    std::string columns = "DATAMOD";
    std::string values = "CURRENT_DATE";
    // Both lists grow in step: columns A and B give (DATAMOD, A, B) and (CURRENT_DATE, :A, :B).
    // Starting with DATAMOD keeps the statement valid when AColumns is empty.
    for (const auto& [column, value] : AColumns) {
        columns += ", " + column;
        values += ", :" + column;
    }
    auto dataSet = AConnection.GetDataSet(
        "INSERT INTO " + ATable + " (" + columns + ") VALUES (" + values + ") RETURNING ID", false);
    for (const auto& [column, value] : AColumns) dataSet->addParameter(column, value);
    dataSet->open();
    TClientDataSet& row = dataSet->DataSet();
    row.First();
    return static_cast<int>(row.ValueByName("ID").AsInteger());
}

}  // namespace TRowById
