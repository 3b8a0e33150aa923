#pragma once
#include <functional>
#include <string>

#include "framework/Connection.hpp"

// New numbers of hand-written resources: the greatest number plus one (1 on an empty table).
// Taking the number inside an UPDATE OR INSERT ... MATCHING lets two concurrent inserts take
// the same number and the second overwrite the first; here the row is inserted with a plain
// INSERT, the key refuses a number taken meanwhile, and the next number is tried.
namespace TNumbering {

// The next number of AKeyColumn in ATable: MAX + 1, or 1 when there is none. AScope, when not
// empty, is a condition of the caller's own (no outside text) that limits the rows counted.
int NextNumber(IConnection& AConnection, const std::string& ATable,
               const std::string& AKeyColumn, const std::string& AScope = "");

// Calls AInsert with NextNumber until it does not fail with a unique violation (at most
// AAttempts times) and gives the number it stored. Other failures reach the caller.
int InsertWithNextNumber(IConnection& AConnection, const std::string& ATable,
                         const std::string& AKeyColumn,
                         const std::function<void(int ANumber)>& AInsert,
                         const std::string& AScope = "", int AAttempts = 10);

// The downward form, for series counted below zero: MIN - 1 of AKeyColumn over the rows of
// AScope, or -1 when there is none (AScope should keep the series' own rows, "KEY < 0").
int PreviousNumber(IConnection& AConnection, const std::string& ATable,
                   const std::string& AKeyColumn, const std::string& AScope = "");

// Calls AInsert with PreviousNumber until it does not fail with a unique violation (at most
// AAttempts times) and gives the number it stored. Other failures reach the caller.
int InsertWithPreviousNumber(IConnection& AConnection, const std::string& ATable,
                             const std::string& AKeyColumn,
                             const std::function<void(int ANumber)>& AInsert,
                             const std::string& AScope = "", int AAttempts = 10);

// Numbers that no key guards (document numbers shared by two tables, or columns an old
// database may hold repeated) are taken while holding the row AKey of TORVANE_NUMERACAO until
// the caller's transaction ends: two saves never compute the same greatest-plus-one. A save
// that waited for another retries once that one ended. AKey names the sequence ("LEI_DOCUMENTO"),
// never outside text.
void HoldNumbering(IConnection& AConnection, const std::string& AKey);

// The next number of AKeyColumn in ATable taken under HoldNumbering(AKey): it stays this
// save's until its transaction ends.
int NextHeldNumber(IConnection& AConnection, const std::string& AKey, const std::string& ATable,
                   const std::string& AKeyColumn, const std::string& AScope = "");

}  // namespace TNumbering
