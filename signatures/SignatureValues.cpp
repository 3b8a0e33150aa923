/*
 * Turns model fields into SQL parameter values and runs the writes and deletes of the signature
 * DAOs. Blank input becomes NULL or a default.
 */
#include "signatures/SignatureValues.hpp"

#include <stdexcept>

#include "framework/Ascii.hpp"

namespace TSignatureValues {

TFieldValue Text(const std::string& AValue, const std::string& ADefault) {
    std::string text = TAscii::Trim(AValue);
    // This text counts as blank too. " 01 " gives "01", and blanks with the default "00" give
    // "00".
    if (text.empty() || text == "-987654321")
        text = TAscii::Trim(ADefault);
    return text.empty() ? TFieldValue() : TFieldValue(text);
}

TFieldValue Integer(int AValue) {
    return TFieldValue::IntegerOrNull(AValue);
}

TFieldValue Positive(int AValue) {
    return AValue > 0 ? TFieldValue(AValue) : TFieldValue();
}

std::optional<TDateTime> Day(const std::string& AValue) {
    const std::string text = TAscii::Trim(AValue);
    if (text.empty())
        return std::nullopt;
    // The TryStrToDate format has priority; ISO 8601 is tried only when it fails. Both drop the
    // time of day.
    if (const auto day = TryStrToDate(text))
        return day->DateOnly();
    if (const auto iso = TryISO8601ToDate(text))
        return iso->DateOnly();
    // Text that fits neither format raises, so it is not stored as NULL like a blank date.
    throw std::invalid_argument("Data inválida '" + text + "'");
}

TFieldValue Date(const std::string& AValue) {
    const auto day = Day(AValue);
    return day ? TFieldValue(*day) : TFieldValue();
}

int Returning(IConnection& AConnection, const std::string& ASql,
              const std::vector<std::pair<std::string, TFieldValue>>& AValues,
              const std::string& AReturned) {
    auto stored = AConnection.GetDataSet(ASql, false);
    for (const auto& [name, value] : AValues) stored->addParameter(name, value);
    stored->open();
    TClientDataSet& rows = stored->DataSet();
    // No row, or no column of that name, gives 0, which callers read as no id.
    if (rows.IsEmpty() || rows.FieldIndex(AReturned) < 0)
        return 0;
    rows.First();
    return static_cast<int>(rows.ValueByName(AReturned).AsInteger());
}

bool Delete(IConnection& AConnection, const std::string& ASql, int AId) {
    // True when at least one row was deleted.
    return AConnection.ExecuteSql(ASql, {AId}) > 0;
}

}  // namespace TSignatureValues
