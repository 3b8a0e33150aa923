/*
 * Turns filter texts into checked numbers, codes, lists and dates before they reach a statement. A
 * bad value throws std::invalid_argument with the text as it was typed, so the print stops before
 * its query is built.
 */
#include "reports/budget/BudgetValues.hpp"

#include <cctype>
#include <limits>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/StrictNumber.hpp"

namespace TBudgetValues {

namespace {

[[noreturn]] void Refuse(std::string_view AField, std::string_view AText) {
    throw std::invalid_argument("Valor inválido para " + std::string(AField) + ": '" +
                                std::string(AText) + "'");
}

}  // namespace

int Integer(std::string_view AField, std::string_view AText) {
    const auto value = TStrictNumber::ToInt64(AText);
    // The range is tested before the cast, so 3000000000 is refused instead of being narrowed to
    // another number.
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        Refuse(AField, AText);
    return static_cast<int>(*value);
}

int OneOf(std::string_view AField, int AValue, const std::vector<int>& AAllowed) {
    for (int allowed : AAllowed)
        if (allowed == AValue)
            return AValue;
    Refuse(AField, std::to_string(AValue));
}

std::string Code(std::string_view AField, std::string_view AText, size_t AWidth) {
    const std::string code = TAscii::Trim(AText);
    // The length is measured after trimming, so surrounding blanks don't count towards the 20
    // digits.
    if (code.empty() || code.size() > 20)
        Refuse(AField, AText);
    for (char c : code)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            Refuse(AField, AText);
    // With width 3, "7" becomes "007" and "1234" stays as it is; comparing first keeps the
    // unsigned subtraction from wrapping.
    return code.size() >= AWidth ? code : std::string(AWidth - code.size(), '0') + code;
}

std::vector<int> Entities(std::string_view AList) {
    const auto refuse = [&AList]() {
        throw std::invalid_argument("Lista de entidades inválida: " + std::string(AList));
    };
    std::vector<int> codes;
    size_t begin = 0;
    // For "1,3" the first pass reads "1" and moves begin to 2; the second finds no comma, reads
    // "3" and ends. The list returned therefore has at least one code.
    while (true) {
        const size_t comma = AList.find(',', begin);
        const std::string_view item = AList.substr(
            begin, comma == std::string_view::npos ? std::string_view::npos : comma - begin);
        const auto code = TStrictNumber::ToInt64(item);
        if (!code || *code < 0 || *code > std::numeric_limits<int>::max())
            refuse();
        codes.push_back(static_cast<int>(*code));
        if (comma == std::string_view::npos)
            break;
        begin = comma + 1;
    }
    return codes;
}

std::string Delimited(const std::vector<int>& ACodes) {
    std::string text = ",";
    // The outer commas let a search for ",1," find code 1 without matching 11.
    for (int code : ACodes) text += std::to_string(code) + ",";
    return text;
}

TFieldValue Date(std::string_view AText) {
    const std::string text = TAscii::Trim(AText);
    if (text.empty())
        return {};
    const auto date = TryStrToDate(text);
    if (!date)
        throw std::invalid_argument("Data inválida '" + std::string(AText) + "'");
    return TFieldValue(date->DateOnly());
}

std::vector<int> ReportEntities(const std::string& AList, int AConsolidado, int AEntidade) {
    // A report that isn't consolidated ignores the list without parsing it, so a malformed one is
    // not refused here.
    if (TAscii::Trim(AList).empty() || AConsolidado == 0)
        return {AEntidade};
    return Entities(AList);
}

}  // namespace TBudgetValues
