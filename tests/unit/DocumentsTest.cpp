#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Documents.hpp"

namespace documentsTest {

struct TDocumentCase {
    std::string text;
    bool cpf;
    bool cnpj;
};

TEST(DocumentsTest, CpfAndCnpjCheckDigits) {
    const std::vector<TDocumentCase> cases = {
        {"529.982.247-25", true, false},
        {"52998224725", true, false},
        {"52998224726", false, false},  // second check digit wrong
        {"52998224735", false, false},  // first check digit wrong
        {"012.345.678-90", true, false},
        {"1234567890", true, false},    // ten digits: a leading zero was lost
        {"11111111111", false, false},  // passes the modulus rule, refused as repeated
        {"111.111.111-11", false, false},
        {"", false, false},  // all zeros
        {"abc", false, false},
        {"052998224725", false, false},  // twelve digits are no CPF, even with a zero in front
        {"11.222.333/0001-81", false, true},
        {"11222333000181", false, true},
        {"11.222.333/0001-82", false, false},
        {"11.222.333/0001-71", false, false},
        {"00.000.000/0000-00", false, false},
        {"191", true, true},  // 000.000.001-91 and 00.000.000/0001-91
        {"011222333000181", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TLibFunctions::ValidaCPF(c.text), c.cpf) << c.text;
        EXPECT_EQ(TLibFunctions::ValidaCNPJ(c.text), c.cnpj) << c.text;
    }
}

TEST(DocumentsTest, RepeatedCharacter) {
    struct TCase {
        std::string num;
        int qtde;
        bool expected;
    };
    const std::vector<TCase> cases = {
        {"1111", 4, true}, {"1111", 3, false}, {"1112", 4, false}, {"2111", 4, false},
        {"ããã", 3, true},  {"ããa", 3, false},  {"", 0, true},      {"", 3, false},
        {"1", 0, false},   {"1", -1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TLibFunctions::Verifica_NumRepetidos(c.num, c.qtde), c.expected)
            << c.num << " x" << c.qtde;
}

}  // namespace documentsTest
