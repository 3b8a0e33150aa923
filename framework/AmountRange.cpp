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
    if (!Holds(AValue))
        throw std::invalid_argument("Valor inválido para o campo " + AField + ": " + AText +
                                    " está fora dos valores que o campo guarda (de "
                                    "-9.999.999.999.999,99 a 9.999.999.999.999,99).");
}
