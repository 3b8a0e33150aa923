#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Extenso.hpp"

namespace extensoTest {

struct TAmountCase {
    double value;
    std::string words;
};

TEST(ExtensoTest, AmountsInWords) {
    const std::vector<TAmountCase> cases = {
        {0, ""},
        {-0.0, ""},
        {0.004, ""},  // no cent left after rounding
        {0.005, "Um Centavo."},
        {0.01, "Um Centavo."},
        {0.1, "Dez Centavos."},
        {0.11, "Onze Centavos."},
        {1, "Um Real."},
        {-1, "Um Real."},
        {1.01, "Um Real e Um Centavo."},
        {2.5, "Dois Reais e Cinquenta Centavos."},
        {3, "Tres Reais."},
        {10, "Dez Reais."},
        {14, "Quatorze Reais."},
        {21, "Vinte e Um Reais."},
        {100, "Cem Reais."},
        {101, "Cento e Um Reais."},
        {105, "Cento e Cinco Reais."},
        {110, "Cento e Dez Reais."},
        {119, "Cento e Dezenove Reais."},
        {200, "Duzentos Reais."},
        {999, "Novecentos e Noventa e Nove Reais."},
        {1000, "Um Mil Reais."},
        {1000.5, "Um Mil Reais e Cinquenta Centavos."},
        {1001, "Um Mil,  e Um Reais."},
        {1009, "Um Mil,  e Nove Reais."},
        {1010, "Um Mil, Dez Reais."},
        {1100, "Um Mil, Cem Reais."},
        {2001, "Dois Mil,  e Um Reais."},
        {100000, "Cem Mil Reais."},
        {1000000, "Um Milhão de Reais."},
        {1000000.5, "Um Milhão de Reais e Cinquenta Centavos."},
        {1000000.01, "Um Milhão de Reais e Um Centavo."},
        {1000001, "Um Milhão, Um Reais."},
        {1000100, "Um Milhão, Cem Reais."},
        {1001000, "Um Milhão, Um Mil Reais."},
        {1001001, "Um Milhão, Um Mil,  e Um Reais."},
        {2000000, "Dois Milhões de Reais."},
        {2000000.5, "Dois Milhões de Reais e Cinquenta Centavos."},
        {2000010, "Dois Milhões, Dez Reais."},
        {999999999.99,
         "Novecentos e Noventa e Nove Milhões, Novecentos e Noventa e Nove Mil, Novecentos e "
         "Noventa e Nove Reais e Noventa e Nove Centavos."},
    };
    for (const auto& c : cases) EXPECT_EQ(TLibFunctions::ValorExtenso(c.value), c.words) << c.value;
}

// Cents are rounded half away from zero on the decimal the amount was written with, not on
// the double just below it.
TEST(ExtensoTest, RoundsCentsAsWritten) {
    const std::vector<TAmountCase> cases = {
        {1.005, "Um Real e Um Centavo."},  {-1.005, "Um Real e Um Centavo."},
        {0.285, "Vinte e Nove Centavos."}, {2.675, "Dois Reais e Sessenta e Oito Centavos."},
        {1.0049999, "Um Real."},           {0.999, "Um Real."},
        {999.995, "Um Mil Reais."},        {1e-300, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TLibFunctions::ValorExtenso(c.value), c.words) << c.value;
}

TEST(ExtensoTest, AmountsBeyondTheWordsThrow) {
    for (double value : {1e9, 999999999.995, -1e9, 1e300, std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(TLibFunctions::ValorExtenso(value), std::out_of_range) << value;
}

TEST(ExtensoTest, DatesInWords) {
    struct TCase {
        TDateTime date;
        std::string words;
    };
    const std::vector<TCase> cases = {
        {TDateTime::Encode(2024, 3, 5), "5 de Março de 2024"},
        {TDateTime::Encode(2024, 12, 31, 23, 59), "31 de Dezembro de 2024"},
        {TDateTime::Encode(1, 1, 1), "1 de Janeiro de 0001"},
        {TDateTime::Encode(9999, 12, 31), "31 de Dezembro de 9999"},
        {TDateTime(0), "30 de Dezembro de 1899"},
        {TDateTime(-0.5), "30 de Dezembro de 1899"},
        {TDateTime(TDateTime::Encode(1, 1, 1).Value - 1), ""},
        {TDateTime(TDateTime::Encode(9999, 12, 31).Value + 1), ""},
        {TDateTime(1e18), ""},
        {TDateTime(std::nan("")), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TLibFunctions::DataExtenso(c.date), c.words) << c.date.Value;
}

}  // namespace extensoTest
