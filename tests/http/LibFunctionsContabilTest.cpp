// The SQL pieces of the report filters: interval lists of codes and masked functional
// classifications.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/engine/LibFunctionsContabil.hpp"
#include "../support/Failures.hpp"

namespace lib_functions_contabil_tests {

using test_failures::FailureOf;

TEST(LibFunctionsContabilTest, IntervalLists) {
    struct TCase {
        const char* List;
        const char* Expected;
    };
    const TCase cases[] = {
        {"1-5,8;10", "(EMP_NUMERO BETWEEN 1 AND 5 OR EMP_NUMERO IN (8,10))"},
        {"", ""},
        {"abc", ""},
        {" , ; ", ""},
        {"10-5", "(EMP_NUMERO BETWEEN 5 AND 10)"},
        {"5", "(EMP_NUMERO IN (5))"},
        {"3-3", "(EMP_NUMERO BETWEEN 3 AND 3)"},
        {"0-5", ""},
        {"5-", ""},
        {"-5", ""},
        {"0-5,7", "(EMP_NUMERO IN (7))"},
        {"1--4", "(EMP_NUMERO BETWEEN 1 AND 4)"},
        {"1 2,3", "(EMP_NUMERO IN (12,3))"},
        {"9-2-12", "(EMP_NUMERO BETWEEN 2 AND 12)"},
        {"4-6-1", "(EMP_NUMERO BETWEEN 1 AND 6)"},
        {"2-4,6-9", "(EMP_NUMERO BETWEEN 2 AND 4 OR EMP_NUMERO BETWEEN 6 AND 9)"},
        {"1;drop table x", "(EMP_NUMERO IN (1))"},
        {"1') or ('1'='1", "(EMP_NUMERO IN (111))"},
        {"1-99999999999999999999", ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TlibfunctionsContabil::FormataStringSqlIntervalo("EMP_NUMERO", c.List),
                  c.Expected)
            << c.List;
}

// The members of a record in order, for comparison.
std::vector<std::string> Members(const TFuncionalRecord& R) {
    return {R.str_orgao, R.str_unidade, R.str_funcao, R.str_subfuncao, R.str_programa,
            R.str_projat, R.str_desc1,  R.str_desc2,  R.str_desc3,     R.str_desc4,
            R.str_desc5,  R.str_desc6,  R.str_fonte,  R.str_Dedobramento};
}

TEST(LibFunctionsContabilTest, FunctionalClassifications) {
    const std::string masked = "__.___.__.___.____.____._._.__.__.__.__.____._______";
    struct TCase {
        const char* Name;
        std::string Text;
        int Exercicio;
        std::vector<std::string> Expected;
    };
    const std::vector<std::string> none(14);
    const auto with = [&](std::vector<std::pair<int, std::string>> ASet) {
        std::vector<std::string> out = none;
        for (auto& [index, value] : ASet) out[static_cast<size_t>(index)] = value;
        return out;
    };
    const std::vector<TCase> cases = {
        {"empty", "", 2024, none},
        {"fully masked", masked, 2024, none},
        {"blanks mask too", "  .   .  .   .    .    . . .  .  .  .  .    .       ", 2024, none},
        {"órgão only", "01" + masked.substr(2), 2024, with({{0, " = ('01')"}})},
        {"every segment",
         "02.001.04.122.0001.2001.3.3.90.39.00.00.1500.0000001", 2024,
         {" = ('02')", "  = ('001')", "  = ('04')", "  = ('122')", "  = ('0001')",
          "  = ('2001')", "  = ('3')", "  = ('3')", "  = ('90')", "  = ('39')", "  = ('00')",
          "  = ('00')", "1500", "0000001"}},
        {"a masked position inside a code compares as 0",
         "0_.___.__.1_2.____.____._._.__.__.__.__.____._______", 2024,
         with({{0, " = ('00')"}, {3, "  = ('102')"}})},
        {"source 15 and two masks", masked.substr(0, 40) + "15__._______", 2024,
         with({{12, "15"}})},
        {"source 1, a mask, 0, 0", masked.substr(0, 40) + "1_00._______", 2024,
         with({{12, "1X00"}})},
        {"breakdown with masks", masked.substr(0, 40) + "____.12_4___", 2024,
         with({{13, "12X4"}})},
        {"three-digit source before 2023", masked.substr(0, 40) + "100_._______", 2022,
         with({{12, "100"}})},
        {"four digits from 2023", masked.substr(0, 40) + "100_._______", 2023,
         with({{12, "100"}})},
        {"three digits read before 2023", masked.substr(0, 40) + "1001._______", 2022,
         with({{12, "100"}})},
        {"four digits read from 2023", masked.substr(0, 40) + "1001._______", 2023,
         with({{12, "1001"}})},
        {"a short text compares the missing segments with zeros", "01.002", 2024,
         {" = ('01')", "  = ('002')", "  = ('00')", "  = ('000')", "  = ('0000')",
          "  = ('0000')", "  = ('0')", "  = ('0')", "  = ('00')", "  = ('00')", "  = ('00')",
          "  = ('00')", "", ""}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Members(TlibfunctionsContabil::splitFuncionalDotacao(c.Text, c.Exercicio)),
                  c.Expected)
            << c.Name;

    // Anything else would go into quoted SQL: refused.
    for (const char* text : {"01'.001", "01.001) or (1=1", "01;001", "0é.001"})
        EXPECT_EQ(FailureOf([&] { TlibfunctionsContabil::splitFuncionalDotacao(text, 2024); }),
                  std::string("Classificação funcional inválida: ") + text)
            << text;
}

}  // namespace lib_functions_contabil_tests
