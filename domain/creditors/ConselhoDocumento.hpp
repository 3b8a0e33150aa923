#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/RowById.hpp"

// What the council registers share: the lock under which a new document number is taken, and
// where a member's or meeting's document lies in the repository.
namespace TConselhoDocumento {

// The next document number of ANumberColumn in ATable (greatest plus one, 1 when there is
// none), taken holding the numbering of ATable (TNumbering::HoldNumbering): it stays this
// save's until its transaction ends.
int NextDocumentNumber(IConnection& AConnection, const std::string& ATable,
                       const std::string& ANumberColumn);

// The document's path inside the repository (TRegisterDocument::RelativePath in the folder
// "CONSELHO"): the request's exercise is the year, the month that of the pt-BR date ADate (12
// when it is blank or no date, the empty date's month).
std::string RelativePath(const std::string& APrefix, int AExercicio, const std::string& ADate,
                         int ANumber);

}  // namespace TConselhoDocumento
