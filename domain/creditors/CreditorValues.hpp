#pragma once
#include <string>
#include <string_view>

#include "framework/DataSet.hpp"

// How the creditor registers bind the values of their models: texts trimmed (null when empty
// or the no-value text), integers that mean none at 0, and pt-BR dates.
namespace TCreditorValues {

// The text trimmed; null when it is empty or "-987654321".
TFieldValue Text(std::string_view AValue);
// The text trimmed and cut to its first AMaxChars characters (code points), then as Text.
TFieldValue TextCut(std::string_view AValue, size_t AMaxChars);
// The text trimmed, ADefault when it is empty (null when ADefault is empty too).
TFieldValue TextOr(std::string_view AValue, std::string_view ADefault);
// The number when above 0, else null.
TFieldValue Positive(int AValue);
// The number when above 0, else 0.
TFieldValue PositiveOrZero(int AValue);
// The number as it is; the no-value integer is null.
TFieldValue Integer(int AValue);
// The number as it is; 0 and the no-value integer are null.
TFieldValue NoneAtZero(int AValue);
// A date without time: null when blank, a whole number is a Unix time in seconds, otherwise a
// pt-BR "dd/mm/yyyy". Anything else fails with "Data inválida '<text>'".
TFieldValue Date(std::string_view AValue);

// A pt-BR "dd/mm/yyyy" bound as a date without time: null when blank; anything else fails with
// "Data inválida '<text>'" (the text trimmed).
TFieldValue PtBrDate(std::string_view AValue);

// Only the digits of a CPF or CNPJ, as the registers compare documents.
std::string Digits(std::string_view ADocument);
// The SQL expression of a stored document column with the mask characters removed, so that
// it compares with Digits: REPLACE(REPLACE(...(AColumn, '.', ''), ...)).
std::string DigitsOfColumn(const std::string& AColumn);

}  // namespace TCreditorValues
