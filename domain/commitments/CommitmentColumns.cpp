#include "domain/commitments/CommitmentColumns.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"
#include "framework/ColumnMetadata.hpp"

namespace CommitmentColumnsDetail {

// The digits of a double as the decimal a text wrote: at most 15 significant digits, which a
// double keeps exactly ("100.005" stays 100.005, 0.1 + 0.2 is 0.3 again). Sign apart.
struct TDecimal {
    bool Negative = false;
    std::string Whole;     // without leading zeros ("" for 0)
    std::string Fraction;  // without trailing zeros
};

TDecimal DecimalOf(double AValue) {
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(AValue));  // d.dddddddddddddde+XX
    std::string digits;
    const char* p = text;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    const int exponent = std::atoi(p + 1);
    TDecimal decimal;
    decimal.Negative = AValue < 0;
    const int point = exponent + 1;  // digits before the point
    if (point <= 0) {
        decimal.Fraction = std::string(static_cast<size_t>(-point), '0') + digits;
    } else if (static_cast<size_t>(point) >= digits.size()) {
        decimal.Whole = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    } else {
        decimal.Whole = digits.substr(0, static_cast<size_t>(point));
        decimal.Fraction = digits.substr(static_cast<size_t>(point));
    }
    decimal.Whole.erase(0, decimal.Whole.find_first_not_of('0') == std::string::npos
                               ? decimal.Whole.size()
                               : decimal.Whole.find_first_not_of('0'));
    decimal.Fraction.erase(decimal.Fraction.find_last_not_of('0') + 1);
    return decimal;
}

// "1.234.567,891" as pt-BR writes it.
std::string PtBr(const TDecimal& ADecimal) {
    const std::string whole = ADecimal.Whole.empty() ? "0" : ADecimal.Whole;
    std::string text;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            text += '.';
        text += whole[i];
    }
    if (!ADecimal.Fraction.empty())
        text += "," + ADecimal.Fraction;
    return (ADecimal.Negative ? "-" : "") + text;
}

// The greatest value of a column of AWhole digits before the point and AScale after it.
std::string Greatest(int AWhole, int AScale) {
    TDecimal greatest;
    greatest.Whole = std::string(static_cast<size_t>(AWhole > 0 ? AWhole : 0), '9');
    greatest.Fraction = std::string(static_cast<size_t>(AScale > 0 ? AScale : 0), '9');
    return PtBr(greatest);
}

std::string Decimals(int AScale) {
    return AScale == 1 ? "1 casa decimal" : std::to_string(AScale) + " casas decimais";
}

}  // namespace CommitmentColumnsDetail

namespace TEmpRecords {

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

std::string TWrite::Sets(const std::vector<std::string>& AKept) const {
    std::string sets;
    for (size_t i = 0; i < Names.size(); ++i)
        if (std::find(AKept.begin(), AKept.end(), Names[i]) == AKept.end())
            sets += (sets.empty() ? "" : ", ") + Names[i] + " = " + Marks[i];
    return sets;
}

TWrite Prepare(const TModelBase& AModel, const std::vector<TEmpColumn>& AColumns, bool AInsert,
               int AUser) {
    TWrite write;
    std::vector<TAmount> balances;
    for (const TEmpColumn& column : AColumns) {
        if (column.Rule == TEmpWrite::ReadOnly || (column.Rule == TEmpWrite::InsertOnly && !AInsert))
            continue;
        const std::string name = TAscii::Upper(column.Line.Column);
        write.Names.push_back(name);
        if (column.Rule == TEmpWrite::Amount)
            write.Amounts.push_back({name, column.Line.JsonName});
        else if (column.Rule == TEmpWrite::InsertOnly)
            balances.push_back({name, column.Line.JsonName});
        if (column.Rule == TEmpWrite::Today) {
            write.Marks.push_back("CURRENT_DATE");
            continue;
        }
        write.Marks.push_back(":" + name);
        write.Values.Set(name, column.Rule == TEmpWrite::User ? TFieldValue(AUser)
                                                              : Written(AModel, column));
    }
    write.Amounts.insert(write.Amounts.end(), balances.begin(), balances.end());
    return write;
}

TFieldValue CheckAmount(IConnection& AConnection, const std::string& ATable,
                        const TAmount& AAmount, const TFieldValue& AValue) {
    using namespace CommitmentColumnsDetail;
    if (AValue.IsNull())
        return AValue;
    const double value = AValue.AsFloat();
    if (!std::isfinite(value))
        throw std::invalid_argument("Valor inválido para o campo " + AAmount.JsonName +
                                    ": não é um número.");
    const auto columns = TColumnMetadata::Of(AConnection, ATable);
    const auto found = columns->find(AAmount.Name);
    if (found == columns->end() || !found->second.Exact())
        return AValue;
    const int scale = found->second.Scale;
    const int whole = found->second.Digits() - scale;
    const TDecimal decimal = DecimalOf(value);
    const std::string said = "O valor " + PtBr(decimal) + " do campo " + AAmount.JsonName;
    const double unit = std::pow(10.0, scale);
    const double scaled = value * unit;
    const double kept = std::round(scaled);
    // A double keeps the binary noise of the arithmetic that made it (1000 - 3 * 333.33 is
    // 0.01000000000004...): a value that close to a kept digit is that digit; one further from
    // it has digits the column would lose.
    const double noise = 1e-6 + std::fabs(scaled) * 1e-15;
    if (std::fabs(scaled - kept) > noise) {
        if (kept == 0)
            throw std::invalid_argument(said + " seria gravado como zero: o campo guarda " +
                                        Decimals(scale) + ".");
        throw std::invalid_argument(said + " tem mais casas decimais do que o campo guarda (" +
                                    Decimals(scale) + ").");
    }
    if (static_cast<int>(DecimalOf(kept / unit).Whole.size()) > whole)
        throw std::invalid_argument(said + " excede o maior valor que o campo guarda (" +
                                    Greatest(whole, scale) + ").");
    return TFieldValue(kept / unit);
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
    TLibFunctionsDatabase::TBoundValues values = AWrite.Values;
    for (const TAmount& amount : AWrite.Amounts) {
        for (const auto& [name, value] : AWrite.Values.Values())
            if (name == amount.Name)
                values.Set(name, CheckAmount(AConnection, ATable, amount, value));
    }
    auto statement = AConnection.GetDataSet(sql, false);
    values.BindTo(*statement);
    statement->open();
    return statement;
}

bool DeleteWhere(IConnection& AConnection, const std::string& ATable, const std::string& AColumn,
                 int AValue) {
    return AConnection.ExecuteSql("DELETE FROM " + ATable + " WHERE " + AColumn + " = ?",
                                  {TFieldValue(AValue)}) > 0;
}

std::shared_ptr<IDataSet> TQuery::Open(IConnection& AConnection) const {
    auto rows = AConnection.GetDataSet(Sql, false);
    Values.BindTo(*rows);
    rows->open();
    return rows;
}

}  // namespace TEmpRecords
