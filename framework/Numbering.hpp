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

// For a transaction that numbers several series of one table at once (a lot of payments of
// many commitments): holds every row the table's series take (Numbering.cpp's series tables),
// in one order, before any of them, until the transaction ends. A save of one series holds only
// its series' row, so a transaction that took one row and waited for another could wait for a
// save that waits for what it holds. Nothing for other tables.
void HoldEverySeries(IConnection& AConnection, const std::string& ATable);

// InsertWithNextNumber for a scope that hangs on a row the caller's transaction holds or has
// just inserted (a payment's source rows, numbered within the payment): no other transaction
// can insert into the scope meanwhile, so no numbering row is held and the saves of other rows
// do not wait for this one's commit.
int InsertWithNextNumberInHeldScope(IConnection& AConnection, const std::string& ATable,
                                    const std::string& AKeyColumn,
                                    const std::function<void(int ANumber)>& AInsert,
                                    const std::string& AScope);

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
