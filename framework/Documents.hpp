#pragma once
#include <string>
#include <string_view>

// Brazilian document numbers: the CPF of persons (11 digits) and the CNPJ of organisations
// (14 digits), both closed by two modulus-11 check digits.
namespace TLibFunctions {

// Only the digits of the text count, so "123.456.789-09" and "12345678909" are the same
// number; fewer digits are read as if zeros led them (an empty text is all zeros). Numbers of
// one digit repeated (all zeros, for one) can pass the modulus rule, so they are refused on
// their own. More digits than the document has make it invalid: that is no CPF or CNPJ that
// lost its leading zeros.
bool ValidaCPF(std::string_view ACPF);
bool ValidaCNPJ(std::string_view ACNPJ);

// True when ANum is its first character repeated AQtde times ("1111", 4). Characters are
// UTF-8 code points. An empty ANum has no first character and matches only AQtde 0 or less.
bool Verifica_NumRepetidos(std::string_view ANum, int AQtde);

}  // namespace TLibFunctions
