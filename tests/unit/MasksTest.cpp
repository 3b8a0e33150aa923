#include <gtest/gtest.h>

#include "framework/Masks.hpp"

namespace masks_tests {

using namespace TLibFunctions;
using M = TPMascaras;

TEST(MasksTest, InsertsTheLiteralsOfThePattern) {
    struct Case {
        const char* value;
        TPMascaras mask;
        const char* expected;
    };
    const Case cases[] = {
        {"12345678901", M::M_CPF_CNPJ, "123.456.789-01"},
        {"123.456.789-01", M::M_CPF_CNPJ, "123.456.789-01"},
        {"12345678000195", M::M_CPF_CNPJ, "12.345.678/0001-95"},
        {"123456", M::M_CPF_CNPJ, "123.456"},  // no literal after the last digit
        {"32221234", M::M_TELEFONE, "3222-1234"},
        {"123456", M::M_TELEFONE, "1234-56"},
        {"1234", M::M_TELEFONE, "1234"},
        {"932221234", M::M_TELEFONE, "9 3222-1234"},
        {"(48) 3222-1234", M::M_TELEFONE, "(48) 3222-1234"},
        {"48932221234", M::M_TELEFONE, "(48) 9 3222-1234"},
        {"055 48 3222 1234", M::M_TELEFONE, "055 - (48) 3222-1234"},
        {"05548932221234", M::M_TELEFONE, "055 - (48) 9 3222-1234"},
        {"0800123456", M::M_TELEFONE, "0800 123 456"},
        {"08001234567", M::M_TELEFONE, "0800 123 4567"},
        {"09001234567", M::M_TELEFONE, "0900 123 4567"},
        {"88015-200", M::M_CEP, "88.015-200"},
        {"123456789", M::M_CEP, "12.345-678"},  // cut to the pattern
        {"123456789012345", M::M_CNS, "123 4567 8901 2345"},
        {"123 4567 8901 2345", M::M_CNS, "123 4567 8901 2345"},
        // One character too many: the stray one goes.
        {"123 45-67 8901 2345", M::M_CNS, "123 4567 8901 2345"},
        {"a1b2", M::M_NUMEROS, "12"},
        {"5", M::M_NUMEROS, "5"},
        {"5", M::M_CPF_CNPJ, ""},
        {"ç", M::M_CNS, ""},  // one character, two bytes
        {"   ", M::M_NUMEROS, ""},
        {"032024", M::M_MM_YYYY, "03/2024"},
        {"05032024", M::M_DATA, "05/03/2024"},
        {"0930", M::M_HORA_H, "09h30"},
        {"0301010072", M::M_SIGTAP, "03.01.01.007"},
        {"11111190000", M::M_PCASP, "1.1.1.1.1.19.00"},
        {"21881010100", M::M_PCASP, "2.1.8.8.1.01.01"},
        {"11111190003", M::M_PCASP, "1.1.1.1.1.19.00.03"},  // a state's own level
        {"1.1.1.1.1.19.00", M::M_PCASP, "1.1.1.1.1.19.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Set_Mascara(c.value, c.mask), c.expected) << c.value;
}

TEST(MasksTest, WritesHoursAndAmounts) {
    struct Case {
        const char* value;
        TPMascaras mask;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {"930", M::M_HORA, 2, "9:30"},
        {"1015", M::M_HORA, 2, "10:15"},
        {"0015", M::M_HORA, 2, "0:15"},
        {"5", M::M_HORA, 2, "0:05"},
        {"0000", M::M_HORA, 2, "0:00"},
        {"12:34:56", M::M_HORA, 2, "12:34"},
        {"ab", M::M_HORA, 2, ""},
        {"123456", M::M_NUMERIC, 2, "1.234,56"},
        {"5", M::M_NUMERIC, 2, "0,05"},
        {"-12,50", M::M_NUMERIC, 2, "12,50"},
        {"abc", M::M_NUMERIC, 2, "0,00"},
        {"1234567", M::M_NUMERIC, 0, "1.234.567"},
        {"000123", M::M_NUMERIC, 3, "0,123"},
        {"123456789012345678901234", M::M_NUMERIC, 2, "1.234.567.890.123.456.789.012,34"},
        {" ", M::M_NUMERIC, 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Set_Mascara(c.value, c.mask, c.decimals), c.expected) << c.value;
}

}  // namespace masks_tests
