#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/DateTime.hpp"
#include "framework/Json.hpp"

// The data-access classes write Firebird SQL as text. These helpers turn values into literals
// that can be placed into that text as they are: quoted texts have their apostrophes doubled,
// and numbers and dates are rebuilt from parsed values, so that no outside text reaches the SQL
// unchecked. Invalid input fails with std::invalid_argument carrying the pt-BR message the
// data-access class passes on to its caller.
namespace TLibFunctions {

// 'MM/DD/YYYY' or, with AWithTime, 'MM/DD/YYYY hh:mm:ss' (apostrophes included).
std::string DateToFBDate(TDateTime ADate, bool AWithTime = false);
// The same for a Unix time in seconds, read as UTC.
std::string DateToFBDate(int64_t ADate, bool AWithTime = false);
// null for a blank text; a whole number is a Unix time; otherwise a pt-BR "dd/mm/yyyy[
// hh:nn[:ss]]". An unreadable date fails with "Data inválida '<text>'" when ARaiseUp, else gives
// empty text.
std::string DateToFBDate(std::string_view ADate, bool AWithTime = false, bool ARaiseUp = true);

// ' hh:mm:ss' (the blank belongs to the literal).
std::string TimeToFBTime(TDateTime ATime);
// null for a blank text; a pt-BR date-time or time otherwise. Fails with "Hora inválida '<text>'".
std::string TimeToFBTime(std::string_view ATime);

// AValue between apostrophes, each apostrophe inside doubled: "O'Brien" gives 'O''Brien'.
std::string QuotedStr(std::string_view AValue);

// AValue trimmed and quoted; when it is blank or the no-value integer -987654321, the trimmed
// default quoted instead, or null when that is blank too. Apostrophes are doubled in both.
std::string StringToFBValue(std::string_view AValue, std::string_view ADefaultValue = {});

// The number when above 0; 0 and below (the no-value sentinel too) give "Null" when
// IntIsNullValue, else "0".
std::string IntToFBValue(int64_t AValue, bool IntIsNullValue = true);

// A numeric literal for money and quantities: at least two decimals ("7.00", "1234.50"), more
// when the value has them ("1234.567"), "-" for negatives, never thousands separators. Fails
// for NaN and infinities.
std::string CurToFBCur(double AValue);
// A pt-BR amount text as a numeric literal: "1.234,56" gives "1234.56". A blank text fails with
// "O Valor não pode ser vazio"; a text that is no number then fails with "Valor inválido '<text>'".
std::string CurToFBCurStr(std::string_view AValue);

// ASeTrue when the condition holds, else ASeFalse, as their common type (both are evaluated).
template <typename TTrue, typename TFalse>
auto IIF(bool ACondicao, TTrue&& ASeTrue, TFalse&& ASeFalse)
    -> std::common_type_t<std::decay_t<TTrue>, std::decay_t<TFalse>> {
    using TResult = std::common_type_t<std::decay_t<TTrue>, std::decay_t<TFalse>>;
    return ACondicao ? TResult(std::forward<TTrue>(ASeTrue))
                     : TResult(std::forward<TFalse>(ASeFalse));
}

// The loose values of request bodies and query fields are JSON values.
// ADefault when AValue is null or blank text; otherwise AValue converted to the kind of
// ADefault (text, whole number, decimal number, Boolean; kept as it is for a null, array or
// object default). Texts become numbers only when they are numbers (pt-BR decimal comma);
// anything else fails with std::invalid_argument.
TJson Coalesce(const TJson& AValue, const TJson& ADefault);
// The first value that is neither null nor blank text; null when there is none.
TJson Coalesce(const std::vector<TJson>& AValues);

// Vlr cut (not rounded) to CasasDecimais decimals, after a rounding at five decimals more:
// 2.999 gives 2.99, 2.99999999 gives 3.
double TotalSemArredondar(double Vlr, int CasasDecimais);
// Rounded to cents, half away from zero on the decimal value as written: 1.005 gives 1.01.
double Arredondar(double AValue);

// A SQL condition from a list of numbers and ranges: field F and "1,3-5;8" give
// "(F BETWEEN 3 AND 5 OR F IN (1,8))". Empty text when the list holds nothing usable; a range
// with a missing number ("4-") fails with "Intervalo inválido '<item>'".
std::string FormataStringSqlIntervalo(std::string_view NomeCampo, std::string_view Intervalo);

// An ISO-8601 date-time "yyyy-mm-ddThh:nn:ss..." read by position; the current moment when it
// cannot be read.
TDateTime JSONDate_To_Datetime(std::string_view JSONDate);

}  // namespace TLibFunctions
