#include "reports/engine/ReportValue.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "framework/Logs.hpp"

namespace ReportValueDetail {

using TWide = __int128;

constexpr int kMaxScale = 18;
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();

// 10^n for n from 0 to 38 (the range of __int128).
TWide Pow10(int n) {
    TWide result = 1;
    for (int i = 0; i < n; ++i) result *= 10;
    return result;
}

bool FitsInt64(TWide v) {
    return v >= static_cast<TWide>(kInt64Min) && v <= static_cast<TWide>(kInt64Max);
}

// v / 10^n rounded half away from zero.
TWide DivideRounded(TWide v, int n) {
    if (n <= 0)
        return v;
    const TWide divisor = Pow10(n);
    TWide quotient = v / divisor;
    const TWide remainder = v % divisor;
    const TWide twice = (remainder < 0 ? -remainder : remainder) * 2;
    if (twice >= divisor)
        quotient += v < 0 ? -1 : 1;
    return quotient;
}

std::string WideToText(TWide v) {
    if (v == 0)
        return "0";
    const bool negative = v < 0;
    std::string digits;
    while (v != 0) {
        const int digit = static_cast<int>(v % 10);
        digits.push_back(static_cast<char>('0' + (digit < 0 ? -digit : digit)));
        v /= 10;
    }
    if (negative)
        digits.push_back('-');
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// A number operand of the arithmetic: exact (units / 10^scale; Decimal tells an exact decimal
// from an integer) or a float.
struct TNumber {
    bool Exact = true;
    bool Decimal = false;
    TWide Units = 0;
    int Scale = 0;
    double Float = 0;

    double AsDouble() const {
        return Exact ? static_cast<double>(static_cast<long double>(Units) /
                                           static_cast<long double>(Pow10(Scale)))
                     : Float;
    }
    bool IsZero() const { return Exact ? Units == 0 : Float == 0; }
};

TNumber NumberOf(const TReportValue& v);

TNumber FloatNumber(double f) {
    TNumber n;
    n.Exact = false;
    n.Float = f;
    return n;
}

TNumber NumberOf(const TReportValue& v) {
    TNumber n;
    switch (v.Kind()) {
        case TReportValue::TKind::Null:
            return n;
        case TReportValue::TKind::Boolean:
        case TReportValue::TKind::Integer:
            n.Units = v.Units();
            return n;
        case TReportValue::TKind::Decimal:
            n.Decimal = true;
            n.Units = v.Units();
            n.Scale = v.Scale();
            return n;
        case TReportValue::TKind::Float:
            return FloatNumber(v.AsFloat());
        case TReportValue::TKind::Date:
            return FloatNumber(v.AsDate().Value);
        case TReportValue::TKind::Text: {
            const TReportValue parsed = TReportValue::ParseNumber(v.AsText());
            return parsed.IsNull() ? n : NumberOf(parsed);
        }
    }
    return n;
}

// The exact result when it fits, otherwise its float.
TReportValue FromNumber(TWide units, int scale, bool isDecimal) {
    if (scale > kMaxScale) {
        units = DivideRounded(units, scale - kMaxScale);
        scale = kMaxScale;
    }
    if (!FitsInt64(units))
        return TReportValue::Float(static_cast<double>(static_cast<long double>(units) /
                                                       static_cast<long double>(Pow10(scale))));
    if (!isDecimal && scale == 0)
        return TReportValue::Integer(static_cast<int64_t>(units));
    return TReportValue::Decimal(static_cast<int64_t>(units), scale);
}

// a and b brought to the same scale. Units are int64 and scales at most 18, so the products
// stay inside __int128.
void Align(const TNumber& a, const TNumber& b, TWide& ua, TWide& ub, int& scale) {
    scale = std::max(a.Scale, b.Scale);
    ua = a.Units * Pow10(scale - a.Scale);
    ub = b.Units * Pow10(scale - b.Scale);
}

bool IsText(const TReportValue& v) {
    return v.Kind() == TReportValue::TKind::Text;
}

bool IsDate(const TReportValue& v) {
    return v.Kind() == TReportValue::TKind::Date;
}

TReportValue AddNumbers(const TNumber& a, const TNumber& b, bool subtract) {
    if (!a.Exact || !b.Exact)
        return TReportValue::Float(subtract ? a.AsDouble() - b.AsDouble()
                                            : a.AsDouble() + b.AsDouble());
    TWide ua, ub;
    int scale;
    Align(a, b, ua, ub, scale);
    return FromNumber(subtract ? ua - ub : ua + ub, scale, a.Decimal || b.Decimal);
}

// Digits of a non-negative number: Digits / 10^Scale.
struct TDigits {
    bool Negative = false;
    std::string Digits;  // no sign, at least one digit
    int Scale = 0;
};

TDigits DigitsOf(const TReportValue& v) {
    TDigits d;
    if (v.Kind() == TReportValue::TKind::Float) {
        const double f = v.AsFloat();
        d.Negative = std::signbit(f);
        if (!std::isfinite(f)) {
            d.Digits = "0";
            return d;
        }
        // The shortest fixed text that reads back as the same double: 1.005 rounds as the
        // 1.005 it was written with, not as the binary value just below it.
        char buffer[400];
        const auto [end, ec] =
            std::to_chars(buffer, buffer + sizeof buffer, std::fabs(f), std::chars_format::fixed);
        const std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("0");
        const size_t point = text.find('.');
        if (point == std::string::npos) {
            d.Digits = text;
        } else {
            d.Digits = text.substr(0, point) + text.substr(point + 1);
            d.Scale = static_cast<int>(text.size() - point - 1);
        }
        return d;
    }
    const int64_t units = v.Units();
    d.Negative = units < 0;
    const TWide magnitude = units < 0 ? -static_cast<TWide>(units) : static_cast<TWide>(units);
    d.Digits = WideToText(magnitude);
    d.Scale = v.Kind() == TReportValue::TKind::Decimal ? v.Scale() : 0;
    return d;
}

// Rounds to ADecimals decimals, half away from zero, on the digits themselves.
void RoundDigits(TDigits& d, int decimals) {
    if (d.Scale < decimals) {
        d.Digits.append(static_cast<size_t>(decimals - d.Scale), '0');
    } else if (d.Scale > decimals) {
        const size_t drop = static_cast<size_t>(d.Scale - decimals);
        if (d.Digits.size() <= drop)
            d.Digits.insert(0, drop - d.Digits.size() + 1, '0');
        const bool up = d.Digits[d.Digits.size() - drop] >= '5';
        d.Digits.resize(d.Digits.size() - drop);
        if (up) {
            size_t i = d.Digits.size();
            while (i > 0 && d.Digits[i - 1] == '9') d.Digits[--i] = '0';
            if (i == 0)
                d.Digits.insert(0, 1, '1');
            else
                ++d.Digits[i - 1];
        }
    }
    d.Scale = decimals;
    if (static_cast<int>(d.Digits.size()) <= decimals)
        d.Digits.insert(0, static_cast<size_t>(decimals) + 1 - d.Digits.size(), '0');
}

bool AllZero(const std::string& digits) {
    return digits.find_first_not_of('0') == std::string::npos;
}

// One section of a number pattern: the literal text before and after the digits and the digit
// placeholders' meaning.
struct TNumberSection {
    std::string Prefix, Suffix;
    int MinInteger = 0;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool Thousands = false;
    bool HasDigits = false;
};

std::vector<std::string> SplitSections(std::string_view pattern) {
    std::vector<std::string> sections(1);
    char quote = 0;
    for (char c : pattern) {
        if (quote) {
            if (c == quote)
                quote = 0;
            sections.back().push_back(c);
        } else if (c == '\'' || c == '"') {
            quote = c;
            sections.back().push_back(c);
        } else if (c == ';') {
            sections.emplace_back();
        } else {
            sections.back().push_back(c);
        }
    }
    return sections;
}

TNumberSection ParseSection(std::string_view text) {
    TNumberSection s;
    std::string* literal = &s.Prefix;
    bool inNumber = false, afterPoint = false, numberDone = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\'' || c == '"') {
            if (inNumber) {
                inNumber = false;
                numberDone = true;
                literal = &s.Suffix;
            }
            const size_t close = text.find(c, i + 1);
            const size_t end = close == std::string_view::npos ? text.size() : close;
            literal->append(text.substr(i + 1, end - i - 1));
            i = end;
            continue;
        }
        const bool placeholder = c == '0' || c == '#';
        const bool startsNumber = placeholder || (c == '.' && i + 1 < text.size() &&
                                                  (text[i + 1] == '0' || text[i + 1] == '#'));
        if (!numberDone && (inNumber ? (placeholder || c == ',' || c == '.') : startsNumber)) {
            inNumber = true;
            s.HasDigits = true;
            if (c == '.') {
                afterPoint = true;
            } else if (c == ',') {
                if (!afterPoint)
                    s.Thousands = true;
            } else if (afterPoint) {
                ++s.MaxDecimals;
                if (c == '0')
                    s.MinDecimals = s.MaxDecimals;
            } else if (c == '0') {
                ++s.MinInteger;
            }
            continue;
        }
        if (inNumber) {
            inNumber = false;
            numberDone = true;
            literal = &s.Suffix;
        }
        literal->push_back(c);
    }
    return s;
}

std::string FormatSection(const TNumberSection& s, TDigits d) {
    std::string result = s.Prefix;
    if (s.HasDigits) {
        RoundDigits(d, s.MaxDecimals);
        std::string whole = d.Digits.substr(0, d.Digits.size() - static_cast<size_t>(d.Scale));
        std::string fraction = d.Digits.substr(whole.size());
        whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
        if (static_cast<int>(whole.size()) < s.MinInteger)
            whole.insert(0, static_cast<size_t>(s.MinInteger) - whole.size(), '0');
        while (static_cast<int>(fraction.size()) > s.MinDecimals && fraction.back() == '0')
            fraction.pop_back();
        if (s.Thousands) {
            std::string grouped;
            for (size_t i = 0; i < whole.size(); ++i) {
                if (i > 0 && (whole.size() - i) % 3 == 0)
                    grouped.push_back('.');
                grouped.push_back(whole[i]);
            }
            whole = grouped;
        }
        result += whole;
        if (!fraction.empty())
            result += "," + fraction;
    }
    return result + s.Suffix;
}

// A number pattern split into its sections, each read: a report formats every cell of a
// column with the same pattern, so the patterns used last are kept as they were read.
struct TNumberPattern {
    std::string Text;
    std::vector<std::string> Texts;        // the sections as written: at least one
    std::vector<TNumberSection> Sections;  // each read
};

const TNumberPattern& PatternOf(std::string_view pattern) {
    thread_local std::vector<TNumberPattern> recent;
    for (const TNumberPattern& p : recent)
        if (p.Text == pattern)
            return p;
    if (recent.size() >= 16)
        recent.erase(recent.begin());
    TNumberPattern read{std::string(pattern), SplitSections(pattern), {}};
    for (const std::string& section : read.Texts)
        read.Sections.push_back(ParseSection(section));
    recent.push_back(std::move(read));
    return recent.back();
}

std::string FormatNumber(const TReportValue& value, std::string_view pattern) {
    const TNumberPattern& read = PatternOf(pattern);
    const std::vector<TNumberSection>& sections = read.Sections;
    const TNumberSection& positive = sections[0];
    TDigits digits = DigitsOf(value);
    // The sign goes by the value as it is shown: -0,001 with two decimals is a zero.
    TDigits rounded = digits;
    RoundDigits(rounded, positive.MaxDecimals);
    const bool zero = AllZero(rounded.Digits);
    if (zero && sections.size() > 2)
        return FormatSection(sections[2], digits);
    if (digits.Negative && !zero) {
        if (sections.size() > 1 && !read.Texts[1].empty())
            return FormatSection(sections[1], digits);
        return "-" + FormatSection(positive, digits);
    }
    return FormatSection(positive, digits);
}

// Strict: optional blanks and sign, digits, optionally one separator and digits. With both "."
// and ",", the dots are thousands separators in groups of three and the comma the decimals.
bool SplitNumber(std::string_view text, bool& negative, std::string& whole, std::string& fraction) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return false;
    const bool hasComma = text.find(',') != std::string_view::npos;
    const bool hasDot = text.find('.') != std::string_view::npos;
    std::string_view integerPart = text, fractionPart;
    size_t separator = std::string_view::npos;
    if (hasComma && hasDot) {
        separator = text.rfind(',');
        if (text.find(',') != separator || text.find('.', separator) != std::string_view::npos)
            return false;
    } else if (hasComma || hasDot) {
        separator = text.find(hasComma ? ',' : '.');
        if (text.find(hasComma ? ',' : '.', separator + 1) != std::string_view::npos)
            return false;
    }
    if (separator != std::string_view::npos) {
        integerPart = text.substr(0, separator);
        fractionPart = text.substr(separator + 1);
    }
    whole.clear();
    if (hasComma && hasDot) {
        // "1.234.567": groups of three after the first.
        size_t group = 0;
        bool first = true;
        for (size_t i = 0; i <= integerPart.size(); ++i) {
            if (i == integerPart.size() || integerPart[i] == '.') {
                if (group == 0 || group > 3 || (!first && group != 3))
                    return false;
                first = false;
                group = 0;
                continue;
            }
            if (integerPart[i] < '0' || integerPart[i] > '9')
                return false;
            whole.push_back(integerPart[i]);
            ++group;
        }
    } else {
        for (char c : integerPart) {
            if (c < '0' || c > '9')
                return false;
            whole.push_back(c);
        }
    }
    fraction.clear();
    for (char c : fractionPart) {
        if (c < '0' || c > '9')
            return false;
        fraction.push_back(c);
    }
    return !whole.empty() || !fraction.empty();
}

}  // namespace ReportValueDetail

TReportValue TReportValue::Boolean(bool AValue) {
    TReportValue v;
    v.FKind = TKind::Boolean;
    v.FUnits = AValue ? 1 : 0;
    return v;
}

TReportValue TReportValue::Integer(int64_t AValue) {
    TReportValue v;
    v.FKind = TKind::Integer;
    v.FUnits = AValue;
    return v;
}

TReportValue TReportValue::Decimal(int64_t AUnits, int AScale) {
    TReportValue v;
    v.FKind = TKind::Decimal;
    v.FUnits = AUnits;
    v.FScale = std::clamp(AScale, 0, ReportValueDetail::kMaxScale);
    return v;
}

TReportValue TReportValue::Float(double AValue) {
    TReportValue v;
    v.FKind = TKind::Float;
    v.FFloat = AValue;
    return v;
}

TReportValue TReportValue::Text(std::string AValue) {
    TReportValue v;
    v.FKind = TKind::Text;
    v.FText = std::move(AValue);
    return v;
}

TReportValue TReportValue::Date(TDateTime AValue) {
    TReportValue v;
    v.FKind = TKind::Date;
    v.FDate = AValue;
    return v;
}

TReportValue TReportValue::FromVariant(const TFieldValue& AValue) {
    const auto& variant = AValue.Variant();
    if (const auto* whole = std::get_if<int64_t>(&variant))
        return Integer(*whole);
    if (const auto* real = std::get_if<double>(&variant))
        return Float(*real);
    if (const auto* text = std::get_if<std::string>(&variant))
        return Text(*text);
    if (const auto* flag = std::get_if<bool>(&variant))
        return Boolean(*flag);
    if (const auto* moment = std::get_if<TDateTime>(&variant))
        return Date(*moment);
    return Null();
}

TReportValue TReportValue::FromField(const TFieldValue& AValue, const TFieldDef& ADef) {
    if (AValue.IsNull())
        return Null();
    const auto& variant = AValue.Variant();
    try {
        switch (ADef.Type) {
            case TFieldType::ftFMTBcd:
            case TFieldType::ftBCD:
            case TFieldType::ftCurrency: {
                const int scale = std::clamp(ADef.Size, 0, ReportValueDetail::kMaxScale);
                if (const auto* real = std::get_if<double>(&variant)) {
                    const long double scaled =
                        std::round(static_cast<long double>(*real) *
                                   static_cast<long double>(ReportValueDetail::Pow10(scale)));
                    if (std::isfinite(*real) && std::fabs(scaled) < 9.2e18L)
                        return Decimal(static_cast<int64_t>(scaled), scale);
                    return Float(*real);
                }
                const ReportValueDetail::TNumber n =
                    ReportValueDetail::NumberOf(FromVariant(AValue));
                if (!n.Exact)
                    return Float(n.Float);
                const ReportValueDetail::TWide units =
                    n.Scale <= scale ? n.Units * ReportValueDetail::Pow10(scale - n.Scale)
                                     : ReportValueDetail::DivideRounded(n.Units, n.Scale - scale);
                if (ReportValueDetail::FitsInt64(units))
                    return Decimal(static_cast<int64_t>(units), scale);
                return Float(n.AsDouble());
            }
            case TFieldType::ftSmallint:
            case TFieldType::ftInteger:
            case TFieldType::ftWord:
            case TFieldType::ftAutoInc:
            case TFieldType::ftLargeint:
            case TFieldType::ftLongWord:
            case TFieldType::ftShortint:
            case TFieldType::ftByte:
                return Integer(AValue.AsInteger());
            case TFieldType::ftFloat:
            case TFieldType::ftSingle:
            case TFieldType::ftExtended:
                return Float(AValue.AsFloat());
            case TFieldType::ftDate:
            case TFieldType::ftTime:
            case TFieldType::ftDateTime:
            case TFieldType::ftTimeStamp:
                return Date(AValue.AsDateTime());
            case TFieldType::ftBoolean:
                return Boolean(AValue.AsBoolean());
            case TFieldType::ftString:
            case TFieldType::ftMemo:
            case TFieldType::ftFmtMemo:
            case TFieldType::ftFixedChar:
            case TFieldType::ftWideString:
            case TFieldType::ftFixedWideChar:
            case TFieldType::ftWideMemo:
            case TFieldType::ftGuid:
            case TFieldType::ftBlob:
            case TFieldType::ftGraphic:
            case TFieldType::ftBytes:
            case TFieldType::ftVarBytes:
                return Text(AValue.AsString());
            case TFieldType::ftDataSet:
            case TFieldType::ftUnknown:
                break;
        }
    } catch (const std::invalid_argument&) {
        // A value its field's type cannot read (a text in an integer column): keep it as it is.
    }
    return FromVariant(AValue);
}

TReportValue TReportValue::ParseNumber(std::string_view AText) {
    bool negative;
    std::string whole, fraction;
    if (!ReportValueDetail::SplitNumber(AText, negative, whole, fraction))
        return Null();
    std::string digits = whole + fraction;
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    int scale = static_cast<int>(fraction.size());
    // Beyond 18 decimals or int64 the number is no longer exact: a float of the same text.
    if (scale > ReportValueDetail::kMaxScale || digits.size() > 19) {
        std::string text = (negative ? "-" : "") + (whole.empty() ? std::string("0") : whole) +
                           "." + (fraction.empty() ? std::string("0") : fraction);
        return Float(std::strtod(text.c_str(), nullptr));
    }
    ReportValueDetail::TWide units = 0;
    for (char c : digits) units = units * 10 + (c - '0');
    if (negative)
        units = -units;
    if (!ReportValueDetail::FitsInt64(units))
        return Float(static_cast<double>(units) /
                     static_cast<double>(ReportValueDetail::Pow10(scale)));
    if (fraction.empty())
        return Integer(static_cast<int64_t>(units));
    return Decimal(static_cast<int64_t>(units), scale);
}

bool TReportValue::AsBoolean() const {
    switch (FKind) {
        case TKind::Null:
            return false;
        case TKind::Boolean:
        case TKind::Integer:
        case TKind::Decimal:
            return FUnits != 0;
        case TKind::Float:
            return FFloat != 0;
        case TKind::Date:
            return !FDate.IsEmpty();
        case TKind::Text: {
            std::string lower;
            for (char c : FText)
                if (static_cast<unsigned char>(c) > ' ')
                    lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
            if (lower == "true")
                return true;
            return !ReportValueDetail::NumberOf(*this).IsZero();
        }
    }
    return false;
}

int64_t TReportValue::AsInteger() const {
    switch (FKind) {
        case TKind::Null:
            return 0;
        case TKind::Boolean:
        case TKind::Integer:
            return FUnits;
        case TKind::Decimal:
            return static_cast<int64_t>(static_cast<ReportValueDetail::TWide>(FUnits) /
                                        ReportValueDetail::Pow10(FScale));
        case TKind::Float:
        case TKind::Date: {
            const double f = FKind == TKind::Float ? FFloat : FDate.Value;
            if (std::isnan(f))
                return 0;
            if (f >= 9.2233720368547748e18)
                return ReportValueDetail::kInt64Max;
            if (f <= -9.2233720368547758e18)
                return ReportValueDetail::kInt64Min;
            return static_cast<int64_t>(f);
        }
        case TKind::Text: {
            const TReportValue parsed = ParseNumber(FText);
            return parsed.IsNull() ? 0 : parsed.AsInteger();
        }
    }
    return 0;
}

double TReportValue::AsFloat() const {
    switch (FKind) {
        case TKind::Float:
            return FFloat;
        case TKind::Date:
            return FDate.Value;
        default:
            return ReportValueDetail::NumberOf(*this).AsDouble();
    }
}

TDateTime TReportValue::AsDate() const {
    switch (FKind) {
        case TKind::Date:
            return FDate;
        case TKind::Text: {
            if (auto moment = TryStrToDateTime(FText))
                return *moment;
            return TDateTime();
        }
        case TKind::Integer:
        case TKind::Decimal:
        case TKind::Float:
            return TDateTime(AsFloat());
        default:
            return TDateTime();
    }
}

std::string TReportValue::AsText() const {
    switch (FKind) {
        case TKind::Null:
            return {};
        case TKind::Boolean:
            return FUnits ? "True" : "False";
        case TKind::Integer:
            return std::to_string(FUnits);
        case TKind::Decimal: {
            ReportValueDetail::TDigits d = ReportValueDetail::DigitsOf(*this);
            ReportValueDetail::RoundDigits(d, FScale);
            std::string text = d.Negative ? "-" : "";
            text += d.Digits.substr(0, d.Digits.size() - static_cast<size_t>(FScale));
            if (FScale > 0)
                text += "," + d.Digits.substr(d.Digits.size() - static_cast<size_t>(FScale));
            return text;
        }
        case TKind::Float:
            return TLibFunctions::FloatToStr(FFloat);
        case TKind::Text:
            return FText;
        case TKind::Date:
            return FDate.TimeOnly().Value != 0 ? FormatDateTime("dd/mm/yyyy hh:nn:ss", FDate)
                                               : FormatDateTime("dd/mm/yyyy", FDate);
    }
    return {};
}

TReportValue operator+(const TReportValue& A, const TReportValue& B) {
    if (ReportValueDetail::IsText(A) || ReportValueDetail::IsText(B))
        return TReportValue::Text(A.AsText() + B.AsText());
    if (ReportValueDetail::IsDate(A) != ReportValueDetail::IsDate(B))
        return TReportValue::Date(TDateTime(A.AsFloat() + B.AsFloat()));
    return ReportValueDetail::AddNumbers(ReportValueDetail::NumberOf(A),
                                         ReportValueDetail::NumberOf(B), false);
}

TReportValue operator-(const TReportValue& A, const TReportValue& B) {
    if (ReportValueDetail::IsDate(A) && !ReportValueDetail::IsDate(B) &&
        !ReportValueDetail::IsText(B))
        return TReportValue::Date(TDateTime(A.AsFloat() - B.AsFloat()));
    return ReportValueDetail::AddNumbers(ReportValueDetail::NumberOf(A),
                                         ReportValueDetail::NumberOf(B), true);
}

TReportValue operator*(const TReportValue& A, const TReportValue& B) {
    const ReportValueDetail::TNumber a = ReportValueDetail::NumberOf(A),
                                     b = ReportValueDetail::NumberOf(B);
    if (!a.Exact || !b.Exact)
        return TReportValue::Float(a.AsDouble() * b.AsDouble());
    // int64 times int64 always fits in __int128.
    return ReportValueDetail::FromNumber(a.Units * b.Units, a.Scale + b.Scale,
                                         a.Decimal || b.Decimal);
}

TReportValue operator/(const TReportValue& A, const TReportValue& B) {
    const ReportValueDetail::TNumber a = ReportValueDetail::NumberOf(A),
                                     b = ReportValueDetail::NumberOf(B);
    if (b.IsZero())
        throw TReportError("Divisão por zero");
    if (a.Exact && b.Exact) {
        // a / b = (ua * 10^sb) / (ub * 10^sa); exact when the reduced denominator holds only
        // the factors 2 and 5, with as many decimals as the larger count of them.
        ReportValueDetail::TWide numerator = a.Units * ReportValueDetail::Pow10(b.Scale);
        ReportValueDetail::TWide denominator = b.Units * ReportValueDetail::Pow10(a.Scale);
        if (denominator < 0) {
            numerator = -numerator;
            denominator = -denominator;
        }
        ReportValueDetail::TWide x = numerator < 0 ? -numerator : numerator, y = denominator;
        while (y != 0) {
            const ReportValueDetail::TWide t = x % y;
            x = y;
            y = t;
        }
        numerator /= x;
        denominator /= x;
        ReportValueDetail::TWide rest = denominator;
        int twos = 0, fives = 0;
        while (rest % 2 == 0) {
            rest /= 2;
            ++twos;
        }
        while (rest % 5 == 0) {
            rest /= 5;
            ++fives;
        }
        const int needed = std::max(twos, fives);
        if (rest == 1 && needed <= ReportValueDetail::kMaxScale) {
            const bool isDecimal = a.Decimal || b.Decimal || needed > 0;
            const int scale = isDecimal ? std::max(needed, std::max(a.Scale, b.Scale)) : 0;
            const ReportValueDetail::TWide factor = ReportValueDetail::Pow10(scale) / denominator;
            ReportValueDetail::TWide units;
            if (!__builtin_mul_overflow(numerator, factor, &units) &&
                ReportValueDetail::FitsInt64(units))
                return ReportValueDetail::FromNumber(units, scale, isDecimal);
        }
    }
    return TReportValue::Float(a.AsDouble() / b.AsDouble());
}

TReportValue TReportValue::operator-() const {
    const ReportValueDetail::TNumber n = ReportValueDetail::NumberOf(*this);
    if (!n.Exact)
        return Float(-n.Float);
    return ReportValueDetail::FromNumber(-n.Units, n.Scale, n.Decimal);
}

TReportValue TReportValue::Div(const TReportValue& A, const TReportValue& B) {
    const int64_t a = A.AsInteger(), b = B.AsInteger();
    if (b == 0)
        throw TReportError("Divisão por zero");
    if (a == ReportValueDetail::kInt64Min && b == -1)
        return Float(-static_cast<double>(a));
    return Integer(a / b);
}

TReportValue TReportValue::Mod(const TReportValue& A, const TReportValue& B) {
    const int64_t a = A.AsInteger(), b = B.AsInteger();
    if (b == 0)
        throw TReportError("Divisão por zero");
    if (b == -1)
        return Integer(0);
    return Integer(a % b);
}

int TReportValue::Compare(const TReportValue& A, const TReportValue& B) {
    auto sign = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    if (A.IsNull() || B.IsNull())
        return A.IsNull() && B.IsNull() ? 0 : (A.IsNull() ? -1 : 1);
    const bool textA = ReportValueDetail::IsText(A), textB = ReportValueDetail::IsText(B);
    if (textA || textB) {
        if (textA && textB)
            return sign(A.FText.compare(B.FText), 0);
        if (ReportValueDetail::IsDate(A) || ReportValueDetail::IsDate(B)) {
            const TReportValue& text = textA ? A : B;
            if (auto moment = TryStrToDateTime(text.FText)) {
                const double a = textA ? moment->Value : A.FDate.Value;
                const double b = textB ? moment->Value : B.FDate.Value;
                return sign(a, b);
            }
        }
        return sign(A.AsText().compare(B.AsText()), 0);
    }
    if (ReportValueDetail::IsDate(A) || ReportValueDetail::IsDate(B))
        return sign(A.AsFloat(), B.AsFloat());
    const ReportValueDetail::TNumber a = ReportValueDetail::NumberOf(A),
                                     b = ReportValueDetail::NumberOf(B);
    if (a.Exact && b.Exact) {
        ReportValueDetail::TWide ua, ub;
        int scale;
        ReportValueDetail::Align(a, b, ua, ub, scale);
        return sign(ua, ub);
    }
    return sign(a.AsDouble(), b.AsDouble());
}

std::string FormatReportValue(const TReportValue& AValue, const TReportFormat& AFormat) {
    if (AValue.IsNull())
        return {};
    switch (AFormat.Kind) {
        case TReportFormat::TKindOfFormat::Number:
            if (!AValue.IsNumber())
                return AValue.AsText();
            return ReportValueDetail::FormatNumber(AValue, AFormat.Pattern);
        case TReportFormat::TKindOfFormat::Date:
            if (AValue.Kind() == TReportValue::TKind::Date || AValue.IsNumber() ||
                (AValue.Kind() == TReportValue::TKind::Text && TryStrToDateTime(AValue.AsText())))
                return FormatDateTime(AFormat.Pattern, AValue.AsDate());
            return AValue.AsText();
        case TReportFormat::TKindOfFormat::None:
            break;
    }
    return AValue.AsText();
}

int FormatDecimals(const TReportFormat& AFormat) {
    if (AFormat.Kind != TReportFormat::TKindOfFormat::Number)
        return -1;
    return ReportValueDetail::PatternOf(AFormat.Pattern).Sections[0].MaxDecimals;
}
