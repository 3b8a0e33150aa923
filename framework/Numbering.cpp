#include "framework/Numbering.hpp"

namespace TNumbering {

namespace {
// Each attempt waits for the transaction that holds the row, so a save among many concurrent
// ones may lose the row to each of the others in turn before it holds it.
constexpr int kHoldAttempts = 100;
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
