#pragma once
#include <string>

#include "framework/Json.hpp"

// The widest amount a column of the program keeps: NUMERIC(15,2), up to 9.999.999.999.999,99
// either way. Every decimal the JSON binder writes into a model passes here, so no amount
// beyond it (nor an infinity or a NaN) reaches a rule, a sum of cents or a text of money.
namespace TAmountRange {

inline constexpr double kLargest = 9999999999999.99;

bool Holds(double AValue);

// Raises std::invalid_argument "Valor inválido para o campo <AField>: <AText> está fora dos
// valores que o campo guarda (de -9.999.999.999.999,99 a 9.999.999.999.999,99)." when AValue
// is not held; AText is the value as the client wrote it ("o número enviado" for an
// infinity, the reading of a number past every double).
void Check(const std::string& AField, double AValue, const std::string& AText);

// The amount of a JSON number read by hand (a member no field table binds), checked as above.
double Of(const std::string& AField, const TJson& AValue);

}  // namespace TAmountRange
