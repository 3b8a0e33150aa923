#include "framework/Extenso.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace TLibFunctions {

namespace ExtensoDetail {

// The documents' own spelling: "Tres" without its accent.
const char* const Units[] = {"",      "Um",   "Dois", "Tres", "Quatro",
                             "Cinco", "Seis", "Sete", "Oito", "Nove"};
const char* const Teens[] = {"",       "Onze",      "Doze",      "Treze",   "Quatorze",
                             "Quinze", "Dezesseis", "Dezessete", "Dezoito", "Dezenove"};
const char* const Tens[] = {"",          "Dez",      "Vinte",   "Trinta",  "Quarenta",
                            "Cinquenta", "Sessenta", "Setenta", "Oitenta", "Noventa"};
const char* const Hundreds[] = {
    "",           "Cento",      "Duzentos",   "Trezentos",  "Quatrocentos",
    "Quinhentos", "Seiscentos", "Setecentos", "Oitocentos", "Novecentos"};

constexpr int64_t MaxCents = 99999999999;  // 999.999.999,99

// A group of three digits (0 to 999) in words; empty for 0.
std::string GroupWords(int AGroup) {
    const int hundreds = AGroup / 100, tens = AGroup / 10 % 10, units = AGroup % 10;
    std::string_view parts[3];
    int count = 0;
    if (AGroup == 100)
        parts[count++] = "Cem";
    else if (hundreds > 0)
        parts[count++] = Hundreds[hundreds];
    if (tens == 1 && units != 0) {
        parts[count++] = Teens[units];
    } else {
        if (tens > 0)
            parts[count++] = Tens[tens];
        if (units > 0)
            parts[count++] = Units[units];
    }
    std::string words;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            words += " e ";
        words += parts[i];
    }
    return words;
}

// |AValue| in cents, rounded half away from zero. The rounding works on the shortest decimal
// text that reads back as the same double, which is the number as it was written: rounding
// AValue * 100 in binary would take 1.005 (stored as 1.00499999...) down to 1.00.
// nullopt for infinities, NaN and amounts above MaxCents.
std::optional<int64_t> RoundedCents(double AValue) {
    if (!std::isfinite(AValue))
        return std::nullopt;
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof text, std::fabs(AValue), std::chars_format::scientific);
    const std::string_view written(text, static_cast<size_t>(result.ptr - text));
    // "d.ddde±XX": the digits without the point, the first one weighing 10^exponent.
    const size_t e = written.find('e');
    std::string digits;
    for (char c : written.substr(0, e))
        if (c != '.')
            digits.push_back(c);
    int exponent = 0;
    const std::string_view exponentText = written.substr(e + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    if (exponent > 12)
        return std::nullopt;

    // Digits down to the cents, then the next one decides the rounding.
    const int lastCentDigit = exponent + 2;
    int64_t cents = 0;
    for (int k = 0; k <= lastCentDigit; ++k)
        cents = cents * 10 + (k < static_cast<int>(digits.size()) ? digits[k] - '0' : 0);
    const int roundingDigit = lastCentDigit + 1;
    if (roundingDigit >= 0 && roundingDigit < static_cast<int>(digits.size()) &&
        digits[roundingDigit] >= '5')
        ++cents;
    if (cents > MaxCents)
        return std::nullopt;
    return cents;
}

std::string FourDigitYear(int AYear) {
    std::string year = std::to_string(AYear);
    if (year.size() < 4)
        year.insert(0, 4 - year.size(), '0');
    return year;
}

}  // namespace ExtensoDetail

std::string ValorExtenso(double AValue) {
    using namespace ExtensoDetail;
    const std::optional<int64_t> rounded = RoundedCents(AValue);
    if (!rounded)
        throw std::out_of_range("Valor fora do limite do extenso (até 999.999.999,99)");
    if (*rounded == 0)
        return {};

    const int64_t reais = *rounded / 100;
    const int millions = static_cast<int>(reais / 1000000);
    const int thousands = static_cast<int>(reais / 1000 % 1000);
    const int units = static_cast<int>(reais % 1000);
    const int cents = static_cast<int>(*rounded % 100);

    std::string out;
    if (millions > 0) {
        out += GroupWords(millions);
        if (thousands > 0 || units > 0)
            out += millions == 1 ? " Milhão, " : " Milhões, ";
        else
            out += millions == 1 ? " Milhão de Reais" : " Milhões de Reais";
    }
    if (thousands > 0) {
        out += GroupWords(thousands);
        out += units > 0 ? " Mil, " : " Mil Reais";
        // A units group below ten reads "Mil,  e Cinco": the documents keep the blank of
        // " Mil, " before the " e ".
        if (units < 10 && units > 0)
            out += " e ";
    }
    out += GroupWords(units);
    // One real alone is singular; "Um Milhão, Um Real" would be wrong, so the millions count too.
    if (millions == 0 && thousands == 0 && units == 1)
        out += " Real";
    else if (units > 0)
        out += " Reais";

    if (cents == 0) {
        out += ".";
    } else {
        if (!out.empty())
            out += " e ";
        out += GroupWords(cents);
        out += cents == 1 ? " Centavo." : " Centavos.";
    }
    return out;
}

std::string DataExtenso(TDateTime ADate) {
    // Far outside the years 1 to 9999 the day count would not even fit the calendar's integers.
    if (!std::isfinite(ADate.Value) || std::fabs(ADate.Value) > 1e7)
        return {};
    const TDateTime::TParts parts = ADate.Decode();
    if (parts.Year < 1 || parts.Year > 9999)
        return {};
    return std::to_string(parts.Day) + " de " + MonthName(parts.Month) + " de " +
           ExtensoDetail::FourDigitYear(parts.Year);
}

}  // namespace TLibFunctions
