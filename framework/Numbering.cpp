#include "framework/Numbering.hpp"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "framework/DatabaseSlots.hpp"
#include "framework/TurnLines.hpp"

namespace TNumbering {

namespace {
// Each attempt waits for the transaction that holds the row, so a save among many concurrent
// ones may lose the row to each of the others in turn before it holds it.
constexpr int kHoldAttempts = 100;
// Enough rows that the tables one save numbers together (a commitment and its sources, a
// payment, its order, its bank posting and its sources, a liquidation and its invoices) each
// hold a row of its own: two tables on one row make the saves of both wait for each other
// until their commits, although their numbers never meet.
constexpr unsigned kTableRows = 256;

// The row of TORVANE_NUMERACAO that the inserts of ATable hold (FNV-1a of the name).
std::string TableRow(const std::string& ATable) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : ATable) hash = (hash ^ c) * 16777619u;
    const unsigned bucket = hash % kTableRows;
    return std::string("TABELA_") + static_cast<char>('0' + bucket / 100) +
           static_cast<char>('0' + bucket / 10 % 10) + static_cast<char>('0' + bucket % 10);
}

// The transactions of this server that want one row of TORVANE_NUMERACAO take it in turn, in
// the order they came (a line of TTurnLines): the first one in line updates the row, the others
// wait here, without a database slot, rather than on the row in the engine, where every commit
// of the holder would wake them all to fail on its new version and try again. The turn only
// orders: the row's lock still guards the numbers against every transaction, other processes'
// among them, and a transaction that waited kTurnPatience (a line that does not move: crosswise
// waits the engine would see, or a long lot) goes on to the row and waits there, as without the
// turn.
constexpr auto kTurnPatience = std::chrono::seconds(10);

// The rows whose turn each open transaction holds, so that it takes each once.
struct THeldTurns {
    std::mutex Lock;
    std::set<std::pair<const IConnection*, std::string>> Held;
};

THeldTurns& HeldTurns() {
    static THeldTurns held;
    return held;
}

// The turn of row ARow for AConnection's open transaction, kept until it ends; at once when
// the transaction has it already.
void TakeTurn(IConnection& AConnection, const std::string& ARow) {
    if (!AConnection.InTransaction())
        return;
    const std::pair<const IConnection*, std::string> mine{&AConnection, ARow};
    THeldTurns& turns = HeldTurns();
    {
        std::lock_guard guard(turns.Lock);
        if (turns.Held.count(mine))
            return;
    }
    const std::string line = "numeração|" + ARow;
    const unsigned long long ticket = TTurnLines::Join(line);
    bool held = TTurnLines::Holds(line, ticket, 1);
    if (!held)
        TDatabaseSlots::WaitHoldingRows(
            [&] { held = TTurnLines::Await(line, ticket, 1, kTurnPatience); });
    if (!held)
        return;
    {
        std::lock_guard guard(turns.Lock);
        turns.Held.insert(mine);
    }
    AConnection.AtTransactionEnd([mine, line, ticket] {
        {
            THeldTurns& turns = HeldTurns();
            std::lock_guard guard(turns.Lock);
            turns.Held.erase(mine);
        }
        TTurnLines::Leave(line, ticket);
    });
}

// Holds ATable's row until the caller's transaction ends, so that the saves that number the
// table take their numbers one after the other: an insert whose number another took meanwhile
// would fail on the key, and the engine's undo of such an insert can take a row of the other
// transaction with it. A database without the row (its schema not yet applied) holds nothing
// and relies on the key alone; a deadlock reaches the caller.
void HoldTable(IConnection& AConnection, const std::string& ATable) {
    if (!AConnection.InTransaction())
        return;
    const std::string row = TableRow(ATable);
    TakeTurn(AConnection, row);
    for (int attempt = 1;; ++attempt) {
        try {
            AConnection.ExecuteSql("UPDATE TORVANE_NUMERACAO SET CHAVE = CHAVE WHERE CHAVE = ?",
                                   {row});
            return;
        } catch (const TDatabaseError& e) {
            if (!e.IsLockConflict() || e.IsDeadlock() || attempt >= kHoldAttempts)
                throw;
        }
    }
}
}  // namespace

int NextNumber(IConnection& AConnection, const std::string& ATable,
               const std::string& AKeyColumn, const std::string& AScope) {
    std::string sql = "SELECT COALESCE(MAX(" + AKeyColumn + "), 0) + 1 AS NEXT_NUMBER FROM " + ATable;
    if (!AScope.empty())
        sql += " WHERE " + AScope;
    return static_cast<int>(AConnection.GetValueFromSql(sql)["NEXT_NUMBER"].AsInteger());
}

int InsertWithNextNumber(IConnection& AConnection, const std::string& ATable,
                         const std::string& AKeyColumn,
                         const std::function<void(int ANumber)>& AInsert,
                         const std::string& AScope, int AAttempts) {
    HoldTable(AConnection, ATable);
    for (int attempt = 1;; ++attempt) {
        const int number = NextNumber(AConnection, ATable, AKeyColumn, AScope);
        try {
            AInsert(number);
            return number;
        } catch (const TDatabaseError& e) {
            if (!e.IsUniqueViolation() || attempt >= AAttempts)
                throw;
        }
    }
}

int PreviousNumber(IConnection& AConnection, const std::string& ATable,
                   const std::string& AKeyColumn, const std::string& AScope) {
    std::string sql =
        "SELECT COALESCE(MIN(" + AKeyColumn + "), 0) - 1 AS PREVIOUS_NUMBER FROM " + ATable;
    if (!AScope.empty())
        sql += " WHERE " + AScope;
    return static_cast<int>(AConnection.GetValueFromSql(sql)["PREVIOUS_NUMBER"].AsInteger());
}

int InsertWithPreviousNumber(IConnection& AConnection, const std::string& ATable,
                             const std::string& AKeyColumn,
                             const std::function<void(int ANumber)>& AInsert,
                             const std::string& AScope, int AAttempts) {
    HoldTable(AConnection, ATable);
    for (int attempt = 1;; ++attempt) {
        const int number = PreviousNumber(AConnection, ATable, AKeyColumn, AScope);
        try {
            AInsert(number);
            return number;
        } catch (const TDatabaseError& e) {
            if (!e.IsUniqueViolation() || attempt >= AAttempts)
                throw;
        }
    }
}

void HoldNumbering(IConnection& AConnection, const std::string& AKey) {
    // The write waits while another transaction holds the row; once that one ends, the
    // read-committed retry writes the row's new version and holds it. The first save of a
    // sequence inserts its row, and a second one racing it meets the key and retries.
    TakeTurn(AConnection, AKey);
    for (int attempt = 1;; ++attempt) {
        try {
            AConnection.ExecuteSql(
                "UPDATE OR INSERT INTO TORVANE_NUMERACAO (CHAVE) VALUES (?) MATCHING (CHAVE)",
                {AKey});
            return;
        } catch (const TDatabaseError& e) {
            if ((!e.IsLockConflict() && !e.IsUniqueViolation()) || attempt >= kHoldAttempts)
                throw;
        }
    }
}

int NextHeldNumber(IConnection& AConnection, const std::string& AKey, const std::string& ATable,
                   const std::string& AKeyColumn, const std::string& AScope) {
    HoldNumbering(AConnection, AKey);
    return NextNumber(AConnection, ATable, AKeyColumn, AScope);
}

}  // namespace TNumbering
