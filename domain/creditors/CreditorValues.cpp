/*
 * Turns raw model values into bindable field values, with null standing for "no value", and
 * prepares documents for comparison by their digits. The text functions all end in Text, so
 * trimming and the no-value rule are decided in one place. The date functions throw on unreadable
 * input instead of storing null.
 */
#include "domain/creditors/CreditorValues.hpp"

#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/TextHelpers.hpp"

namespace TCreditorValues {

namespace {

constexpr std::string_view kNoValueText = "-987654321";
constexpr double kUnixEpochDays = 25569.0;  // 01/01/1970 as days since 30/12/1899

}  // namespace

TFieldValue Text(std::string_view AValue) {
    const std::string text = TAscii::Trim(AValue);
    if (text.empty() || text == kNoValueText)
        return TFieldValue();
    return TFieldValue(text);
}

TFieldValue TextCut(std::string_view AValue, size_t AMaxChars) {
    const std::string text = TAscii::Trim(AValue);
    // Counts characters but cuts at a byte position: "São Paulo" cut to 3 stops at byte 4, after
    // "São", because "ã" takes two bytes. A multi-byte character is therefore not split.
    size_t chars = 0;
    size_t at = 0;
    for (; at < text.size(); ++at) {
        // A byte that continues a UTF-8 sequence belongs to the character before it.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            continue;
        if (chars == AMaxChars)
            break;
        ++chars;
    }
    // Text trims again, so a cut that ends on a blank loses it.
    return Text(std::string_view(text).substr(0, at));
}

TFieldValue TextOr(std::string_view AValue, std::string_view ADefault) {
    TFieldValue value = Text(AValue);
    return value.IsNull() ? Text(ADefault) : value;
}

TFieldValue Positive(int AValue) {
    return AValue > 0 ? TFieldValue(AValue) : TFieldValue();
}

TFieldValue PositiveOrZero(int AValue) {
    return TFieldValue(AValue > 0 ? AValue : 0);
}

TFieldValue Integer(int AValue) {
    return TFieldValue::IntegerOrNull(AValue);
}

TFieldValue Date(std::string_view AValue) {
    const std::string text = TAscii::Trim(AValue);
    if (text.empty())
        return TFieldValue();
    // Tried before the date formats, so text made only of digits counts as seconds. 86400 gives
    // 25569 + 1 = 25570, which is 02/01/1970; 129600 gives 25570.5 and DateOnly drops the half
    // day.
    if (const auto unixTime = TStrictNumber::ToInt64(text))
        return TFieldValue(
            TDateTime(kUnixEpochDays + static_cast<double>(*unixTime) / 86400.0).DateOnly());
    if (const auto moment = TryStrToDateTime(text))
        return TFieldValue(moment->DateOnly());
    throw std::invalid_argument("Data inválida '" + std::string(AValue) + "'");
}

TFieldValue NoneAtZero(int AValue) {
    return AValue == 0 || AValue == kNullInt ? TFieldValue() : TFieldValue(AValue);
}

TFieldValue PtBrDate(std::string_view AValue) {
    const std::string text = TAscii::Trim(AValue);
    if (text.empty())
        return TFieldValue();
    const auto date = TryStrToDate(text);
    if (!date)
        throw std::invalid_argument("Data inválida '" + text + "'");
    return TFieldValue(date->DateOnly());
}

std::string Digits(std::string_view ADocument) {
    return TLibFunctions::SomenteNumero(ADocument);
}

// Each pass wraps the previous expression, so the dot is removed innermost and the blank
// outermost. The column goes into the SQL as it is and must be a column name set by the code, not
// request text.
std::string DigitsOfColumn(const std::string& AColumn) {
    std::string expression = AColumn;
    for (const char* mark : {".", "-", "/", " "})
        expression = "REPLACE(" + expression + ", '" + mark + "', '')";
    return expression;
}

}  // namespace TCreditorValues
