#include "framework/FirebirdLiterals.hpp"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"

namespace TLibFunctions {

namespace FirebirdLiteralsDetail {

constexpr std::string_view kNoValue = "-987654321";
constexpr double kUnixEpochDay = 25569;  // 01/01/1970 as a day count

std::string_view Trim(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}


// A non-negative number as decimal digits. Rounding works on these digits: the shortest text
// that reads back as the same double is the number as it was written, so 1.005 (stored as
// 1.00499999...) rounds to 1.01 as a person expects, which rounding in binary would not do.
struct TDecimal {
    std::string Int;   // without leading zeros: empty for 0
    std::string Frac;  // may end in zeros

    static TDecimal FromDouble(double value) {
        char buffer[400];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                           std::chars_format::fixed);
        const std::string_view text(buffer, static_cast<size_t>(written.ptr - buffer));
        const size_t point = text.find('.');
        TDecimal result;
        result.Int = std::string(text.substr(0, point));
        if (point != std::string_view::npos)
            result.Frac = std::string(text.substr(point + 1));
        result.Int.erase(0, std::min(result.Int.size(), result.Int.find_first_not_of('0')));
        return result;
    }

    // Rounded half away from zero to ADecimals decimals (a negative count rounds to tens,
    // hundreds, ...); Frac then has exactly max(ADecimals, 0) digits.
    TDecimal Rounded(int decimals) const {
        const int point = static_cast<int>(Int.size());
        const std::string all = Int + Frac;
        const int keep = point + decimals;
        TDecimal result;
        if (decimals >= static_cast<int>(Frac.size())) {
            result = *this;
            result.Frac.append(static_cast<size_t>(decimals) - Frac.size(), '0');
            return result;
        }
        if (keep < 0) {
            result.Frac.assign(static_cast<size_t>(std::max(decimals, 0)), '0');
            return result;
        }
        std::string digits = all.substr(0, static_cast<size_t>(keep));
        int intDigits = point;
        if (all[static_cast<size_t>(keep)] >= '5') {
            int i = keep - 1;
            for (; i >= 0 && digits[static_cast<size_t>(i)] == '9'; --i)
                digits[static_cast<size_t>(i)] = '0';
            if (i >= 0) {
                ++digits[static_cast<size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++intDigits;
            }
        }
        if (decimals < 0) {
            result.Int = digits + std::string(static_cast<size_t>(-decimals), '0');
        } else {
            result.Int = digits.substr(0, static_cast<size_t>(intDigits));
            result.Frac = digits.substr(static_cast<size_t>(intDigits));
        }
        result.Int.erase(0, std::min(result.Int.size(), result.Int.find_first_not_of('0')));
        return result;
    }

    TDecimal RoundedSignificant(int digits) const {
        if (!Int.empty())
            return Rounded(digits - static_cast<int>(Int.size()));
        const size_t first = Frac.find_first_not_of('0');
        if (first == std::string::npos)
            return *this;
        return Rounded(digits + static_cast<int>(first));
    }

    std::string SignificantFrac() const {
        const size_t last = Frac.find_last_not_of('0');
        return last == std::string::npos ? std::string() : Frac.substr(0, last + 1);
    }

    std::string IntText() const { return Int.empty() ? "0" : Int; }

    // Plain digits with the given decimal point, trailing zeros of Frac kept.
    std::string Text(char point) const {
        return Frac.empty() ? IntText() : IntText() + point + Frac;
    }

    double ToDouble() const {
        const std::string text = Text('.');
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
};

// The platform's general form: up to 15 significant digits, no trailing zeros.
std::string GeneralText(double value, char point) {
    TDecimal decimal = TDecimal::FromDouble(value).RoundedSignificant(15);
    decimal.Frac = decimal.SignificantFrac();
    return (value < 0 && (!decimal.Int.empty() || !decimal.Frac.empty()) ? "-" : "") +
           decimal.Text(point);
}

double Signed(double value, double magnitude) {
    return value < 0 ? -magnitude : magnitude;
}

[[noreturn]] void InvalidConversion(const TJson& value, const char* kind) {
    throw std::invalid_argument("Não foi possível converter " + value.dump() + " para " + kind);
}

// A pt-BR decimal text ("-12,5"; no thousands separators) as a number.
std::optional<double> PtBrNumber(std::string_view text) {
    text = Trim(text);
    std::string plain(text);
    for (char& c : plain) {
        if (c == '.')
            return std::nullopt;
        if (c == FormatSettings().DecimalSeparator)
            c = '.';
    }
    const char* begin = plain.data() + (!plain.empty() && plain.front() == '+' ? 1 : 0);
    double value = 0;
    const auto parsed =
        std::from_chars(begin, plain.data() + plain.size(), value, std::chars_format::fixed);
    if (plain.empty() || parsed.ec != std::errc() || parsed.ptr != plain.data() + plain.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

TJson ToText(const TJson& value) {
    if (value.is_string())
        return value;
    if (value.is_boolean())
        return value.get<bool>() ? "True" : "False";
    if (value.is_number_float())
        return GeneralText(value.get<double>(), FormatSettings().DecimalSeparator);
    if (value.is_number())
        return value.dump();
    InvalidConversion(value, "texto");
}

TJson ToInteger(const TJson& value) {
    if (value.is_number_integer() || value.is_number_unsigned())
        return value;
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (value.is_number_float()) {
        // The platform's Round: half to even.
        const double rounded = std::nearbyint(value.get<double>());
        if (std::isfinite(rounded) && std::fabs(rounded) < 9.2e18)
            return static_cast<int64_t>(rounded);
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (auto whole = TStrictNumber::ToInt64(text))
            return *whole;
        if (auto number = PtBrNumber(text))
            return ToInteger(TJson(*number));
    }
    InvalidConversion(value, "número inteiro");
}

TJson ToDecimal(const TJson& value) {
    if (value.is_number())
        return value.get<double>();
    if (value.is_boolean())
        return value.get<bool>() ? 1.0 : 0.0;
    if (value.is_string())
        if (auto number = PtBrNumber(value.get_ref<const std::string&>()))
            return *number;
    InvalidConversion(value, "número");
}

TJson ToBoolean(const TJson& value) {
    if (value.is_boolean())
        return value;
    if (value.is_number())
        return value.get<double>() != 0;
    if (value.is_string()) {
        const std::string text = TAscii::Lower(Trim(value.get_ref<const std::string&>()));
        if (text == "true")
            return true;
        if (text == "false")
            return false;
        if (auto number = PtBrNumber(text))
            return *number != 0;
    }
    InvalidConversion(value, "Boolean");
}

bool IsNullOrBlank(const TJson& value) {
    return value.is_null() ||
           (value.is_string() && Trim(value.get_ref<const std::string&>()).empty());
}

// Reads a range item ("3-5", "9-2-12"): its numbers, in order.
std::vector<int64_t> RangeNumbers(std::string_view item) {
    std::vector<int64_t> numbers;
    size_t start = 0;
    while (true) {
        const size_t dash = item.find('-', start);
        const std::string_view piece =
            item.substr(start, dash == std::string_view::npos ? dash : dash - start);
        const auto number = TStrictNumber::ToInt64(piece);
        if (piece.empty() || !number)
            throw std::invalid_argument("Intervalo inválido '" + std::string(item) + "'");
        numbers.push_back(*number);
        if (dash == std::string_view::npos)
            return numbers;
        start = dash + 1;
    }
}

bool ReadDigits(std::string_view text, size_t position, size_t count, int& value) {
    if (position + count > text.size())
        return false;
    value = 0;
    for (size_t i = position; i < position + count; ++i) {
        if (!IsDigit(text[i]))
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace FirebirdLiteralsDetail

std::string DateToFBDate(TDateTime ADate, bool AWithTime) {
    return "'" + FormatDateTime(AWithTime ? "mm/dd/yyyy hh:nn:ss" : "mm/dd/yyyy", ADate) + "'";
}

std::string DateToFBDate(int64_t ADate, bool AWithTime) {
    // Whole days and the seconds of the last day apart, so that times before 1970 are right too.
    int64_t days = ADate / 86400;
    int64_t seconds = ADate % 86400;
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    const auto day =
        TDateTime(FirebirdLiteralsDetail::kUnixEpochDay + static_cast<double>(days)).Decode();
    const TDateTime moment =
        TDateTime::Encode(day.Year, day.Month, day.Day, static_cast<int>(seconds / 3600),
                          static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return DateToFBDate(moment, AWithTime);
}

std::string DateToFBDate(std::string_view ADate, bool AWithTime, bool ARaiseUp) {
    const std::string_view text = FirebirdLiteralsDetail::Trim(ADate);
    if (text.empty())
        return "null";
    if (const auto unixTime = TStrictNumber::ToInt64(text))
        return DateToFBDate(*unixTime, AWithTime);
    if (const auto moment = TryStrToDateTime(text))
        return DateToFBDate(*moment, AWithTime);
    if (ARaiseUp)
        throw std::invalid_argument("Data inválida '" + std::string(ADate) + "'");
    return {};
}

std::string TimeToFBTime(TDateTime ATime) {
    return "'" + FormatDateTime(" hh:nn:ss", ATime) + "'";
}

std::string TimeToFBTime(std::string_view ATime) {
    const std::string_view text = FirebirdLiteralsDetail::Trim(ATime);
    if (text.empty())
        return "null";
    auto moment = TryStrToDateTime(text);
    if (!moment)
        moment = TryStrToTime(text);
    if (!moment)
        throw std::invalid_argument("Hora inválida '" + std::string(ATime) + "'");
    return TimeToFBTime(*moment);
}

std::string StringToFBValue(std::string_view AValue, std::string_view ADefaultValue) {
    const std::string_view value = FirebirdLiteralsDetail::Trim(AValue);
    if (!value.empty() && value != FirebirdLiteralsDetail::kNoValue)
        return QuotedStr(value);
    const std::string_view fallback = FirebirdLiteralsDetail::Trim(ADefaultValue);
    return fallback.empty() ? "null" : QuotedStr(fallback);
}

std::string QuotedStr(std::string_view AValue) {
    std::string result = "'";
    for (char c : AValue) {
        if (c == '\'')
            result.push_back('\'');
        result.push_back(c);
    }
    result.push_back('\'');
    return result;
}

std::string IntToFBValue(int64_t AValue, bool IntIsNullValue) {
    if (AValue > 0)
        return std::to_string(AValue);
    return IntIsNullValue ? "Null" : "0";
}

std::string CurToFBCur(double AValue) {
    using FirebirdLiteralsDetail::TDecimal;
    if (!std::isfinite(AValue))
        throw std::invalid_argument("Valor inválido para o banco de dados");
    const TDecimal value = TDecimal::FromDouble(AValue);
    std::string text;
    // Amounts with at most one significant decimal (or none) are written with two, the usual
    // form of money; finer values keep their decimals up to 15 significant digits.
    if (value.Rounded(4).SignificantFrac().size() < 2)
        text = value.Rounded(2).Text('.');
    else
        text = FirebirdLiteralsDetail::GeneralText(std::fabs(AValue), '.');
    return AValue < 0 ? "-" + text : text;
}

std::string CurToFBCurStr(std::string_view AValue) {
    const std::string_view text = FirebirdLiteralsDetail::Trim(AValue);
    if (text.empty())
        throw std::invalid_argument("O Valor não pode ser vazio");
    std::string result;
    for (char c : text) {
        if (c != '.')
            result.push_back(c == ',' ? '.' : c);
    }
    // The literal goes into the SQL without quotes: only a plain number may pass.
    const size_t signLength = result[0] == '-' || result[0] == '+' ? 1 : 0;
    size_t digits = 0, points = 0;
    bool plain = true;
    for (size_t i = signLength; i < result.size(); ++i) {
        if (FirebirdLiteralsDetail::IsDigit(result[i]))
            ++digits;
        else if (result[i] == '.')
            ++points;
        else
            plain = false;
    }
    if (!plain || digits == 0 || points > 1)
        throw std::invalid_argument("Valor inválido '" + std::string(AValue) + "'");
    return result;
}

TJson Coalesce(const TJson& AValue, const TJson& ADefault) {
    using namespace FirebirdLiteralsDetail;
    if (IsNullOrBlank(AValue))
        return ADefault;
    if (ADefault.is_string())
        return ToText(AValue);
    if (ADefault.is_boolean())
        return ToBoolean(AValue);
    if (ADefault.is_number_float())
        return ToDecimal(AValue);
    if (ADefault.is_number())
        return ToInteger(AValue);
    return AValue;
}

TJson Coalesce(const std::vector<TJson>& AValues) {
    for (const auto& value : AValues)
        if (!FirebirdLiteralsDetail::IsNullOrBlank(value))
            return value;
    return nullptr;
}

double TotalSemArredondar(double Vlr, int CasasDecimais) {
    using FirebirdLiteralsDetail::TDecimal;
    if (!std::isfinite(Vlr))
        return Vlr;
    const int decimals = std::max(CasasDecimais, 0);
    TDecimal value = TDecimal::FromDouble(Vlr).Rounded(decimals + 5);
    value.Frac.resize(static_cast<size_t>(decimals));
    return FirebirdLiteralsDetail::Signed(Vlr, value.ToDouble());
}

double Arredondar(double AValue) {
    using FirebirdLiteralsDetail::TDecimal;
    if (!std::isfinite(AValue))
        return AValue;
    const TDecimal value = TDecimal::FromDouble(AValue).RoundedSignificant(14).Rounded(2);
    return FirebirdLiteralsDetail::Signed(AValue, value.ToDouble());
}

std::string FormataStringSqlIntervalo(std::string_view NomeCampo, std::string_view Intervalo) {
    // One pass, left to right, as the platform's replace-all does: "---" becomes "--".
    std::string list;
    const std::string_view trimmed = FirebirdLiteralsDetail::Trim(Intervalo);
    for (size_t i = 0; i < trimmed.size(); ++i) {
        list.push_back(trimmed[i]);
        if (trimmed[i] == '-' && i + 1 < trimmed.size() && trimmed[i + 1] == '-')
            ++i;
    }
    list.push_back(',');

    const std::string field(NomeCampo);
    std::string ranges, values, item;
    for (char c : list) {
        if (FirebirdLiteralsDetail::IsDigit(c) || c == '-') {
            item.push_back(c);
            continue;
        }
        if (c != ',' && c != ';')
            continue;
        if (item.find('-') != std::string::npos) {
            const auto numbers = FirebirdLiteralsDetail::RangeNumbers(item);
            int64_t low = numbers[0];
            int64_t high = numbers.size() > 1 ? numbers[1] : numbers[0];
            if (high < low && high > 0)
                std::swap(low, high);
            for (size_t k = 2; k < numbers.size(); ++k) {
                low = std::min(low, numbers[k]);
                high = std::max(high, numbers[k]);
            }
            if (low > 0 && high > 0) {
                if (!ranges.empty())
                    ranges += " OR ";
                ranges +=
                    field + " BETWEEN " + std::to_string(low) + " AND " + std::to_string(high);
            }
        } else if (!item.empty()) {
            if (!values.empty())
                values += ",";
            values += item;
        }
        item.clear();
    }

    std::string condition = ranges;
    if (!values.empty())
        condition += (ranges.empty() ? "" : " OR ") + field + " IN (" + values + ")";
    return condition.empty() ? std::string() : "(" + condition + ")";
}

TDateTime JSONDate_To_Datetime(std::string_view JSONDate) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    using FirebirdLiteralsDetail::ReadDigits;
    if (ReadDigits(JSONDate, 0, 4, year) && ReadDigits(JSONDate, 5, 2, month) &&
        ReadDigits(JSONDate, 8, 2, day) && ReadDigits(JSONDate, 11, 2, hour) &&
        ReadDigits(JSONDate, 14, 2, minute) && ReadDigits(JSONDate, 17, 2, second)) {
        if (auto moment = TDateTime::TryEncode(year, month, day, hour, minute, second))
            return *moment;
    }
    return TDateTime::Now();
}

}  // namespace TLibFunctions
