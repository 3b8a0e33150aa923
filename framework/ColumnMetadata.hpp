#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/Connection.hpp"

// The declared types of a table's columns, as the database itself keeps them (RDB$FIELDS): what
// a write checks its values against, so that no list of column types is kept by hand.
struct TColumnType {
    int Type = 0;       // RDB$FIELD_TYPE: 7 SMALLINT, 8 INTEGER, 16 BIGINT, 26 INT128, ...
    int SubType = 0;    // 1 NUMERIC, 2 DECIMAL for the integer types
    int Scale = 0;      // digits after the point (RDB$FIELD_SCALE is its negative)
    int Precision = 0;  // declared digits; 0 when the type declares none (plain INTEGER)

    // A number kept exactly, as a whole number of its smallest unit (NUMERIC, DECIMAL and the
    // integer types); floating point columns are not.
    bool Exact() const { return Type == 7 || Type == 8 || Type == 16 || Type == 26; }
    // The most digits the column keeps: the declared precision, else the integer type's own.
    int Digits() const;
};

namespace TColumnMetadata {

using TColumns = std::map<std::string, TColumnType>;  // upper-case column name to its type

// The columns of ATable (upper case) in the connection's database: read on the first call for
// that database and table, then kept for the life of the process. An empty map when the table
// is unknown (then nothing is kept, and the next call reads again).
std::shared_ptr<const TColumns> Of(IConnection& AConnection, const std::string& ATable);

}  // namespace TColumnMetadata
