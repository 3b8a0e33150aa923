#include "framework/AmountRange.hpp"

#include <cmath>
#include <stdexcept>

bool TAmountRange::Holds(double AValue) {
    return std::isfinite(AValue) && std::fabs(AValue) <= kLargest;
}

double TAmountRange::Of(const std::string& AField, const TJson& AValue) {
    const double value = AValue.get<double>();
    Check(AField, value, AValue.dump());
    return value;
}

void TAmountRange::Check(const std::string& AField, double AValue, const std::string& AText) {
    if (Holds(AValue))
        return;
    // A number past every double (1e999) is read as an infinity, which has no text of its own.
    const std::string shown = std::isfinite(AValue) ? AText : "o número enviado";
    throw std::invalid_argument("Valor inválido para o campo " + AField + ": " + shown +
                                " está fora dos valores que o campo guarda (de "
                                "-9.999.999.999.999,99 a 9.999.999.999.999,99).");
}
