#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/Connection.hpp"

// What the council registers share: how their values are bound, the lock under which a new
// document number is taken, and where a member's or meeting's document lies in the repository.
namespace TConselhoDocumento {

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

// The next document number of ANumberColumn in ATable (greatest plus one, 1 when there is
// none), taken holding the numbering of ATable (TNumbering::HoldNumbering): it stays this save's until its transaction ends.
int NextDocumentNumber(IConnection& AConnection, const std::string& ATable,
                       const std::string& ANumberColumn);

// The document's path inside the repository (TRegisterDocument::RelativePath in the folder
// "CONSELHO"): the request's exercise is the year, the month that of the pt-BR date ADate (12
// when it is blank or no date, the empty date's month).
std::string RelativePath(const std::string& APrefix, int AExercicio, const std::string& ADate,
                         int ANumber);

}  // namespace TConselhoDocumento
