/*
 * Holds a value that may be null, a number, text, a Boolean or a date-time, and an in-memory table
 * of rows of such values, each row able to carry tables of its own. The readers try the stored
 * alternatives one after another and end in a zero, false or empty result, which is what null
 * falls through to. Row access goes through CurrentRow, which checks the cursor and the field
 * index together. Fields have to be set before rows are appended, since the rows are sized from
 * the field list.
 */
#include "framework/DataSet.hpp"

#include "framework/Logs.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"

namespace DataSetDetail {

struct TTypeName {
    TFieldType Type;
    const char* Name;
};

// Searched in both directions, so one entry serves writing a type's name and reading it back. A
// type without an entry would be written as "ftUnknown" and be read back as that type.
constexpr TTypeName TypeNames[] = {
    {TFieldType::ftUnknown, "ftUnknown"},
    {TFieldType::ftString, "ftString"},
    {TFieldType::ftSmallint, "ftSmallint"},
    {TFieldType::ftInteger, "ftInteger"},
    {TFieldType::ftWord, "ftWord"},
    {TFieldType::ftBoolean, "ftBoolean"},
    {TFieldType::ftFloat, "ftFloat"},
    {TFieldType::ftCurrency, "ftCurrency"},
    {TFieldType::ftBCD, "ftBCD"},
    {TFieldType::ftDate, "ftDate"},
    {TFieldType::ftTime, "ftTime"},
    {TFieldType::ftDateTime, "ftDateTime"},
    {TFieldType::ftBytes, "ftBytes"},
    {TFieldType::ftVarBytes, "ftVarBytes"},
    {TFieldType::ftAutoInc, "ftAutoInc"},
    {TFieldType::ftBlob, "ftBlob"},
    {TFieldType::ftMemo, "ftMemo"},
    {TFieldType::ftGraphic, "ftGraphic"},
    {TFieldType::ftFmtMemo, "ftFmtMemo"},
    {TFieldType::ftFixedChar, "ftFixedChar"},
    {TFieldType::ftWideString, "ftWideString"},
    {TFieldType::ftLargeint, "ftLargeint"},
    {TFieldType::ftGuid, "ftGuid"},
    {TFieldType::ftTimeStamp, "ftTimeStamp"},
    {TFieldType::ftFMTBcd, "ftFMTBcd"},
    {TFieldType::ftFixedWideChar, "ftFixedWideChar"},
    {TFieldType::ftWideMemo, "ftWideMemo"},
    {TFieldType::ftLongWord, "ftLongWord"},
    {TFieldType::ftShortint, "ftShortint"},
    {TFieldType::ftByte, "ftByte"},
    {TFieldType::ftExtended, "ftExtended"},
    {TFieldType::ftSingle, "ftSingle"},
    {TFieldType::ftDataSet, "ftDataSet"},
};


// A decimal number written with either separator (the rows of other servers may carry either);
// no thousands separators.
std::optional<double> ParseDecimal(std::string_view AText) {
    std::string text = TAscii::Trim(AText);
    if (text.empty())
        return std::nullopt;
    // std::from_chars takes a leading minus but no plus, so "+3,5" would be refused without this.
    if (text.front() == '+')
        text.erase(0, 1);
    // "1,5" becomes "1.5". "1.234,56" becomes "1.234.56", where parsing stops at the second point,
    // and the check on end below refuses it.
    for (char& c : text) {
        if (c == ',')
            c = '.';
    }
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The check on end refuses trailing text such as "12abc". The finite check is needed because
    // from_chars also reads "inf" and "nan" as numbers.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Being [[noreturn]], it lets a reader end a branch here without a return value. The untrimmed
// text goes into the message.
[[noreturn]] void Unreadable(const std::string& AText, const char* AAs) {
    throw std::invalid_argument("'" + AText + "' não é um valor " + AAs + " válido");
}

}  // namespace DataSetDetail

const char* FieldTypeName(TFieldType AType) {
    for (const auto& entry : DataSetDetail::TypeNames) {
        if (entry.Type == AType)
            return entry.Name;
    }
    return "ftUnknown";
}

std::optional<TFieldType> FieldTypeFromName(std::string_view AName) {
    for (const auto& entry : DataSetDetail::TypeNames) {
        if (AName == entry.Name)
            return entry.Type;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Values

std::string TFieldValue::AsString() const {
    if (const auto* whole = std::get_if<int64_t>(&FValue))
        return std::to_string(*whole);
    if (const auto* decimal = std::get_if<double>(&FValue))
        return TLibFunctions::FloatToStr(*decimal);
    if (const auto* text = std::get_if<std::string>(&FValue))
        return *text;
    if (const auto* flag = std::get_if<bool>(&FValue))
        return *flag ? "True" : "False";
    if (const auto* moment = std::get_if<TDateTime>(&FValue))
        return FormatDateTime("dd/mm/yyyy hh:nn:ss", *moment);
    return "";
}

// Fractions are rounded half away from zero: 2.5 gives 3 and -2.5 gives -3. Blank text counts as 0
// like null, other text must satisfy TStrictNumber, and a date-time is refused rather than cut to
// its day number.
int64_t TFieldValue::AsInteger() const {
    if (const auto* whole = std::get_if<int64_t>(&FValue))
        return *whole;
    if (const auto* decimal = std::get_if<double>(&FValue)) {
        // The limit lies just under 2^63 (about 9.223e18), so llround gets no value that int64_t
        // cannot hold.
        if (!std::isfinite(*decimal) || std::fabs(*decimal) >= 9.2e18)
            DataSetDetail::Unreadable(AsString(), "inteiro");
        return std::llround(*decimal);
    }
    if (const auto* text = std::get_if<std::string>(&FValue)) {
        if (TAscii::Trim(*text).empty())
            return 0;
        if (auto value = TStrictNumber::ToInt64(*text))
            return *value;
        DataSetDetail::Unreadable(*text, "inteiro");
    }
    if (const auto* flag = std::get_if<bool>(&FValue))
        return *flag ? 1 : 0;
    if (std::holds_alternative<TDateTime>(FValue))
        DataSetDetail::Unreadable(AsString(), "inteiro");
    return 0;
}

// Unlike AsInteger, this accepts a date-time and gives its underlying number. Integers beyond 2^53
// may lose their last digits in the conversion to double.
double TFieldValue::AsFloat() const {
    if (const auto* whole = std::get_if<int64_t>(&FValue))
        return static_cast<double>(*whole);
    if (const auto* decimal = std::get_if<double>(&FValue))
        return *decimal;
    if (const auto* text = std::get_if<std::string>(&FValue)) {
        if (TAscii::Trim(*text).empty())
            return 0;
        if (auto value = DataSetDetail::ParseDecimal(*text))
            return *value;
        DataSetDetail::Unreadable(*text, "numérico");
    }
    if (const auto* flag = std::get_if<bool>(&FValue))
        return *flag ? 1 : 0;
    if (const auto* moment = std::get_if<TDateTime>(&FValue))
        return moment->Value;
    return 0;
}

// Numbers and texts follow different rules: the number 2 is true, while the text "2" throws,
// because text is limited to "true", "1", "false", "0" and blank, in any letter case.
bool TFieldValue::AsBoolean() const {
    if (const auto* flag = std::get_if<bool>(&FValue))
        return *flag;
    if (const auto* whole = std::get_if<int64_t>(&FValue))
        return *whole != 0;
    if (const auto* decimal = std::get_if<double>(&FValue))
        return *decimal != 0;
    if (const auto* text = std::get_if<std::string>(&FValue)) {
        const std::string lower = TAscii::Lower(TAscii::Trim(*text));
        if (lower == "true" || lower == "1")
            return true;
        if (lower == "false" || lower == "0" || lower.empty())
            return false;
        DataSetDetail::Unreadable(*text, "lógico");
    }
    if (std::holds_alternative<TDateTime>(FValue))
        DataSetDetail::Unreadable(AsString(), "lógico");
    return false;
}

// A number is taken as the date-time's underlying value, the reverse of AsFloat. A Boolean has no
// such reading and throws.
TDateTime TFieldValue::AsDateTime() const {
    if (const auto* moment = std::get_if<TDateTime>(&FValue))
        return *moment;
    if (const auto* whole = std::get_if<int64_t>(&FValue))
        return TDateTime(static_cast<double>(*whole));
    if (const auto* decimal = std::get_if<double>(&FValue))
        return TDateTime(*decimal);
    if (const auto* text = std::get_if<std::string>(&FValue)) {
        if (TAscii::Trim(*text).empty())
            return TDateTime();
        // A full date-time is tried first and a time alone second; the text is refused when both
        // fail.
        if (auto value = TryStrToDateTime(*text))
            return *value;
        if (auto value = TryStrToTime(*text))
            return *value;
        DataSetDetail::Unreadable(*text, "de data");
    }
    if (std::holds_alternative<bool>(FValue))
        DataSetDetail::Unreadable(AsString(), "de data");
    return TDateTime();
}

// ---------------------------------------------------------------------------------------------
// Cursor

int IDataSetCursor::FieldIndex(std::string_view AName) const {
    // Linear search that lowers each name again on every call, so loops over many rows do better
    // to look the index up once. With duplicate names the first field wins.
    const auto& defs = FieldDefs();
    const std::string wanted = TAscii::Lower(AName);
    for (size_t i = 0; i < defs.size(); ++i) {
        if (TAscii::Lower(defs[i].Name) == wanted)
            return static_cast<int>(i);
    }
    return -1;
}

TFieldValue IDataSetCursor::ValueByName(std::string_view AName) const {
    const int index = FieldIndex(AName);
    if (index < 0)
        throw std::out_of_range("Campo não encontrado: " + std::string(AName));
    return Value(index);
}

// ---------------------------------------------------------------------------------------------
// Client dataset

void TClientDataSet::SetFieldDefs(std::vector<TFieldDef> AFieldDefs) {
    // The nested flag is computed from the new list, after the move. The rows have to go because
    // their value and nested vectors are sized and ordered by the old fields.
    FFieldDefs = std::move(AFieldDefs);
    FHasNested = std::any_of(FFieldDefs.begin(), FFieldDefs.end(), [](const TFieldDef& def) {
        return def.Type == TFieldType::ftDataSet;
    });
    EmptyDataSet();
}

void TClientDataSet::EmptyDataSet() {
    FRows.clear();
    FCurrent = 0;
}

void TClientDataSet::Append(std::vector<TFieldValue> ARow) {
    // Checked before anything changes, so a refused row leaves the rows and the cursor as they
    // were.
    if (ARow.size() > FFieldDefs.size())
        throw std::invalid_argument("O registro tem " + std::to_string(ARow.size()) +
                                    " valores para " + std::to_string(FFieldDefs.size()) +
                                    " campos");
    // Default-constructed values are null, which is how a short row gets its missing fields.
    ARow.resize(FFieldDefs.size());
    TRow row{std::move(ARow), {}};
    // Nested gets one slot per field, so a field index addresses it directly. SetFieldDefs on a
    // slot works out that dataset's own nested flag, which is how deeper levels are prepared when
    // their rows are appended.
    if (FHasNested) {
        row.Nested.resize(FFieldDefs.size());
        for (size_t i = 0; i < FFieldDefs.size(); ++i) {
            if (FFieldDefs[i].Type == TFieldType::ftDataSet)
                row.Nested[i].SetFieldDefs(FFieldDefs[i].Fields);
        }
    }
    FRows.push_back(std::move(row));
    FCurrent = FRows.size() - 1;
}

// AIndex does not choose the row; it is checked here so that callers can index Values without a
// check of their own. The end of the rows is reported before a bad index.
const TClientDataSet::TRow& TClientDataSet::CurrentRow(int AIndex) const {
    if (Eof())
        throw std::out_of_range("Não há registro corrente");
    if (AIndex < 0 || AIndex >= FieldCount())
        throw std::out_of_range("Índice de campo fora dos limites: " + std::to_string(AIndex));
    return FRows[FCurrent];
}

TClientDataSet::TRow& TClientDataSet::CurrentRow(int AIndex) {
    // Casting const away is valid because this overload runs on a non-const object. The checks
    // thus stay in one place.
    return const_cast<TRow&>(std::as_const(*this).CurrentRow(AIndex));
}

TFieldValue TClientDataSet::Value(int AIndex) const {
    return CurrentRow(AIndex).Values[static_cast<size_t>(AIndex)];
}

void TClientDataSet::SetValue(int AIndex, TFieldValue AValue) {
    CurrentRow(AIndex).Values[static_cast<size_t>(AIndex)] = std::move(AValue);
}

void TClientDataSet::SetValueByName(std::string_view AName, TFieldValue AValue) {
    const int index = FieldIndex(AName);
    if (index < 0)
        throw std::out_of_range("Campo não encontrado: " + std::string(AName));
    SetValue(index, std::move(AValue));
}

const TClientDataSet& TClientDataSet::NestedDataSet(int AIndex) const {
    const TRow& row = CurrentRow(AIndex);
    const TFieldDef& def = FFieldDefs[static_cast<size_t>(AIndex)];
    // This check must come before the indexing below: without any ftDataSet field the row's Nested
    // vector is empty.
    if (def.Type != TFieldType::ftDataSet)
        throw std::invalid_argument("O campo " + def.Name + " não é um conjunto de dados");
    return row.Nested[static_cast<size_t>(AIndex)];
}

TClientDataSet& TClientDataSet::NestedDataSet(int AIndex) {
    return const_cast<TClientDataSet&>(std::as_const(*this).NestedDataSet(AIndex));
}

// Both by-name overloads use this, so an unknown name gives the same error in each. The field's
// type is checked later, by NestedDataSet.
int TClientDataSet::NestedIndex(std::string_view AName) const {
    const int index = FieldIndex(AName);
    if (index < 0)
        throw std::out_of_range("Campo não encontrado: " + std::string(AName));
    return index;
}

TClientDataSet& TClientDataSet::NestedDataSetByName(std::string_view AName) {
    return NestedDataSet(NestedIndex(AName));
}

const TClientDataSet& TClientDataSet::NestedDataSetByName(std::string_view AName) const {
    return NestedDataSet(NestedIndex(AName));
}

// Erasing moves the later rows down, so the unchanged index already points to the following row.
// Deleting index 2 of 3 rows leaves 2 rows, and the index is pulled back to 1. Deleting the sole
// row leaves index 0 with no rows, which Eof reports as the end.
void TClientDataSet::Delete() {
    if (Eof())
        throw std::out_of_range("Não há registro corrente");
    FRows.erase(FRows.begin() + static_cast<std::ptrdiff_t>(FCurrent));
    if (FCurrent >= FRows.size() && !FRows.empty())
        FCurrent = FRows.size() - 1;
}

// The index stops at the row count, so further calls at the end change nothing.
void TClientDataSet::Next() {
    if (FCurrent < FRows.size())
        ++FCurrent;
}
