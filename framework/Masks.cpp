#include "framework/Masks.hpp"

#include "framework/Charset.hpp"
#include "framework/TextHelpers.hpp"
#include "framework/SystemConfig.hpp"

namespace TLibFunctions {

namespace MasksDetail {

constexpr std::string_view kDefaultPattern = "9999999999999999999";

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}


std::string_view PhonePattern(std::string_view digits) {
    const size_t n = digits.size();
    std::string_view pattern = kDefaultPattern;
    if (n > 4)
        pattern = "9999-9999";
    if (n == 9)
        pattern = "9 9999-9999";
    if (n == 10)
        pattern = "(99) 9999-9999";
    if (n > 10)
        pattern = "(99) 9 9999-9999";
    if (n > 11)
        pattern = "999 - (99) 9999-9999";
    if (n > 13)
        pattern = "999 - (99) 9 9999-9999";
    if (digits.starts_with("0800") || digits.starts_with("0900"))
        pattern = "9999 999 9999";
    return pattern;
}

// Characters, not bytes: a value that is not cleaned to digits (M_CNS) may hold any letter,
// and cutting it must not split one.
std::string ApplyPattern(std::string_view value, std::string_view pattern) {
    std::u32string chars;
    for (size_t pos = 0; pos < value.size();) {
        const auto cp = TCharset::NextCodePoint(value, pos);
        chars.push_back(cp.Value);
        pos += cp.Length;
    }
    for (size_t p = 0; p < chars.size() && p < pattern.size();) {
        if (pattern[p] == '9' && !IsDigit(chars[p]) && chars.size() == pattern.size() + 1) {
            chars.erase(p, 1);  // the one character too many: look at what moved into p
            continue;
        }
        if (pattern[p] != '9' && IsDigit(chars[p]))
            chars.insert(chars.begin() + static_cast<std::ptrdiff_t>(p),
                         static_cast<char32_t>(static_cast<unsigned char>(pattern[p])));
        ++p;
    }
    if (chars.size() > pattern.size())
        chars.resize(pattern.size());
    std::string result;
    for (char32_t c : chars) TCharset::AppendUtf8(result, c);
    return result;
}

// The digits as a whole number over 10^decimals, "###,###,##0.00" style. Worked on the digits
// themselves, so no length of value overflows and no binary rounding creeps in.
std::string Amount(std::string digits, int decimals) {
    const size_t fraction = static_cast<size_t>(std::max(decimals, 0));
    digits.erase(0, std::min(digits.size(), digits.find_first_not_of('0')));
    if (digits.size() < fraction + 1)
        digits.insert(0, fraction + 1 - digits.size(), '0');
    const std::string whole = digits.substr(0, digits.size() - fraction);
    std::string result;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            result.push_back(FormatSettings().ThousandSeparator);
        result.push_back(whole[i]);
    }
    if (fraction > 0)
        result += FormatSettings().DecimalSeparator + digits.substr(whole.size());
    return result;
}

std::string Hour(const std::string& digits) {
    std::string hour = digits.substr(0, 4);
    if (hour.empty())
        return {};
    hour.erase(0, std::min(hour.size() - 1, hour.find_first_not_of('0')));
    switch (hour.size()) {
        case 1:
            return "0:0" + hour;
        case 2:
            return "0:" + hour;
        case 3:
            return hour.substr(0, 1) + ":" + hour.substr(1);
        default:
            return hour.substr(0, 2) + ":" + hour.substr(2);
    }
}

// A PCASP account in the national chart's dotted form: five levels of one digit and two of two
// (nine digits); the levels a state adds after them, two digits each, only when one is not zero.
std::string PcaspAccount(std::string_view value) {
    if (value.size() <= 5 || value.find_first_not_of("0123456789") != std::string_view::npos)
        return std::string(value);
    const bool detailed = value.size() > 9 && value.find_first_not_of('0', 9) != std::string_view::npos;
    const size_t shown = detailed ? value.size() : std::min<size_t>(value.size(), 9);
    std::string dotted;
    for (size_t i = 0; i < shown; ++i) {
        if (i > 0 && (i < 5 || (i - 5) % 2 == 0))
            dotted.push_back('.');
        dotted.push_back(value[i]);
    }
    return dotted;
}

size_t Length(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count)
        pos += TCharset::NextCodePoint(text, pos).Length;
    return count;
}

}  // namespace MasksDetail

std::string Set_Mascara(std::string_view AValue, TPMascaras AMask, int ADecimals) {
    using namespace MasksDetail;
    const std::string_view value = Trim(AValue);
    if (value.empty())
        return {};
    const std::string digits = TLibFunctions::SomenteNumero(value);
    switch (AMask) {
        case TPMascaras::M_NUMERIC:
            return Amount(digits.empty() ? "000" : digits, ADecimals);
        case TPMascaras::M_HORA:
            return Hour(digits);
        case TPMascaras::M_CNS:
            return ApplyPattern(value, "999 9999 9999 9999");
        case TPMascaras::M_TELEFONE:
            return ApplyPattern(digits, PhonePattern(digits));
        case TPMascaras::M_CPF_CNPJ:
            return ApplyPattern(digits,
                                digits.size() > 11 ? "99.999.999/9999-99" : "999.999.999-99");
        case TPMascaras::M_CEP:
            return ApplyPattern(digits, "99.999-999");
        case TPMascaras::M_NUMEROS:
            return ApplyPattern(digits, "99999999999999999999999");
        case TPMascaras::M_MM_YYYY:
            return ApplyPattern(digits, "99/9999");
        case TPMascaras::M_DATA:
            return ApplyPattern(digits, "99/99/9999");
        case TPMascaras::M_HORA_H:
            return ApplyPattern(digits, "99h99");
        case TPMascaras::M_SIGTAP:
            return ApplyPattern(digits, "99.99.99.999");
        case TPMascaras::M_PCASP:
            return PcaspAccount(value);
    }
    return ApplyPattern(digits, kDefaultPattern);
}

std::string Set_Mascara(std::string_view AValue, TPMascaras AMask) {
    try {
        if (MasksDetail::Length(MasksDetail::Trim(AValue)) <= 1 && AMask != TPMascaras::M_NUMEROS)
            return {};
        return Set_Mascara(AValue, AMask, 2);
    } catch (...) {
        return {};
    }
}

}  // namespace TLibFunctions
