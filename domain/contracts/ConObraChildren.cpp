#include "domain/contracts/ConObraChildren.hpp"

#include <stdexcept>

#include "framework/ModelBase.hpp"

namespace ConObraChildren {

bool DeleteWhere(IConnection& AConnection, const std::string& ATable, const std::string& AColumn,
                 int AKey) {
    return AConnection.ExecuteSql("DELETE FROM " + ATable + " WHERE " + AColumn + " = ?",
                                  {AKey}) > 0;
}

std::string WorkScope(int AExeAno, int AObraNumero) {
    const auto equals = [](const char* AColumn, int AValue) {
        return AValue == kNullInt ? std::string(AColumn) + " IS NULL"
                                  : std::string(AColumn) + " = " + std::to_string(AValue);
    };
    return equals("EXE_ANO", AExeAno) + " AND " + equals("OBRA_NUMERO", AObraNumero);
}

int IntegerOf(IDataSet& AStored, const char* AName) {
    TClientDataSet& rows = AStored.DataSet();
    if (rows.IsEmpty())
        return kNullInt;
    rows.First();
    const TFieldValue value = rows.ValueByName(AName);
    return value.IsNull() ? kNullInt : static_cast<int>(value.AsInteger());
}

}  // namespace ConObraChildren
