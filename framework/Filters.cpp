#include "framework/Filters.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/ActiveDatabase.hpp"
#include "framework/Ascii.hpp"
#include "framework/Connection.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/TextHelpers.hpp"

namespace TLibFunctionsDatabase {

namespace filtersDetail {

constexpr size_t kMaxColumnLength = 50;
// Longer numbers are no column's value (NUMERIC holds 38 digits at most) and are refused.
constexpr size_t kMaxNumberLength = 38;

[[noreturn]] void InvalidParameters() {
    throw std::invalid_argument("Parâmetros inválidos");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A byte of a word: letters, digits, "_" and every byte of a UTF-8 sequence, so that
// "alteração" is one word and does not hold the word ALTER.
bool IsWordByte(char c) {
    return IsAsciiLetter(c) || IsDigit(c) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

// Positions in the upper-cased text are those of the original: only ASCII letters change.
std::string ReplaceAllNoCase(std::string_view AText, std::string_view APart, std::string_view ABy) {
    const std::string upperText = TAscii::Upper(AText);
    const std::string upperPart = TAscii::Upper(APart);
    std::string result;
    size_t from = 0;
    for (size_t at = upperText.find(upperPart); at != std::string::npos;
         at = upperText.find(upperPart, from)) {
        result.append(AText.substr(from, at - from));
        result.append(ABy);
        from = at + upperPart.size();
    }
    result.append(AText.substr(from));
    return result;
}

std::string Join(const std::vector<std::string>& AItems, std::string_view ASeparator) {
    std::string result;
    for (const std::string& item : AItems) {
        if (!result.empty())
            result.append(ASeparator);
        result.append(item);
    }
    return result;
}

// A value as a quoted text, apostrophes doubled.
std::string TextLiteral(std::string_view AValue) {
    return TLibFunctions::QuotedStr(AValue);
}

// An optional "-" and digits, then optionally "." and digits; nothing else.
bool IsNumber(std::string_view AValue, bool AAllowFraction = true) {
    size_t at = 0;
    if (at < AValue.size() && AValue[at] == '-')
        ++at;
    const size_t intStart = at;
    while (at < AValue.size() && IsDigit(AValue[at])) ++at;
    if (at == intStart)
        return false;
    if (at < AValue.size() && AValue[at] == '.' && AAllowFraction) {
        const size_t fracStart = ++at;
        while (at < AValue.size() && IsDigit(AValue[at])) ++at;
        if (at == fracStart)
            return false;
    }
    return at == AValue.size();
}

bool IsInteger(std::string_view AValue) {
    return IsNumber(AValue, false);
}

std::string NumberLiteral(std::string_view AValue) {
    if (!IsNumber(AValue) || AValue.size() > kMaxNumberLength)
        InvalidParameters();
    return std::string(AValue);
}


// Compares two integer texts of any length by value.
int CompareIntegers(std::string_view A, std::string_view B) {
    const auto split = [](std::string_view text) {
        const bool negative = !text.empty() && text.front() == '-';
        if (negative)
            text.remove_prefix(1);
        while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
        return std::pair{negative && text != "0", text};
    };
    const auto [negativeA, digitsA] = split(A);
    const auto [negativeB, digitsB] = split(B);
    if (negativeA != negativeB)
        return negativeA ? -1 : 1;
    int magnitude = 0;
    if (digitsA.size() != digitsB.size())
        magnitude = digitsA.size() < digitsB.size() ? -1 : 1;
    else if (digitsA != digitsB)
        magnitude = digitsA < digitsB ? -1 : 1;
    return negativeA ? -magnitude : magnitude;
}

// The Firebird date of a pt-BR date or a Unix time. A blank value is no date either (the
// literal helper would give null, which compares as nothing): with ARaise both fail with
// "Data inválida '<value>'", else both give empty text.
std::string DateLiteral(std::string_view AValue, bool ARaise) {
    if (Trim(AValue).empty()) {
        if (ARaise)
            throw std::invalid_argument("Data inválida '" + std::string(AValue) + "'");
        return {};
    }
    return TLibFunctions::DateToFBDate(AValue, false, ARaise);
}

// ---- The operands of the bound form
//
// A bound operand is cast to the type its literal has, so that Firebird compares it as it
// compared the literal instead of converting it to the column's type (see Filters.hpp).

// The length of the bound texts: the longest VARCHAR of every character set (four bytes a
// character); Firebird's own literals are capped by the statement length anyway.
constexpr std::string_view kBoundTextType = "VARCHAR(8191)";

// The connection binds this value, as a number or as a text, as null; as a literal it is the
// value itself, so it stays one (a known constant, the same in every request that sends it).
bool IsNoValue(std::string_view AValue) {
    return AValue == "-987654321";
}

// The type Firebird gives a numeric literal: a whole number or a number with decimals whose
// digits fit 64 bits is exact (BIGINT, NUMERIC(18,<decimals>)), a longer one is a DOUBLE
// PRECISION. The sign is an operator of its own there, so it does not count.
std::string NumberType(std::string_view ANumber) {
    if (!ANumber.empty() && ANumber.front() == '-')
        ANumber.remove_prefix(1);
    const size_t point = ANumber.find('.');
    const size_t decimals = point == std::string_view::npos ? 0 : ANumber.size() - point - 1;
    std::string digits(ANumber.substr(0, point));
    if (point != std::string_view::npos)
        digits.append(ANumber.substr(point + 1));
    const size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? std::string("0") : digits.substr(first);
    constexpr std::string_view kMaxInt64 = "9223372036854775807";
    const bool fits = digits.size() < kMaxInt64.size() ||
                      (digits.size() == kMaxInt64.size() && digits <= kMaxInt64);
    if (!fits || decimals > 18)
        return "DOUBLE PRECISION";
    if (decimals == 0)
        return "BIGINT";
    return "NUMERIC(18," + std::to_string(decimals) + ")";
}

// A text operand: its literal, or with ASink a bound text.
std::string TextOperand(TBoundValues* ASink, std::string_view AValue) {
    if (ASink == nullptr || IsNoValue(AValue))
        return TextLiteral(AValue);
    return "CAST(" + ASink->Add(std::string(AValue)) + " AS " + std::string(kBoundTextType) + ")";
}

// A number operand (checked as NumberLiteral checks it): its literal, or with ASink the number's
// text bound and cast to the literal's type.
std::string NumberOperand(TBoundValues* ASink, std::string_view AValue) {
    std::string literal = NumberLiteral(AValue);
    if (ASink == nullptr || IsNoValue(literal))
        return literal;
    return "CAST(" + ASink->Add(literal) + " AS " + NumberType(literal) + ")";
}

// A date operand: the literal of DateLiteral, or with ASink the same date text ("01/31/2024")
// bound, which Firebird converts to the column's date as it converted the literal. A date that
// does not convert gives empty text in both forms.
std::string DateOperand(TBoundValues* ASink, std::string_view AValue, bool ARaise) {
    const std::string literal = DateLiteral(AValue, ARaise);
    if (ASink == nullptr || literal.size() < 2 || literal.front() != '\'')
        return literal;
    return TextOperand(ASink, std::string_view(literal).substr(1, literal.size() - 2));
}

// The text outside its quoted literals: each '...' (an apostrophe doubled inside stays in the
// literal) becomes one blank. An apostrophe that is never closed leaves the rest as it is.
std::string OutsideLiterals(std::string_view AText) {
    std::string outside;
    size_t at = 0;
    while (at < AText.size()) {
        if (AText[at] != '\'') {
            outside.push_back(AText[at++]);
            continue;
        }
        size_t end = at + 1;
        for (;;) {
            end = AText.find('\'', end);
            if (end == std::string_view::npos || end + 1 >= AText.size() || AText[end + 1] != '\'')
                break;
            end += 2;
        }
        if (end == std::string_view::npos) {
            outside.append(AText.substr(at));
            break;
        }
        outside.push_back(' ');
        at = end + 1;
    }
    return outside;
}

// Statement keywords refused in a filter value, as whole words in any letter case, outside its
// quoted literals: a literal is bound (or quoted) as data, so CONTAINING('drop table') is a
// search for that text, while x;DROP TABLE is refused.
bool HasStatementKeyword(std::string_view AText) {
    static constexpr std::array<std::string_view, 7> kKeywords = {
        "INSERT", "DELETE", "UPDATE", "EXECUTE", "DROP", "ALTER", "CREATE"};
    const std::string upper = TAscii::Upper(OutsideLiterals(AText));
    for (std::string_view keyword : kKeywords) {
        for (size_t at = upper.find(keyword); at != std::string::npos;
             at = upper.find(keyword, at + 1)) {
            const size_t end = at + keyword.size();
            const bool startsWord = at == 0 || !IsWordByte(upper[at - 1]);
            const bool endsWord = end == upper.size() || !IsWordByte(upper[end]);
            if (startsWord && endsWord)
                return true;
        }
    }
    return false;
}

enum class TOperator {
    IsNotEmpty,
    NumberContaining,
    Containing,
    LessEqualsDateNull,
    LessEqualsDate,
    LessDate,
    GreaterDateNull,
    GreaterDate,
    DateNull,
    NumberNull,
    Date,
    NumberStartingWith,
    NotStartingWith,
    StartingWith,
    LessEquals,
    Less,
    GreaterEquals,
    Greater,
    NumberEquals,
    NotEquals,
    Equals,
    NumberIn,
};

// In this order: a keyword comes before every shorter keyword it begins or contains.
constexpr std::array<std::pair<std::string_view, TOperator>, 22> kOperators = {{
    {"IS_NOT_EMPTY", TOperator::IsNotEmpty},
    {"NUMBER_CONTAINING", TOperator::NumberContaining},
    {"CONTAINING", TOperator::Containing},
    {"LESS_EQUALS_DATE_NULL", TOperator::LessEqualsDateNull},
    {"LESS_EQUALS_DATE", TOperator::LessEqualsDate},
    {"LESS_DATE", TOperator::LessDate},
    {"GREATER_DATE_NULL", TOperator::GreaterDateNull},
    {"GREATER_DATE", TOperator::GreaterDate},
    {"DATE_NULL", TOperator::DateNull},
    {"NUMBER_NULL", TOperator::NumberNull},
    {"DATE", TOperator::Date},
    {"NUMBER_STARTING_WITH", TOperator::NumberStartingWith},
    {"NOT_STARTING_WITH", TOperator::NotStartingWith},
    {"STARTING_WITH", TOperator::StartingWith},
    {"LESS_EQUALS", TOperator::LessEquals},
    {"LESS", TOperator::Less},
    {"GREATER_EQUALS", TOperator::GreaterEquals},
    {"GREATER", TOperator::Greater},
    {"NUMBER_EQUALS", TOperator::NumberEquals},
    {"NOT_EQUALS", TOperator::NotEquals},
    {"EQUALS", TOperator::Equals},
    {"NUMBER_IN", TOperator::NumberIn},
}};

struct TOperatorMatch {
    TOperator Operator;
    std::string Operand;  // still with its parentheses and quotes
};

// The operator of a value: the keyword the value starts with, so that EQUALS('mandate') compares
// the text 'mandate' (only that leading keyword is removed). A value that starts with none is
// taken by the first keyword it contains anywhere, every occurrence of it removed.
std::optional<TOperatorMatch> FindOperator(std::string_view AContent) {
    const std::string_view trimmed = Trim(AContent);
    const std::string upperTrimmed = TAscii::Upper(trimmed);
    for (const auto& [keyword, op] : kOperators) {
        if (upperTrimmed.starts_with(keyword))
            return TOperatorMatch{op, std::string(trimmed.substr(keyword.size()))};
    }
    const std::string upper = TAscii::Upper(AContent);
    for (const auto& [keyword, op] : kOperators) {
        if (upper.find(keyword) != std::string::npos)
            return TOperatorMatch{op, ReplaceAllNoCase(AContent, keyword, "")};
    }
    return std::nullopt;
}

// The operand without one pair of parentheses and, when quoted, without its quotes, doubled
// apostrophes inside made single again.
std::string OperandValue(std::string_view ARaw) {
    std::string_view value = Trim(ARaw);
    if (value.starts_with('('))
        value.remove_prefix(1);
    if (value.ends_with(')'))
        value.remove_suffix(1);
    value = Trim(value);
    if (value.size() < 2 || value.front() != '\'' || value.back() != '\'')
        return std::string(value);
    return ReplaceAllNoCase(value.substr(1, value.size() - 2), "''", "'");
}

struct TTermContext {
    std::string Field;
    bool Firebird3 = true;
    std::string Collate;  // " COLLATE PT_BR" or empty
    bool IsDate = false;
    TBoundValues* Sink = nullptr;  // the bound form's values; null for literals
};

// The number operand of a number, the text operand of anything else.
std::string NumberOrTextOperand(TBoundValues* ASink, std::string_view AValue) {
    return IsNumber(AValue) ? NumberOperand(ASink, AValue) : TextOperand(ASink, AValue);
}

std::string OperatorCondition(const TTermContext& ATerm, TOperator AOperator,
                              const std::string& V) {
    const std::string& F = ATerm.Field;
    TBoundValues* const sink = ATerm.Sink;
    // D: the date of a date field, the text of any other field.
    const auto D = [&] {
        return ATerm.IsDate ? DateOperand(sink, V, false) : TextOperand(sink, V);
    };
    const auto T = [&] { return TextOperand(sink, V); };
    const auto TU = [&] { return TextOperand(sink, TLibFunctions::UpperCaseMesmo(V)); };
    const auto N = [&](std::string_view AValue) { return NumberOperand(sink, AValue); };
    // The text comparisons: collation on Firebird 3 and later, upper case on Firebird 2.
    const auto compareText = [&](std::string_view AComparison, bool AParenthesised) {
        const std::string open = AParenthesised ? " (" : " ";
        const std::string close = AParenthesised ? ")" : "";
        if (ATerm.Firebird3)
            return F + ATerm.Collate + " " + std::string(AComparison) + open + T() + close;
        return "UPPER(" + F + ") " + std::string(AComparison) + open + TU() + close;
    };

    switch (AOperator) {
        case TOperator::IsNotEmpty:
            return "(" + F + " IS NOT NULL)";
        case TOperator::NumberContaining:
            return F + " CONTAINING (" + T() + ")";
        case TOperator::Containing:
            return compareText("CONTAINING", true);
        case TOperator::LessEqualsDateNull:
            return "((" + F + " IS NULL) OR (" + F + " <= " + D() + "))";
        case TOperator::LessEqualsDate:
            return F + " <= " + D();
        case TOperator::LessDate:
            return F + " < " + D();
        case TOperator::GreaterDateNull:
            return "((" + F + " IS NULL) OR (" + F + " > " + D() + "))";
        case TOperator::GreaterDate:
            return F + " > " + D();
        case TOperator::DateNull:
            return F + " IS NULL";
        case TOperator::NumberNull:
            return "((" + F + " IS NULL) OR (COALESCE(" + F + ", 0) = " + N(V) + "))";
        case TOperator::Date:
            return F + " = " + DateOperand(sink, V, true);
        case TOperator::NumberStartingWith:
            return F + " STARTING WITH (" + T() + ")";
        case TOperator::NotStartingWith:
            return F + " NOT STARTING WITH (" + T() + ")";
        case TOperator::StartingWith:
            return compareText("STARTING WITH", true);
        case TOperator::LessEquals:
            return F + " <= " + NumberOrTextOperand(sink, V);
        case TOperator::Less:
            return F + " < " + NumberOrTextOperand(sink, V);
        case TOperator::GreaterEquals:
            return F + " >= " + NumberOrTextOperand(sink, V);
        case TOperator::Greater:
            return F + " > " + NumberOrTextOperand(sink, V);
        case TOperator::NumberEquals:
            return F + " = " + N(V);
        case TOperator::NotEquals:
            return compareText("<>", false);
        case TOperator::Equals:
            return compareText("=", false);
        case TOperator::NumberIn: {
            std::vector<std::string> numbers;
            size_t from = 0;
            for (;;) {
                const size_t comma = V.find(',', from);
                numbers.push_back(N(Trim(std::string_view(V).substr(
                    from, comma == std::string::npos ? std::string::npos : comma - from))));
                if (comma == std::string::npos)
                    break;
                from = comma + 1;
            }
            return F + " IN (" + Join(numbers, ",") + ")";
        }
    }
    return {};
}

// A range bound: a number when it is an integer, a text otherwise.
std::string RangeBound(TBoundValues* ASink, std::string_view AValue) {
    return IsInteger(AValue) ? NumberOperand(ASink, AValue) : TextOperand(ASink, AValue);
}

// Values and ranges: "1;5;9", "1-9;*8" (the "*" excludes), "-5" (a negative value).
std::string ListCondition(const std::string& F, std::string_view AContent, bool AIsDate,
                          TBoundValues* ASink) {
    std::string content;
    for (char c : AContent)
        if (c != ' ')
            content.push_back(c);
    if (AIsDate)
        return F + " = " + DateOperand(ASink, content, true);

    if (!content.empty() && (content.back() == '*' || content.back() == '-'))
        content.pop_back();
    if (!content.ends_with(';'))
        content.push_back(';');

    std::vector<std::string> included, excluded, includedRanges, excludedRanges;
    size_t from = 0;
    for (size_t end = content.find(';'); end != std::string::npos;
         from = end + 1, end = content.find(';', from)) {
        std::string item = content.substr(from, end - from);
        const bool isExcluded = item.find('*') != std::string::npos;
        std::erase(item, '*');
        if (item.empty())
            continue;
        // A "-" at the start makes a negative value; any later one splits a range.
        const size_t dash = item.find('-', 1);
        if (dash != std::string::npos) {
            std::string low = item.substr(0, dash);
            std::string high = item.substr(dash + 1);
            if (IsInteger(low) && IsInteger(high) && CompareIntegers(high, low) < 0)
                std::swap(low, high);
            // One after the other: the bound form numbers its parameters in text order.
            const std::string lowBound = RangeBound(ASink, low);
            const std::string highBound = RangeBound(ASink, high);
            const std::string range = " " + F + (isExcluded ? " NOT" : "") + " BETWEEN " +
                                      lowBound + " AND " + highBound;
            (isExcluded ? excludedRanges : includedRanges).push_back(range);
            continue;
        }
        if (item.size() >= 2 && item.front() == '\'' && item.back() == '\'')
            item = item.substr(1, item.size() - 2);
        (isExcluded ? excluded : included).push_back(TextOperand(ASink, item));
    }

    std::string inclusion;
    if (!included.empty())
        inclusion = " " + F + " IN (" + Join(included, ",") + ")";
    if (!includedRanges.empty())
        inclusion += (inclusion.empty() ? "" : " OR ") + Join(includedRanges, " OR ");
    std::vector<std::string> parts;
    if (!inclusion.empty())
        parts.push_back("(" + inclusion + ")");
    if (!excluded.empty())
        parts.push_back(" NOT " + F + " IN (" + Join(excluded, ",") + ")");
    if (!excludedRanges.empty())
        parts.push_back(Join(excludedRanges, " AND "));
    return Join(parts, " AND ");
}

bool IsNumericKind(TTypeKind AKind) {
    return AKind == tkInteger || AKind == tkInt64 || AKind == tkEnumeration || AKind == tkFloat;
}

std::string ColumnOf(const TModelField& AField) {
    return AField.Column.substr(0, kMaxColumnLength);
}

bool IsIdentifier(std::string_view AText) {
    if (AText.empty() || !(IsAsciiLetter(AText.front()) || AText.front() == '_'))
        return false;
    for (char c : AText)
        if (!(IsAsciiLetter(c) || IsDigit(c) || c == '_'))
            return false;
    return true;
}

// "COLUMN" or "ALIAS.COLUMN".
bool IsColumnExpression(std::string_view AText) {
    const size_t dot = AText.find('.');
    if (dot == std::string_view::npos)
        return IsIdentifier(AText);
    return IsIdentifier(AText.substr(0, dot)) && IsIdentifier(AText.substr(dot + 1));
}

// Keys of a custom-column request that are no column: the switch itself, the ordering and the
// column selections ("[r0]").
bool IsCustomModeControlKey(std::string_view AKey) {
    return AKey == "AllowCustomField" || AKey == "allowcustomfield" || AKey == "orderBy" ||
           AKey == "orderby" || AKey.starts_with('[');
}

int ResolveVersion(int AServerVersion) {
    return AServerVersion == 0 ? CurrentServerVersion() : AServerVersion;
}

void AppendTerm(std::string& ACondition, const std::string& ATerm) {
    if (ATerm.empty())
        return;
    if (!ACondition.empty())
        ACondition += " and ";
    ACondition += ATerm;
}

// One key's condition on a column expression: numbers compare without collation, texts with
// COLLATE PT_BR on Firebird 3 and later. AField is null for custom columns.
std::string Condition(std::string_view AField, std::string_view AContent, bool AWithOutCollate,
                      bool AFieldIsdate, int AServerVersion, TBoundValues* ASink);

// The values of a plain value or list ("5", "1;3", "1-9;*8", "'7'"): its items and range bounds,
// as ListCondition reads them.
std::vector<std::string> ListValues(std::string_view AContent) {
    std::string content;
    for (char c : AContent)
        if (c != ' ' && c != '*')
            content.push_back(c);
    if (!content.empty() && content.back() == '-')
        content.pop_back();
    std::vector<std::string> values;
    size_t from = 0;
    for (size_t end = 0; end != std::string::npos; from = end + 1) {
        end = content.find(';', from);
        std::string item = content.substr(from, end == std::string::npos ? end : end - from);
        const size_t dash = item.find('-', 1);
        for (std::string value : dash == std::string::npos
                                     ? std::vector<std::string>{item}
                                     : std::vector<std::string>{item.substr(0, dash),
                                                                item.substr(dash + 1)}) {
            if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
                value = value.substr(1, value.size() - 2);
            if (!value.empty())
                values.push_back(value);
        }
    }
    return values;
}

// Whether the whole part of the number AValue (checked by IsNumber) lies between ALow and
// AHigh, both given as whole numbers without sign ("2147483648"): compared digit by digit, so
// that no value is too long to read.
bool WithinDigits(std::string_view AValue, std::string_view ALow, std::string_view AHigh,
                  bool AFractionAtLimit) {
    const bool negative = !AValue.empty() && AValue.front() == '-';
    if (negative)
        AValue.remove_prefix(1);
    std::string_view whole = AValue.substr(0, AValue.find('.'));
    const bool fraction = whole.size() < AValue.size() &&
                          AValue.substr(whole.size() + 1).find_first_not_of('0') !=
                              std::string_view::npos;
    while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
    const std::string_view limit = negative ? ALow : AHigh;
    if (whole.size() != limit.size())
        return whole.size() < limit.size();
    return whole < limit || (whole == limit && (AFractionAtLimit || !fraction));
}

// The range the database can compare a field of this kind with, as the refusal names it: the
// 32-bit integers, the 64-bit ones, and for decimals the values that the engine's exact
// decimals hold at every scale of an amount (below 10^14).
struct TNumberRange {
    std::string_view Low, High;  // whole numbers without sign
    const char* Text;            // "-2147483648 e 2147483647"
    bool FractionAtLimit = false;  // decimals: the limit's whole part takes any fraction
};

std::optional<TNumberRange> RangeOf(TTypeKind AKind) {
    switch (AKind) {
    case tkInteger:
        return TNumberRange{"2147483648", "2147483647", "-2147483648 e 2147483647"};
    case tkInt64:
        return TNumberRange{"9223372036854775808", "9223372036854775807",
                            "-9223372036854775808 e 9223372036854775807"};
    case tkFloat:
        return TNumberRange{"99999999999999", "99999999999999",
                            "-99999999999999.99 e 99999999999999.99", true};
    default:
        return std::nullopt;
    }
}

// A plain value or list on a number field compares numbers: a value that is none would reach
// the statement as a text the database cannot convert, so it is refused naming the key it was
// sent as ("O parâmetro banCodigo deve ser um número inteiro: 'abc'"). Operators, Booleans and
// custom columns keep their own rules.
void RequireNumbers(const TModelField* AField, const std::string& AName,
                    const std::string& AValue) {
    if (AField == nullptr ||
        (AField->Kind() != tkInteger && AField->Kind() != tkInt64 && AField->Kind() != tkFloat))
        return;
    std::string content = AValue;
    for (std::string_view joiner : {")OR(", " OR ", ")AND(", " AND "})
        content = ReplaceAllNoCase(content, joiner, "");
    // A statement's keyword is the grammar's own refusal.
    if (Trim(content).empty() || HasStatementKeyword(content) || FindOperator(content))
        return;
    const bool integer = AField->Kind() != tkFloat;
    const std::optional<TNumberRange> range = RangeOf(AField->Kind());
    for (const std::string& value : ListValues(content)) {
        if (!IsNumber(value))
            throw std::invalid_argument(
                integer ? TStrictNumber::NotAnIntegerText(AName, Trim(AValue))
                        : "O parâmetro " + AName + " deve ser um número: '" +
                              std::string(Trim(AValue)) + "'");
        // Beyond it the database answers only "numeric overflow".
        if (range && !WithinDigits(value, range->Low, range->High, range->FractionAtLimit))
            throw std::invalid_argument("O parâmetro " + AName + " deve estar entre " +
                                        range->Text + ": '" + value + "'");
    }
}

std::string FieldTerm(const TModelField* AField, const std::string& AColumn,
                      const std::string& AValue, bool AIsDate, int AVersion, TBoundValues* ASink) {
    const bool collate = AVersion >= 3 && !(AField != nullptr && IsNumericKind(AField->Kind()));
    return Condition(AColumn, AValue, !collate, AIsDate, AVersion, ASink);
}

// MakeFilter: the literal form without a sink, the bound form with one.
std::string Condition(std::string_view AField, std::string_view AContent, bool AWithOutCollate,
                      bool AFieldIsdate, int AServerVersion, TBoundValues* ASink) {
    if (Trim(AContent).empty())
        return {};
    std::string content(AContent);
    for (std::string_view joiner : {")OR(", " OR ", ")AND(", " AND "})
        content = ReplaceAllNoCase(content, joiner, "");
    content = ReplaceAllNoCase(content, "%3a", ":");
    if (Trim(content).empty())
        return {};
    if (HasStatementKeyword(content))
        InvalidParameters();

    TTermContext term;
    term.Field = std::string(AField);
    term.Firebird3 = ResolveVersion(AServerVersion) >= 3;
    term.Collate = AWithOutCollate ? "" : " COLLATE PT_BR";
    term.IsDate = AFieldIsdate;
    term.Sink = ASink;

    const std::optional<TOperatorMatch> match = FindOperator(content);
    if (!match)
        return ListCondition(term.Field, content, AFieldIsdate, ASink);
    return OperatorCondition(term, match->Operator, OperandValue(match->Operand));
}

// getFilter by the field table: literals without a sink, parameters with one.
std::string TableFilter(const TModelTable& Aclass, const TQueryDict* Aquery, bool AsetOrder,
                        int AServerVersion, TBoundValues* ASink,
                        const TSelectedColumns* AColumns = nullptr);
bool Selected(const TSelectedColumns* AColumns, std::string_view AExpression);
// getFilter by column expressions: literals without a sink, parameters with one.
std::string ColumnFilter(const TModelTable& Aclass, const TQueryDict* Aquery,
                         const TFilterColumnOf& AColumnOf, int AServerVersion,
                         TBoundValues* ASink);

}  // namespace filtersDetail

std::string TBoundValues::Add(TFieldValue AValue) {
    return Set("FLT_" + std::to_string(++FCount), std::move(AValue));
}

std::string TBoundValues::Set(const std::string& AName, TFieldValue AValue) {
    for (auto& [name, value] : FValues) {
        if (name == AName) {
            value = std::move(AValue);
            return ":" + AName;
        }
    }
    FValues.emplace_back(AName, std::move(AValue));
    return ":" + AName;
}

void TBoundValues::BindTo(IDataSet& ADataSet) const {
    for (const auto& [name, value] : FValues) ADataSet.addParameter(name, value);
}

int CurrentServerVersion() {
    return TActiveDatabase::Version();
}

std::string MakeFilter(std::string_view AField, std::string_view AContent, bool AWithOutCollate,
                       bool AFieldIsdate, int AServerVersion) {
    return filtersDetail::Condition(AField, AContent, AWithOutCollate, AFieldIsdate,
                                    AServerVersion, nullptr);
}

std::string MakeFilter(std::string_view AField, std::string_view AContent, bool AWithOutCollate,
                       bool AFieldIsdate, TBoundValues& AValues, int AServerVersion) {
    return filtersDetail::Condition(AField, AContent, AWithOutCollate, AFieldIsdate,
                                    AServerVersion, &AValues);
}

namespace filtersDetail {
std::string Order(const TModelTable& Aclass, std::string_view AContent, int AServerVersion,
                  const TSelectedColumns* AColumns);
}  // namespace filtersDetail

std::string MakeOrder(const TModelTable& Aclass, std::string_view AContent, bool AWithOutCollate,
                      int AServerVersion) {
    return filtersDetail::Order(Aclass, AContent, AServerVersion, nullptr);
}

std::string MakeOrder(const TModelTable& Aclass, std::string_view AContent,
                      const TSelectedColumns& AColumns, int AServerVersion) {
    return filtersDetail::Order(Aclass, AContent, AServerVersion, &AColumns);
}

std::string filtersDetail::Order(const TModelTable& Aclass, std::string_view AContent,
                                 int AServerVersion, const TSelectedColumns* AColumns) {
    using namespace filtersDetail;
    const bool firebird3 = ResolveVersion(AServerVersion) >= 3;
    std::vector<std::string> columns;
    size_t from = 0;
    for (;;) {
        const size_t comma = AContent.find(',', from);
        const std::string_view part = Trim(AContent.substr(
            from, comma == std::string_view::npos ? std::string_view::npos : comma - from));

        std::vector<std::string_view> words;
        for (size_t wordFrom = 0; wordFrom <= part.size();) {
            const size_t blank = std::min(part.find(' ', wordFrom), part.size());
            if (blank > wordFrom)
                words.push_back(part.substr(wordFrom, blank - wordFrom));
            wordFrom = blank + 1;
        }
        if (const TModelField* field =
                words.empty() ? nullptr : Aclass.FindRequestField(words[0]);
            field != nullptr && Selected(AColumns, ColumnOf(*field))) {
            std::string column = ColumnOf(*field);
            if (firebird3 && !IsNumericKind(field->Kind()) && !field->IsDate())
                column += " COLLATE PT_BR";
            if (words.size() > 1) {
                const std::string direction = TAscii::Upper(words[1]);
                if (direction == "ASC" || direction == "DESC")
                    column += " " + std::string(words[1]);
            }
            columns.push_back(std::move(column));
        }

        if (comma == std::string_view::npos)
            break;
        from = comma + 1;
    }
    return columns.empty() ? std::string() : " ORDER BY " + Join(columns, ",");
}

void RequireNumberValues(const TModelTable& AClass, const TQueryDict* AQuery) {
    if (AQuery == nullptr)
        return;
    for (const auto& [key, value] : *AQuery) {
        const std::string name = key.substr(0, key.find('-'));
        // Query keys arrive in lower case; the refusal names the member as the model spells it.
        const TModelField* field = AClass.FindRequestField(name);
        filtersDetail::RequireNumbers(field, field != nullptr ? field->JsonName : name, value);
    }
}

std::string getFilter(const TModelTable& Aclass, const TQueryDict* Aquery, bool AsetOrder,
                      int AServerVersion) {
    return filtersDetail::TableFilter(Aclass, Aquery, AsetOrder, AServerVersion, nullptr);
}

std::string getFilter(const TModelTable& Aclass, const TQueryDict* Aquery, bool AsetOrder,
                      TBoundValues& AValues, int AServerVersion) {
    return filtersDetail::TableFilter(Aclass, Aquery, AsetOrder, AServerVersion, &AValues);
}

std::string getFilter(const TModelTable& Aclass, const TQueryDict* Aquery,
                      const TSelectedColumns& AColumns, TBoundValues& AValues,
                      int AServerVersion) {
    return filtersDetail::TableFilter(Aclass, Aquery, false, AServerVersion, &AValues, &AColumns);
}

TSelectedColumns SelectedColumns(IConnection& AConnection, const std::string& ASelect,
                                 const TBoundValues& AValues) {
    std::shared_ptr<IDataSet> dataSet =
        AConnection.GetDataSet("SELECT FIRST 0 TMP.* FROM (" + ASelect + ") TMP", false);
    AValues.BindTo(*dataSet);
    dataSet->open();
    TSelectedColumns columns;
    for (const TFieldDef& def : dataSet->DataSet().FieldDefs())
        columns.insert(TAscii::Upper(def.Name));
    return columns;
}

bool NamesAnyField(const TModelTable& Aclass, const TQueryDict* Aquery) {
    if (Aquery == nullptr)
        return false;
    if (Aquery->contains("AllowCustomField") || Aquery->contains("allowcustomfield"))
        return true;
    for (const auto& [key, value] : *Aquery) {
        if (key == "orderBy" || key == "orderby" ||
            Aclass.FindRequestField(key.substr(0, key.find('-'))) != nullptr)
            return true;
    }
    return false;
}

std::string getFilter(const TModelTable& Aclass, const TQueryDict* Aquery,
                      const TFilterColumnOf& AColumnOf, int AServerVersion) {
    return filtersDetail::ColumnFilter(Aclass, Aquery, AColumnOf, AServerVersion, nullptr);
}

std::string getFilter(const TModelTable& Aclass, const TQueryDict* Aquery,
                      const TFilterColumnOf& AColumnOf, TBoundValues& AValues,
                      int AServerVersion) {
    return filtersDetail::ColumnFilter(Aclass, Aquery, AColumnOf, AServerVersion, &AValues);
}

namespace filtersDetail {

// Whether AColumns (when given) holds the column of AExpression ("E.ENT_CODIGO" or "ENT_CODIGO").
bool Selected(const TSelectedColumns* AColumns, std::string_view AExpression) {
    if (AColumns == nullptr)
        return true;
    const size_t dot = AExpression.find('.');
    return AColumns->contains(
        TAscii::Upper(dot == std::string_view::npos ? AExpression : AExpression.substr(dot + 1)));
}

std::string TableFilter(const TModelTable& Aclass, const TQueryDict* Aquery, bool AsetOrder,
                        int AServerVersion, TBoundValues* ASink, const TSelectedColumns* AColumns) {
    if (Aquery == nullptr)
        return {};
    const int version = ResolveVersion(AServerVersion);
    const bool customMode =
        Aquery->contains("AllowCustomField") || Aquery->contains("allowcustomfield");

    std::string condition;
    for (const auto& [key, value] : *Aquery) {
        // "codigo-2" is a second condition on codigo.
        const std::string name = key.substr(0, key.find('-'));
        std::string column;
        const TModelField* field = Aclass.FindRequestField(name);
        bool isDate = false;
        if (customMode) {
            if (IsCustomModeControlKey(key))
                continue;
            if (!IsColumnExpression(name))
                InvalidParameters();
            // A secret column is no column a request may filter: skipped like a key that
            // names no field.
            if (Aclass.IsSecretColumn(name))
                continue;
            column = name;
            const TModelField* byColumn = Aclass.FindByColumn(name);
            isDate = byColumn != nullptr && byColumn->IsDate();
        } else {
            if (field == nullptr)
                continue;
            column = ColumnOf(*field);
            isDate = field->IsDate();
        }
        if (!Selected(AColumns, column))
            continue;
        AppendTerm(condition, FieldTerm(field, column, value, isDate, version, ASink));
    }

    if (AsetOrder) {
        auto order = Aquery->find("orderBy");
        if (order == Aquery->end())
            order = Aquery->find("orderby");
        if (order != Aquery->end()) {
            if (condition.empty())
                condition = "1=1";
            condition += MakeOrder(Aclass, order->second, false, version) + " ";
        }
    }
    return condition;
}

std::string ColumnFilter(const TModelTable& Aclass, const TQueryDict* Aquery,
                         const TFilterColumnOf& AColumnOf, int AServerVersion,
                         TBoundValues* ASink) {
    if (Aquery == nullptr)
        return {};
    const int version = ResolveVersion(AServerVersion);
    std::string condition;
    for (const auto& [key, value] : *Aquery) {
        const TModelField* field = Aclass.FindRequestField(key.substr(0, key.find('-')));
        if (field == nullptr)
            continue;
        const std::string column = AColumnOf(*field);
        if (column.empty())
            continue;
        AppendTerm(condition, FieldTerm(field, column, value, field->IsDate(), version, ASink));
    }
    return condition;
}

}  // namespace filtersDetail

std::string MakeFilterFromField(const TQueryDict* Aquery, std::string_view AField,
                                std::string_view AAlias, bool AWithOutCollate, bool AFieldIsdate,
                                int AServerVersion) {
    if (Aquery == nullptr)
        return {};
    const auto it = Aquery->find(std::string(AField));
    if (it == Aquery->end())
        return {};
    return MakeFilter(AAlias, it->second, AWithOutCollate, AFieldIsdate, AServerVersion);
}

std::string MakeFilterFromField(const TQueryDict* Aquery, std::string_view AField,
                                std::string_view AAlias, bool AWithOutCollate, bool AFieldIsdate,
                                TBoundValues& AValues, int AServerVersion) {
    if (Aquery == nullptr)
        return {};
    const auto it = Aquery->find(std::string(AField));
    if (it == Aquery->end())
        return {};
    return MakeFilter(AAlias, it->second, AWithOutCollate, AFieldIsdate, AValues, AServerVersion);
}

}  // namespace TLibFunctionsDatabase
