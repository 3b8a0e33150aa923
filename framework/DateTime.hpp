#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A moment as the accounting data keeps it: days since 30/12/1899, the fraction being the time
// of day (the representation of the databases' and the reports' date-times). 0 is the empty
// date. Local time throughout: the server runs in the municipality's time zone.
struct TDateTime {
    double Value = 0;

    TDateTime() = default;
    explicit TDateTime(double value) : Value(value) {}

    struct TParts {
        int Year = 1899, Month = 12, Day = 30, Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
    };

    // nullopt when the parts are no valid date or time.
    static std::optional<TDateTime> TryEncode(int AYear, int AMonth, int ADay, int AHour = 0,
                                              int AMinute = 0, int ASecond = 0,
                                              int AMillisecond = 0);
    // Throws std::invalid_argument ("Data inválida") for parts that are no date.
    static TDateTime Encode(int AYear, int AMonth, int ADay, int AHour = 0, int AMinute = 0,
                            int ASecond = 0, int AMillisecond = 0);
    static TDateTime Now();
    static TDateTime Today();

    // Throws std::invalid_argument ("Data inválida") for NaN, infinities and day numbers beyond
    // a billion.
    TParts Decode() const;
    TDateTime DateOnly() const;
    TDateTime TimeOnly() const;
    bool IsEmpty() const { return Value == 0; }
    // A day number of the years 1 to 9999, the only dates the databases keep.
    bool InRange() const { return Value > -693594.0 && Value < 2958466.0; }
    // 1 Sunday ... 7 Saturday.
    int DayOfWeek() const;

    friend bool operator==(TDateTime a, TDateTime b) { return a.Value == b.Value; }
    friend auto operator<=>(TDateTime a, TDateTime b) { return a.Value <=> b.Value; }
};

// Days in a month, leap years included.
int DaysInMonth(int AYear, int AMonth);
bool IsLeapYear(int AYear);
// The same day AMonths later (the last day of a shorter month when needed), time kept.
TDateTime IncMonth(TDateTime ADate, int AMonths);

// Formats with the date-time tokens of the reports and the SQL helpers: "d", "dd", "m", "mm",
// "mmm" (abbreviated pt-BR month), "mmmm" (month name), "yy", "yyyy", "h", "hh", "n", "nn", "s",
// "ss", "z", "zzz", "/" (date separator), ":" (time separator); text in double or single quotes
// is copied; any other character is copied as it is. Letters are case-insensitive, except that
// "m" right after "h"/"hh" means minutes, as people write "hh:mm".
std::string FormatDateTime(std::string_view AFormat, TDateTime AValue);

// pt-BR texts: "dd/mm/yyyy" (one-digit day and month, two-digit years accepted), with an
// optional time "hh:nn[:ss[.zzz]]" after a blank. Nothing else: "12/13/2024" and "1/1/2024x"
// are no dates.
std::optional<TDateTime> TryStrToDate(std::string_view AText);
std::optional<TDateTime> TryStrToDateTime(std::string_view AText);
std::optional<TDateTime> TryStrToTime(std::string_view AText);
// The day of a pt-BR date text (surrounding blanks ignored); raises std::invalid_argument
// "Data inválida '<text>'" for any other text.
TDateTime StrToDateOnly(const std::string& AText);

// Seconds since 1970 (UTC) of a local date-time; nullopt when the system cannot convert it.
std::optional<int64_t> LocalToUnixTime(TDateTime ALocal);

// ISO 8601 in UTC as the JSON answers carry date-times: "2024-01-31T14:05:00.000Z" (the value is
// taken as it is: no time-zone conversion).
std::string DateToISO8601(TDateTime AValue);
// "2024-01-31", "2024-01-31T14:05", "2024-01-31T14:05:00.000Z", "...-03:00" (converted to UTC).
// nullopt for anything else.
std::optional<TDateTime> TryISO8601ToDate(std::string_view AText);

// The pt-BR month names, 1 to 12: "Janeiro" ... "Dezembro".
const char* MonthName(int AMonth);
