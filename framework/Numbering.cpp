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

uint32_t Fnv1a(const std::string& AText) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : AText) hash = (hash ^ c) * 16777619u;
    return hash;
}

// The row of TORVANE_NUMERACAO that the inserts of ATable hold (FNV-1a of the name).
std::string TableRow(const std::string& ATable) {
    const unsigned bucket = Fnv1a(ATable) % kTableRows;
    return std::string("TABELA_") + static_cast<char>('0' + bucket / 100) +
           static_cast<char>('0' + bucket / 10 % 10) + static_cast<char>('0' + bucket % 10);
}

// Tables whose numbers run in many small series that saves number at once (a payment's or a
// liquidation's number within its commitment): their inserts hold one of kScopeRows rows chosen
// by the series ("CON_PAGAMENTO#0417"), so two saves wait for each other only when their series
// share a row, not on every insert of the table. The rows are made by the schema (schema/00_base.sql); a
// database without them holds the table's row. A transaction that numbers several series of
// such a table takes all its rows first (HoldEverySeries), so it never waits for one of them
// while holding what a save of one series waits for.
const std::set<std::string> kSeriesTables = {"CON_PAGAMENTO", "CON_LIQUIDACAO"};
constexpr unsigned kScopeRows = 1024;

std::string SeriesRow(const std::string& ATable, const std::string& AScope) {
    const unsigned bucket = Fnv1a(AScope) % kScopeRows;
    std::string digits = std::to_string(bucket);
    return ATable + "#" + std::string(4 - digits.size(), '0') + digits;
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

// The rows whose turn each open transaction holds, so that it takes each once, and the series
// tables whose rows it holds all (HoldEverySeries).
struct THeldTurns {
    std::mutex Lock;
    std::set<std::pair<const IConnection*, std::string>> Held;
    std::set<std::pair<const IConnection*, std::string>> EverySeries;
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

// Holds row ARow of TORVANE_NUMERACAO in its turn; whether the row is there.
bool HoldRow(IConnection& AConnection, const std::string& ARow) {
    TakeTurn(AConnection, ARow);
    for (int attempt = 1;; ++attempt) {
        try {
            return AConnection.ExecuteSql(
                       "UPDATE TORVANE_NUMERACAO SET CHAVE = CHAVE WHERE CHAVE = ?", {ARow}) > 0;
        } catch (const TDatabaseError& e) {
            if (!e.IsLockConflict() || e.IsDeadlock() || attempt >= kHoldAttempts)
                throw;
        }
    }
}

bool HoldsEverySeries(const IConnection& AConnection, const std::string& ATable) {
    THeldTurns& turns = HeldTurns();
    std::lock_guard guard(turns.Lock);
    return turns.EverySeries.count({&AConnection, ATable}) > 0;
}

// Holds ATable's row (a series table's: the row of series AScope) until the caller's
// transaction ends, so that the saves that number the table take their numbers one after the
// other: an insert whose number another took meanwhile would fail on the key, and the engine's
// undo of such an insert can take a row of the other transaction with it. A database without
// the row (its schema not yet applied) holds nothing and relies on the key alone; a deadlock
// reaches the caller.
void HoldTable(IConnection& AConnection, const std::string& ATable, const std::string& AScope) {
    if (!AConnection.InTransaction())
        return;
    if (kSeriesTables.count(ATable)) {
        if (HoldsEverySeries(AConnection, ATable) || HoldRow(AConnection, SeriesRow(ATable, AScope)))
            return;
    }
    HoldRow(AConnection, TableRow(ATable));
}
}  // namespace

void HoldEverySeries(IConnection& AConnection, const std::string& ATable) {
    if (!AConnection.InTransaction() || !kSeriesTables.count(ATable) ||
        HoldsEverySeries(AConnection, ATable))
        return;
    // One statement over the rows in key order: two transactions that take them all meet on the
    // first row, and one that holds a single row is waited for without being kept waiting.
    for (int attempt = 1;; ++attempt) {
        try {
            AConnection.ExecuteSql(
                "UPDATE TORVANE_NUMERACAO SET CHAVE = CHAVE WHERE CHAVE STARTING WITH ? "
                "ORDER BY CHAVE",
                {ATable + "#"});
            break;
        } catch (const TDatabaseError& e) {
            if (!e.IsLockConflict() || e.IsDeadlock() || attempt >= kHoldAttempts)
                throw;
        }
    }
    HoldRow(AConnection, TableRow(ATable));
    const std::pair<const IConnection*, std::string> mine{&AConnection, ATable};
    {
        THeldTurns& turns = HeldTurns();
        std::lock_guard guard(turns.Lock);
        turns.EverySeries.insert(mine);
    }
    AConnection.AtTransactionEnd([mine] {
        THeldTurns& turns = HeldTurns();
        std::lock_guard guard(turns.Lock);
        turns.EverySeries.erase(mine);
    });
}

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
    HoldTable(AConnection, ATable, AScope);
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

int InsertWithNextNumberInHeldScope(IConnection& AConnection, const std::string& ATable,
                                    const std::string& AKeyColumn,
                                    const std::function<void(int ANumber)>& AInsert,
                                    const std::string& AScope) {
    const int number = NextNumber(AConnection, ATable, AKeyColumn, AScope);
    AInsert(number);
    return number;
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
    HoldTable(AConnection, ATable, AScope);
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
