#pragma once
#include <string>

#include "framework/DateTime.hpp"

// Amounts and dates written out in Portuguese words, as printed documents (commitments,
// receipts, report templates) show them.
namespace TLibFunctions {

// The amount of money in words, in the fixed wording of the printed documents:
// 1 "Um Real.", 2.5 "Dois Reais e Cinquenta Centavos.", 0.01 "Um Centavo.", 1000 "Um Mil
// Reais.", 1001 "Um Mil,  e Um Reais." (two blanks, as the documents have always shown it),
// 2000000 "Dois Milhões de Reais.". A negative amount is written as its absolute value. The
// amount is first rounded to cents, half away from zero, on the decimal value it was written
// with (1.005 is one real and one centavo, although the nearest double lies below it); an
// amount that rounds to no cents at all gives empty text. The words reach 999.999.999,99:
// above that (and for infinities or NaN) it throws std::out_of_range rather than write a
// wrong amount on a document.
std::string ValorExtenso(double AValue);

// "5 de Março de 2024": the day without a leading zero, the month name and the four-digit
// year; empty text for a value that is no date of the years 1 to 9999.
std::string DataExtenso(TDateTime ADate);

}  // namespace TLibFunctions
