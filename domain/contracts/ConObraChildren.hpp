#pragma once
#include <string>

#include "framework/Connection.hpp"

// What the data-access classes of a public work's children share.
namespace ConObraChildren {

// Deletes the rows of ATable whose AColumn is AKey (names of the data-access classes only);
// true when a row went. A database failure is raised again with its message.
bool DeleteWhere(IConnection& AConnection, const std::string& ATable, const std::string& AColumn,
                 int AKey);
// The condition of the rows of one work's year and number, for the numbering of its children.
std::string WorkScope(int AExeAno, int AObraNumero);
// The integer of column AName of the first row; kNullInt for null or no row.
int IntegerOf(IDataSet& AStored, const char* AName);

}  // namespace ConObraChildren
