#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Strict number parsing for every value that comes from outside (headers, query strings,
// configuration). "12abc" is not 12: anything but an optional sign and digits, with blanks
// allowed only around them, is rejected.
namespace TStrictNumber {

std::optional<int64_t> ToInt64(std::string_view text);

// The integer of a text, or AFallback when it is not an integer or does not fit an int.
int ToIntDef(std::string_view text, int AFallback);

// The integer of a text that must be one: raises std::invalid_argument
// "'<text>' não é um valor inteiro válido." when it is not, or does not fit an int.
int ToIntOrRaise(std::string_view text);

// The refusal of a value from outside that names what the user sent it as (a route or query
// parameter, a header, a body member): "O parâmetro <AName> deve ser um número inteiro:
// '<text>'".
std::string NotAnIntegerText(std::string_view AName, std::string_view AText);

// The integer AText sent as AName, which must be one (blanks around it allowed) and fit an int:
// raises std::invalid_argument with NotAnIntegerText otherwise.
int NamedInt(std::string_view AName, std::string_view AText);

// A decimal number written with "." ("12.5") or in the pt-BR way with "," ("1.234,56", where
// "." then separates thousands); blanks around it allowed. nullopt for anything else.
std::optional<double> ToDecimal(std::string_view text);

}  // namespace TStrictNumber
