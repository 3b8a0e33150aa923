/*
 * Turns JSON text into values in stages, cheapest check first. A single bracket count refuses deep
 * nesting before the library builds anything. Parse then tries the text as it stands, and only
 * when that fails rewrites overflowing numbers as marked strings, parses again and turns the marks
 * into infinities. ParseStrict shares the depth check but leaves every other failure to the
 * library's exceptions.
 */
#include "framework/Json.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

namespace TJsonText {

// One pass with a counter and no recursion, so the check itself cannot exhaust the stack. The two
// bracket kinds are not matched against each other: "[}" opens and closes one level here, and the
// parser refuses it later.
bool DepthWithin(std::string_view AText, size_t AMaxDepth) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < AText.size(); ++i) {
        const char c = AText[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot close the string
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                // The limit itself is allowed: with 512, the 512th open bracket passes and the
                // 513th ends the scan.
                if (++depth > AMaxDepth)
                    return false;
                break;
            case ']':
            case '}':
                // The count is unsigned, so a stray closing bracket at depth 0 must not lower it:
                // it would wrap around and spoil the later comparisons.
                if (depth > 0)
                    --depth;
                break;
            default:
                break;
        }
    }
    return true;
}

namespace {

// Stands for an overflowing number while the text is read again: a NUL and a number of this
// process, which no client guesses, then the sign.
const std::string& OverflowMark() {
    // Built once, on first use: MarkOverflows and UnmarkOverflows must see the same text within
    // the process.
    static const std::string mark = [] {
        std::random_device device;
        // The NUL is added by count because a literal starting with it would be taken as an empty
        // C string.
        return std::string(1, '\0') + "overflow-" + std::to_string(device()) + "-" +
               std::to_string(device());
    }();
    return mark;
}

// Whether ALiteral is a number as JSON writes it: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view ALiteral) {
    size_t i = 0;
    auto digits = [&] {
        const size_t from = i;
        while (i < ALiteral.size() && std::isdigit(static_cast<unsigned char>(ALiteral[i]))) ++i;
        return i - from;
    };
    if (i < ALiteral.size() && ALiteral[i] == '-')
        ++i;
    // A leading zero stands alone: for "01" the position stays at 1, and the length test at the
    // end refuses the literal.
    if (i < ALiteral.size() && ALiteral[i] == '0')
        ++i;
    else if (digits() == 0)
        return false;
    if (i < ALiteral.size() && ALiteral[i] == '.') {
        ++i;
        if (digits() == 0)
            return false;
    }
    if (i < ALiteral.size() && (ALiteral[i] == 'e' || ALiteral[i] == 'E')) {
        ++i;
        if (i < ALiteral.size() && (ALiteral[i] == '+' || ALiteral[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == ALiteral.size();
}

// AText with every number literal outside strings whose value overflows a double written as a
// string of OverflowMark() and its sign; nullopt when it has none.
std::optional<std::string> MarkOverflows(std::string_view AText) {
    std::string out;
    bool changed = false;
    bool inString = false;
    size_t i = 0;
    while (i < AText.size()) {
        const char c = AText[i];
        if (inString) {
            out.push_back(c);
            // Both characters of an escape are copied together, so an escaped quote does not end
            // the string and digits after it are not taken for a number.
            if (c == '\\' && i + 1 < AText.size())
                out.push_back(AText[++i]);
            else if (c == '"')
                inString = false;
            ++i;
            continue;
        }
        if (c == '"') {
            inString = true;
            out.push_back(c);
            ++i;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            out.push_back(c);
            ++i;
            continue;
        }
        // Takes the whole run of number characters, even a malformed one such as "1-2"; its form
        // is judged below, and a refused run is copied unchanged.
        size_t end = i + 1;
        while (end < AText.size() && (std::isdigit(static_cast<unsigned char>(AText[end])) ||
                                      std::strchr("+-.eE", AText[end]) != nullptr))
            ++end;
        const std::string literal(AText.substr(i, end - i));
        char* stop = nullptr;
        const double value = std::strtod(literal.c_str(), &stop);
        // Only overflow is marked. 1e-999 comes out of strtod as no infinity, so it stays as
        // written.
        if (IsJsonNumber(literal) && stop == literal.c_str() + literal.size() &&
            std::isinf(value)) {
            // dump() adds the quotes and escapes the NUL, which JSON does not allow raw in a
            // string: [-1e999] becomes an array of one string ending in "-".
            out += TJson(OverflowMark() + (value < 0 ? "-" : "+")).dump();
            changed = true;
        } else {
            out += literal;
        }
        i = end;
    }
    if (!changed)
        return std::nullopt;
    return out;
}

// The marked strings of AValue back as the infinities they stand for.
void UnmarkOverflows(TJson& AValue) {
    if (AValue.is_string()) {
        const std::string& text = AValue.get_ref<const std::string&>();
        if (text.size() == OverflowMark().size() + 1 && text.starts_with(OverflowMark()))
            AValue = text.back() == '-' ? -std::numeric_limits<double>::infinity()
                                        : std::numeric_limits<double>::infinity();
        return;
    }
    // Recurses once per level, which the depth check in Parse has already bounded.
    if (AValue.is_structured())
        for (TJson& item : AValue) UnmarkOverflows(item);
}

}  // namespace

TJson Parse(std::string_view AText) {
    if (!DepthWithin(AText))
        return TJson(TJson::value_t::discarded);
    TJson parsed = TJson::parse(AText, nullptr, false);
    if (!parsed.is_discarded())
        return parsed;
    // Reached only after a failed parse, so valid text is parsed once. Without an overflow to
    // blame, the first failure is the answer.
    const std::optional<std::string> marked = MarkOverflows(AText);
    if (!marked)
        return parsed;
    // This can fail too, when the text has another error besides the overflow, as in "[1e999,".
    parsed = TJson::parse(*marked, nullptr, false);
    if (!parsed.is_discarded())
        UnmarkOverflows(parsed);
    return parsed;
}

// Overflowing numbers get no second reading here: 1e999 raises the library's exception.
TJson ParseStrict(std::string_view AText) {
    if (!DepthWithin(AText))
        throw std::invalid_argument("O JSON tem mais de " + std::to_string(kMaxDepth) +
                                    " níveis de aninhamento.");
    return TJson::parse(AText);
}

}  // namespace TJsonText
