#include "framework/Numbering.hpp"

namespace TNumbering {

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

}  // namespace TNumbering
