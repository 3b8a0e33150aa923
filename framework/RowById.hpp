#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/Connection.hpp"

// Rows identified by an ID column that the database gives (a generator's trigger): found by
// their key or their ID, written by ID, inserted with the ID they got. Values are bound; table
// and column names come from the data-access classes only.
namespace TRowById {

// The columns of one row to write, by name (names come from the data-access classes only).
using TColumnValues = std::vector<std::pair<std::string, TFieldValue>>;

// A stored document row: its ID and its document number (kNullInt when it has none).
struct TStoredRow {
    int Id = 0;
    int Number = 0;
};

// The first row of ATable (lowest ID) whose AKey columns equal the values, null equal to null
// as a MATCHING clause compares them; nullopt when there is none.
std::optional<TStoredRow> FindMatching(IConnection& AConnection, const std::string& ATable,
                                       const std::string& ANumberColumn, const TColumnValues& AKey);
// The row of ATable with that ID; nullopt when there is none.
std::optional<TStoredRow> FindById(IConnection& AConnection, const std::string& ATable,
                                   const std::string& ANumberColumn, int AId);
// Writes AColumns and DATAMOD (today) into row AId of ATable.
void UpdateRow(IConnection& AConnection, const std::string& ATable, int AId,
               const TColumnValues& AColumns);
// Inserts AColumns and DATAMOD (today) as a new row of ATable; the ID the database gave it.
int InsertRow(IConnection& AConnection, const std::string& ATable, const TColumnValues& AColumns);

}  // namespace TRowById
