/*
 * Reads a field value as a double by trying its stored number types first and parsing it as text
 * last, so the refusal can come from text alone.
 */
#include "domain/accounting/BookAmount.hpp"

#include <cstdint>
#include <stdexcept>
#include <variant>

#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"

std::optional<double> BookAmount(const TFieldValue& AValue, const std::string& AColumn) {
    if (AValue.IsNull())
        return std::nullopt;
    if (const auto* number = std::get_if<double>(&AValue.Variant()))
        return *number;
    if (const auto* number = std::get_if<int64_t>(&AValue.Variant()))
        return static_cast<double>(*number);
    const std::string text = TAscii::Trim(AValue.AsString());
    // Blank text counts as null, which lets a caller tell a missing amount from an amount of zero.
    if (text.empty())
        return std::nullopt;
    const auto parsed = TStrictNumber::ToDecimal(text);
    if (!parsed)
        throw std::invalid_argument(std::string("Valor inválido '") + text + "' na coluna " +
                                    AColumn + " do livro.");
    return *parsed;
}
