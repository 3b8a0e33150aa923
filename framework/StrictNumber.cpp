#include "StrictNumber.hpp"

#include <charconv>
#include <cmath>
#include <string>
#include <limits>

namespace TStrictNumber {

std::optional<int64_t> ToInt64(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

int ToIntDef(std::string_view text, int AFallback) {
    auto value = ToInt64(text);
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        return AFallback;
    return static_cast<int>(*value);
}

int ToIntOrRaise(std::string_view text) {
    auto value = ToInt64(text);
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        throw std::invalid_argument("'" + std::string(text) + "' não é um valor inteiro válido.");
    return static_cast<int>(*value);
}

std::string NotAnIntegerText(std::string_view AName, std::string_view AText) {
    return "O parâmetro " + std::string(AName) + " deve ser um número inteiro: '" +
           std::string(AText) + "'";
}

int NamedInt(std::string_view AName, std::string_view AText) {
    auto value = ToInt64(AText);
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        throw std::invalid_argument(NotAnIntegerText(AName, AText));
    return static_cast<int>(*value);
}

std::optional<double> ToDecimal(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    std::string plain;
    const bool ptBr = text.find(',') != std::string_view::npos;
    for (char c : text) {
        if (ptBr && c == '.')
            continue;
        plain += (ptBr && c == ',') ? '.' : c;
    }
    if (!plain.empty() && plain.front() == '+')
        plain.erase(0, 1);
    double value = 0;
    auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (plain.empty() || ec != std::errc() || end != plain.data() + plain.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace TStrictNumber
