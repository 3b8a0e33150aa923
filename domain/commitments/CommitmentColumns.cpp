#include "domain/commitments/CommitmentColumns.hpp"

#include <stdexcept>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"

namespace TEmpRecords {

int IntOf(const TFieldValue& AValue) {
    return AValue.IsNull() ? kNullInt : static_cast<int>(AValue.AsInteger());
}

TFieldValue Written(const TModelBase& AModel, const TEmpColumn& AColumn) {
    const TFieldValue value = AColumn.Line.Get(AModel);
    const std::string text = value.IsNull() ? std::string() : value.AsString();
    switch (AColumn.Rule) {
    case TEmpWrite::AsIs:
        return TCreditorValues::Integer(IntOf(value));
    case TEmpWrite::NullBelow1: {
        const int number = IntOf(value);
        return number < 1 ? TFieldValue() : TFieldValue(number);
    }
    case TEmpWrite::NullBelow0: {
        const int number = IntOf(value);
        return number < 0 ? TFieldValue() : TFieldValue(number);
    }
    case TEmpWrite::ZeroBelow1: {
        const int number = IntOf(value);
        return TFieldValue(number < 1 ? 0 : number);
    }
    case TEmpWrite::Text:
        return AColumn.MaxChars > 0 ? TCreditorValues::TextCut(text, AColumn.MaxChars)
                                    : TCreditorValues::Text(text);
    case TEmpWrite::TextKept:
        return text.empty() || text == "-987654321" ? TFieldValue() : TFieldValue(text);
    case TEmpWrite::TextOrEmpty: {
        const std::string trimmed = TAscii::Trim(text);
        return TFieldValue(trimmed == "-987654321" ? std::string() : trimmed);
    }
    case TEmpWrite::Amount:
    case TEmpWrite::InsertOnly:
        return value.IsNull() ? TFieldValue(0.0) : TFieldValue(value.AsFloat());
    case TEmpWrite::Date:
        return TCreditorValues::PtBrDate(text);
    case TEmpWrite::User:
    case TEmpWrite::Today:
    case TEmpWrite::Null:
    case TEmpWrite::ReadOnly:
        break;
    }
    return TFieldValue();
}

TWrite Prepare(const TModelBase& AModel, const std::vector<TEmpColumn>& AColumns, bool AInsert,
               int AUser) {
    TWrite write;
    for (const TEmpColumn& column : AColumns) {
        if (column.Rule == TEmpWrite::ReadOnly || (column.Rule == TEmpWrite::InsertOnly && !AInsert))
            continue;
        const std::string name = TAscii::Upper(column.Line.Column);
        write.Names.push_back(name);
        if (column.Rule == TEmpWrite::Today) {
            write.Marks.push_back("CURRENT_DATE");
            continue;
        }
        write.Marks.push_back(":" + name);
        write.Values.Set(name, column.Rule == TEmpWrite::User ? TFieldValue(AUser)
                                                              : Written(AModel, column));
    }
    return write;
}

std::shared_ptr<IDataSet> Run(IConnection& AConnection, const std::string& ATable,
                              const TWrite& AWrite, const std::string& AMatching,
                              const std::string& AReturning) {
    std::string names, marks;
    for (size_t i = 0; i < AWrite.Names.size(); ++i) {
        names += (i ? ", " : "") + AWrite.Names[i];
        marks += (i ? ", " : "") + AWrite.Marks[i];
    }
    std::string sql = std::string(AMatching.empty() ? "INSERT INTO " : "UPDATE OR INSERT INTO ") +
                      ATable + " (" + names + ") VALUES (" + marks + ")";
    if (!AMatching.empty())
        sql += " MATCHING (" + AMatching + ")";
    if (!AReturning.empty())
        sql += " RETURNING " + AReturning;
    auto statement = AConnection.GetDataSet(sql, false);
    AWrite.Values.BindTo(*statement);
    statement->open();
    return statement;
}

bool DeleteWhere(IConnection& AConnection, const std::string& ATable, const std::string& AColumn,
                 int AValue) {
    try {
        return AConnection.ExecuteSql("DELETE FROM " + ATable + " WHERE " + AColumn + " = ?",
                                      {TFieldValue(AValue)}) > 0;
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}

std::shared_ptr<IDataSet> TQuery::Open(IConnection& AConnection) const {
    auto rows = AConnection.GetDataSet(Sql, false);
    Values.BindTo(*rows);
    rows->open();
    return rows;
}

}  // namespace TEmpRecords
