/*
 * Calendar arithmetic, formatting and parsing for date-times held as one double: whole days
 * counted from 30/12/1899 plus the fraction of the day. Building a value goes through TryEncode,
 * which checks the ranges and turns the civil date into a day number; reading one goes through
 * Decode, which does the reverse, and FormatDateTime, IncMonth and LocalToUnixTime start from its
 * parts. The text parsers cut their input into numbers and leave the calendar check to TryEncode.
 * Bad text or parts give an empty optional from the Try functions, while Encode, Decode and
 * StrToDateOnly throw std::invalid_argument.
 */
#include "framework/DateTime.hpp"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"

namespace {

// Days from 1970-01-01 to the civil date, and back (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day falls at the end. 1970-01-01 becomes year 1969: era 4, yoe 369, doy 306, doe 135080, and
    // 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    // Eras are blocks of 400 years, 146097 days each. The division must round down for negative
    // years too, so that yoe stays within 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Undoes DaysFromCivil step by step; both must keep the same 719468 shift and March-based year.
// Day 0 gives doe 135080, yoe 369, doy 306 and mp 10, which is January 1 of 1969 + 1.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far in the era before dividing by 365; without this, days
    // late in the era would land in the following year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// 30/12/1899 is day 0; 1970-01-01 is day 25569.
constexpr int64_t UnixEpochDay = 25569;
constexpr double MillisecondsPerDay = 86400000.0;

const char* const MonthNames[] = {"Janeiro", "Fevereiro", "Março",    "Abril",
                                  "Maio",    "Junho",     "Julho",    "Agosto",
                                  "Setembro", "Outubro",  "Novembro", "Dezembro"};
const char* const MonthAbbreviations[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                          "jul", "ago", "set", "out", "nov", "dez"};

// Pads with zeros on the left and never cuts: a value longer than the width keeps all its digits.
std::string Padded(int value, int width) {
    std::string text = std::to_string(value);
    while (static_cast<int>(text.size()) < width) text.insert(text.begin(), '0');
    return text;
}

// Splits "a/b/c" into numbers; false for anything but digits and separators.
bool SplitNumbers(std::string_view text, char separator, int parts[], int count) {
    for (int i = 0; i < count; ++i) {
        // The last part takes all the remaining text, so a surplus separator ends up inside it and
        // fails the digit check: "1/2/3/4" is refused for three parts.
        const size_t end = i + 1 < count ? text.find(separator) : text.size();
        if (end == std::string_view::npos) return false;
        const std::string_view piece = text.substr(0, end);
        if (piece.empty() || piece.find_first_not_of("0123456789") != std::string_view::npos)
            return false;
        auto value = TStrictNumber::ToInt64(piece);
        // The bound keeps the cast to int exact. Parts stored before a failure stay written, so
        // the caller must ignore the array when the result is false.
        if (!value || *value > 100000) return false;
        parts[i] = static_cast<int>(*value);
        text = end < text.size() ? text.substr(end + 1) : std::string_view();
    }
    return true;
}

}  // namespace

bool IsLeapYear(int AYear) { return (AYear % 4 == 0 && AYear % 100 != 0) || AYear % 400 == 0; }

// A month outside 1..12 has 0 days. TryEncode relies on this to refuse a bad month through its day
// check.
int DaysInMonth(int AYear, int AMonth) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (AMonth < 1 || AMonth > 12) return 0;
    return AMonth == 2 && IsLeapYear(AYear) ? 29 : days[AMonth - 1];
}

std::optional<TDateTime> TDateTime::TryEncode(int AYear, int AMonth, int ADay, int AHour,
                                              int AMinute, int ASecond, int AMillisecond) {
    // The month is checked by way of DaysInMonth, before the casts to unsigned below could wrap a
    // negative one.
    if (AYear < 1 || AYear > 9999 || ADay < 1 || ADay > DaysInMonth(AYear, AMonth)) return std::nullopt;
    if (AHour < 0 || AHour > 23 || AMinute < 0 || AMinute > 59 || ASecond < 0 || ASecond > 59 ||
        AMillisecond < 0 || AMillisecond > 999)
        return std::nullopt;
    const int64_t day = DaysFromCivil(AYear, static_cast<unsigned>(AMonth),
                                      static_cast<unsigned>(ADay)) + UnixEpochDay;
    const double time =
        ((AHour * 60.0 + AMinute) * 60.0 + ASecond) * 1000.0 + AMillisecond;
    // Before 30/12/1899 the fraction still counts forward from midnight, as the databases keep it.
    const double fraction = time / MillisecondsPerDay;
    // For 29/12/1899 06:00 the day is -1 and the fraction 0.25, stored as -1.25; Decode takes the
    // two apart with trunc and fabs and finds 06:00 again.
    return TDateTime(day >= 0 ? day + fraction : day - fraction);
}

TDateTime TDateTime::Encode(int AYear, int AMonth, int ADay, int AHour, int AMinute, int ASecond,
                            int AMillisecond) {
    auto value = TryEncode(AYear, AMonth, ADay, AHour, AMinute, ASecond, AMillisecond);
    if (!value) throw std::invalid_argument("Data inválida");
    return *value;
}

TDateTime::TParts TDateTime::Decode() const {
    // Beyond a billion days the parts would not fit the calendar's integers.
    if (!std::isfinite(Value) || std::fabs(Value) > 1e9) throw std::invalid_argument("Data inválida");
    TParts parts;
    const double whole = std::trunc(Value);
    const double fraction = std::fabs(Value - whole);
    // Rounded rather than truncated, because most times have no exact binary fraction and would
    // otherwise come back a millisecond short.
    int64_t milliseconds = static_cast<int64_t>(std::llround(fraction * MillisecondsPerDay));
    int64_t day = static_cast<int64_t>(whole);
    if (milliseconds >= 86400000) {  // a fraction that rounds up to the next midnight
        milliseconds = 0;
        day += Value >= 0 ? 1 : -1;
    }
    CivilFromDays(day - UnixEpochDay, parts.Year, parts.Month, parts.Day);
    parts.Millisecond = static_cast<int>(milliseconds % 1000);
    parts.Second = static_cast<int>(milliseconds / 1000 % 60);
    parts.Minute = static_cast<int>(milliseconds / 60000 % 60);
    parts.Hour = static_cast<int>(milliseconds / 3600000);
    return parts;
}

TDateTime TDateTime::Now() {
    const auto now = std::chrono::system_clock::now();
    // The seconds and the milliseconds come from one clock reading, so they cannot disagree across
    // a second boundary.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    const std::time_t seconds = static_cast<std::time_t>(ms.count() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // A leap second (60) is lowered to 59, since Encode would throw on it.
    return Encode(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec,
                  static_cast<int>(ms.count() % 1000));
}

TDateTime TDateTime::Today() { return Now().DateOnly(); }

TDateTime TDateTime::DateOnly() const { return TDateTime(std::trunc(Value)); }

// The sign is dropped so that -1.25 gives 0.25, the same 06:00 as on a later day.
TDateTime TDateTime::TimeOnly() const { return TDateTime(std::fabs(Value - std::trunc(Value))); }

// Sunday is 1 and Saturday 7. Day 0 gives (0 + 7 + 6) % 7 + 1 = 7; day 25569 (1970-01-01) leaves
// 5, hence (5 + 13) % 7 + 1 = 5, a Thursday.
int TDateTime::DayOfWeek() const {
    // 30/12/1899 was a Saturday.
    const int64_t day = static_cast<int64_t>(std::floor(Value));
    return static_cast<int>(((day % 7) + 7 + 6) % 7) + 1;
}

// Keeps the time of day and lowers the day to the last one of the target month. 31/01/2024 plus 1
// is month count 24289, that is year 2024, month 2, and day min(31, 29) = 29. A result outside
// years 1 to 9999 throws.
TDateTime IncMonth(TDateTime ADate, int AMonths) {
    auto parts = ADate.Decode();
    int months = parts.Year * 12 + (parts.Month - 1) + AMonths;
    const int year = months / 12, month = months % 12 + 1;
    const int day = std::min(parts.Day, DaysInMonth(year, month));
    return TDateTime::Encode(year, month, day, parts.Hour, parts.Minute, parts.Second,
                             parts.Millisecond);
}

// A month outside 1..12 gives an empty text instead of an error.
const char* MonthName(int AMonth) {
    return AMonth >= 1 && AMonth <= 12 ? MonthNames[AMonth - 1] : "";
}

// Reads the format left to right in runs of one letter, in either case; the run's length picks the
// form, as "d" for 5 and "dd" for 05. Characters that are no format letter are copied. A value
// that Decode refuses throws before any text is built.
std::string FormatDateTime(std::string_view AFormat, TDateTime AValue) {
    const auto p = AValue.Decode();
    std::string out;
    // True from an hour run until something other than ':', a blank or quoted text follows; it
    // decides whether "m" means minutes or month.
    bool afterHour = false;
    size_t i = 0;
    auto run = [&](char letter) {
        size_t n = 0;
        while (i + n < AFormat.size() && std::tolower(static_cast<unsigned char>(AFormat[i + n])) == letter) ++n;
        return n;
    };
    while (i < AFormat.size()) {
        const char c = AFormat[i];
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Quoted text is copied without its quotes and not interpreted. A missing closing quote
        // makes the rest of the format literal.
        if (c == '"' || c == '\'') {
            const size_t close = AFormat.find(c, i + 1);
            const size_t end = close == std::string_view::npos ? AFormat.size() : close;
            out.append(AFormat.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        size_t n = 0;
        switch (lower) {
            case 'd':
                n = run('d');
                out += n >= 2 ? Padded(p.Day, 2) : std::to_string(p.Day);
                break;
            case 'm':
                n = run('m');
                // "hh:mm" gives minutes and "dd/mm" the month. Three or more letters are the
                // month's name even after an hour.
                if (afterHour && n <= 2) {
                    out += n == 2 ? Padded(p.Minute, 2) : std::to_string(p.Minute);
                } else if (n >= 4) {
                    out += MonthNames[p.Month - 1];
                } else if (n == 3) {
                    out += MonthAbbreviations[p.Month - 1];
                } else {
                    out += n == 2 ? Padded(p.Month, 2) : std::to_string(p.Month);
                }
                afterHour = false;
                i += n;
                continue;
            case 'y':
                n = run('y');
                out += n <= 2 ? Padded(p.Year % 100, 2) : Padded(p.Year, 4);
                break;
            case 'h':
                n = run('h');
                out += n >= 2 ? Padded(p.Hour, 2) : std::to_string(p.Hour);
                i += n;
                // Leaves by continue because the common end of the loop would clear the flag just
                // set.
                afterHour = true;
                continue;
            case 'n':
                n = run('n');
                out += n >= 2 ? Padded(p.Minute, 2) : std::to_string(p.Minute);
                break;
            case 's':
                n = run('s');
                out += n >= 2 ? Padded(p.Second, 2) : std::to_string(p.Second);
                break;
            case 'z':
                n = run('z');
                out += n >= 3 ? Padded(p.Millisecond, 3) : std::to_string(p.Millisecond);
                break;
            default:
                out += c;
                n = 1;
                // A separator between the hour and its minutes keeps "hh:mm" meaning minutes.
                if (c != ':' && c != ' ') afterHour = false;
                i += n;
                continue;
        }
        afterHour = false;
        i += n;
    }
    return out;
}

// Blanks around the text are accepted here, while TryStrToDate refuses them. The error quotes the
// text as it was given.
TDateTime StrToDateOnly(const std::string& AText) {
    const auto date = TryStrToDate(TAscii::Trim(AText));
    if (!date)
        throw std::invalid_argument("Data inválida '" + AText + "'");
    return date->DateOnly();
}

std::optional<TDateTime> TryStrToDate(std::string_view AText) {
    int parts[3];
    if (!SplitNumbers(AText, '/', parts, 3)) return std::nullopt;
    int year = parts[2];
    // Safe to look for the last '/' only after SplitNumbers succeeded, which proves there are two.
    // The digits are counted in the text because "0024" and "24" give the same number but
    // different years.
    const size_t yearDigits = AText.size() - AText.rfind('/') - 1;
    // "49" becomes 2049 and "50" becomes 1950; three-digit years are refused.
    if (yearDigits <= 2) year += year < 50 ? 2000 : 1900;  // two-digit years around 2000
    else if (yearDigits != 4) return std::nullopt;
    return TDateTime::TryEncode(year, parts[1], parts[0]);
}

// Accepts "hh:nn" or "hh:nn:ss", either with a fraction of one to three digits.
std::optional<TDateTime> TryStrToTime(std::string_view AText) {
    int milliseconds = 0;
    if (const size_t dot = AText.find('.'); dot != std::string_view::npos) {
        const std::string_view fraction = AText.substr(dot + 1);
        if (fraction.empty() || fraction.size() > 3 ||
            fraction.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        milliseconds = std::stoi(std::string(fraction));
        // Scales a short fraction to milliseconds: ".5" is 500 and ".25" is 250.
        for (size_t k = fraction.size(); k < 3; ++k) milliseconds *= 10;
        AText = AText.substr(0, dot);
    }
    int parts[3] = {0, 0, 0};
    const size_t colons = static_cast<size_t>(std::count(AText.begin(), AText.end(), ':'));
    if ((colons != 1 && colons != 2) || !SplitNumbers(AText, ':', parts, static_cast<int>(colons) + 1))
        return std::nullopt;
    // 30/12/1899 is day 0, so the value is the bare fraction of the day.
    auto value = TDateTime::TryEncode(1899, 12, 30, parts[0], parts[1], parts[2], milliseconds);
    return value;
}

std::optional<TDateTime> TryStrToDateTime(std::string_view AText) {
    // Without a blank the text is a date alone, at midnight. Only the first blank splits, so a
    // second one reaches the time parser and is refused.
    const size_t blank = AText.find(' ');
    if (blank == std::string_view::npos) return TryStrToDate(AText);
    auto date = TryStrToDate(AText.substr(0, blank));
    auto time = TryStrToTime(AText.substr(blank + 1));
    if (!date || !time) return std::nullopt;
    return TDateTime(date->Value + time->Value);
}

std::string DateToISO8601(TDateTime AValue) {
    // The final Z has to be quoted, as a bare one would count as a millisecond letter. The value
    // is written unshifted.
    return FormatDateTime("yyyy'-'mm'-'dd'T'hh':'nn':'ss'.'zzz'Z'", AValue);
}

// "yyyy-mm-dd", then optionally "T" (or a blank) and a time "hh:nn[:ss[.fff]]", then optionally
// "Z" or an offset "+hh:mm" / "-hh:mm" / "+hhmm" / "+hh", which is taken off to give UTC.
std::optional<TDateTime> TryISO8601ToDate(std::string_view AText) {
    // Reads exactly count digits, or nothing when the text is too short, so a successful read also
    // proves those positions exist.
    auto digits = [&](size_t from, size_t count) -> std::optional<int> {
        if (from + count > AText.size())
            return std::nullopt;
        int value = 0;
        for (size_t k = from; k < from + count; ++k) {
            if (AText[k] < '0' || AText[k] > '9')
                return std::nullopt;
            value = value * 10 + (AText[k] - '0');
        }
        return value;
    };
    auto year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
    // The digits are tested first: once the day has been read the text has at least 10 characters,
    // and indexes 4 and 7 are valid.
    if (!year || !month || !day || AText[4] != '-' || AText[7] != '-')
        return std::nullopt;
    size_t at = 10;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    if (at < AText.size() && (AText[at] == 'T' || AText[at] == ' ')) {
        auto h = digits(at + 1, 2), n = digits(at + 4, 2);
        if (!h || !n || AText[at + 3] != ':')
            return std::nullopt;
        hour = *h;
        minute = *n;
        at += 6;
        if (at < AText.size() && AText[at] == ':') {
            auto s = digits(at + 1, 2);
            if (!s)
                return std::nullopt;
            second = *s;
            at += 3;
            if (at < AText.size() && AText[at] == '.') {
                size_t end = at + 1;
                while (end < AText.size() && AText[end] >= '0' && AText[end] <= '9') ++end;
                if (end == at + 1)
                    return std::nullopt;
                // Milliseconds from the first three digits; further digits are dropped.
                const std::string fraction = std::string(AText.substr(at + 1, 3)) + "00";
                millisecond = std::stoi(fraction.substr(0, 3));
                at = end;
            }
        }
    }
    // Stays 0 for "Z" and for text with no zone, which is therefore taken as UTC already. A zone
    // may also follow the date directly.
    double offsetDays = 0;
    if (at < AText.size()) {
        const char sign = AText[at];
        if (sign == 'Z' && at + 1 == AText.size()) {
            at += 1;
        } else if (sign == '+' || sign == '-') {
            auto oh = digits(at + 1, 2);
            if (!oh)
                return std::nullopt;
            int om = 0;
            size_t end = at + 3;
            if (end < AText.size()) {
                // The colon is optional, which admits "+03:00" and "+0300"; with nothing after the
                // hours, "+03" leaves the minutes at 0.
                const size_t minuteAt = AText[end] == ':' ? end + 1 : end;
                auto m = digits(minuteAt, 2);
                if (!m)
                    return std::nullopt;
                om = *m;
                end = minuteAt + 2;
            }
            if (end != AText.size() || *oh > 23 || om > 59)
                return std::nullopt;
            // In days, positive east of UTC: "-03:00" is -180 / 1440.0 = -0.125, and taking it off
            // turns 12:00 into 15:00 UTC.
            offsetDays = (sign == '+' ? 1 : -1) * (*oh * 60 + om) / 1440.0;
            at = end;
        } else {
            return std::nullopt;
        }
    }
    if (at != AText.size())
        return std::nullopt;
    // The time fields were read only as digits; hour 24, second 60 or 30 February are refused
    // here.
    auto value = TDateTime::TryEncode(*year, *month, *day, hour, minute, second, millisecond);
    if (!value)
        return std::nullopt;
    // Subtracting from the encoded value lets the date move with the time: 2024-01-01T01:00+03:00
    // becomes 2023-12-31 22:00.
    return TDateTime(value->Value - offsetDays);
}

// Takes the value as wall-clock time in the process's time zone and drops its milliseconds. A
// value Decode refuses throws instead of giving an empty result.
std::optional<int64_t> LocalToUnixTime(TDateTime ALocal) {
    const TDateTime::TParts parts = ALocal.Decode();
    std::tm local{};
    local.tm_year = parts.Year - 1900;
    local.tm_mon = parts.Month - 1;
    local.tm_mday = parts.Day;
    local.tm_hour = parts.Hour;
    local.tm_min = parts.Minute;
    local.tm_sec = parts.Second;
    // -1 leaves it to mktime to find out whether daylight saving time applies on that date; 0
    // would force standard time and shift summer values by the saving.
    local.tm_isdst = -1;
    const time_t seconds = std::mktime(&local);
    if (seconds == static_cast<time_t>(-1))
        return std::nullopt;
    return static_cast<int64_t>(seconds);
}
