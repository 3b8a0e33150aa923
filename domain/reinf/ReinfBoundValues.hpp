#pragma once
#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/DataSet.hpp"
#include "framework/DateTime.hpp"
#include "framework/ModelBase.hpp"

// How the hand-written EFD-Reinf data access binds the members of a model.
namespace TReinfBoundValues {

// Above 0: the number; 0, below, or no value: null.
inline TFieldValue Positive(int AValue) {
    return AValue > 0 ? TFieldValue(AValue) : TFieldValue();
}

// The number as it is (0 included); no value: null.
inline TFieldValue Integer(int AValue) {
    return AValue == kNullInt ? TFieldValue() : TFieldValue(AValue);
}

// Trimmed; blank or the no-value text: null.
inline TFieldValue Text(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    if (text.empty() || text == "-987654321")
        return TFieldValue();
    return TFieldValue(text);
}

// A pt-BR date text (dd/mm/yyyy, with or without its time) or ISO 8601, the day only (with
// AWithTime, the time of day too); its own quotes are dropped. Blank: null; any other text
// raises "Data inválida '<text>'".
inline TFieldValue Date(const std::string& AText, bool AWithTime = false) {
    std::string text = TAscii::Trim(AText);
    if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'')
        text = TAscii::Trim(text.substr(1, text.size() - 2));
    if (text.empty() || text == "-987654321")
        return TFieldValue();
    std::optional<TDateTime> date = TryStrToDateTime(text);
    if (!date)
        date = TryStrToDate(text);
    if (!date)
        date = TryISO8601ToDate(text);
    if (!date)
        throw std::invalid_argument("Data inválida '" + text + "'");
    return AWithTime ? TFieldValue(*date) : TFieldValue(date->DateOnly());
}

using TFieldValues::IntOf;

inline std::string TextOf(const TFieldValue& AValue) {
    return AValue.IsNull() ? std::string() : AValue.AsString();
}

}  // namespace TReinfBoundValues
