// The headings of the budget-law prints name the exercise of the request and the period of the
// print, also for an exercise whose register row holds nothing but its year (a print needs the
// exercise opened).
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "ScenarioYear.hpp"

namespace scenario_year {

class BudgetLawHeadingsTest : public TScenarioYearSuite {};

TEST_F(BudgetLawHeadingsTest, EveryHeadingNamesTheExerciseAndThePeriod) {
    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO CON_EXERCICIO (EXE_ANO) VALUES (2031) MATCHING (EXE_ANO)");
    struct TCase {
        int Tag;
        TJson Options;
        const char* Heading;
        int Exercicio = 2024;
    };
    const TCase cases[] = {
        {77, {{"mes2", 1}, {"mesmafolha", "1"}}, R"(Exercício de 2024 - até Janeiro)"},
        {77, {{"mes2", 3}}, R"(Exercício de 2031 - até Março)", 2031},
        {96, {{"mes1", 1}, {"mes2", 2}}, R"(Exercício de 2031 - Janeiro a Fevereiro)", 2031},
        {82, {{"mes1", 1}, {"mes2", 2}}, R"(Exercício de 2031 - Janeiro a Fevereiro)", 2031},
        {76, {{"mes2", 1}}, R"(Exercício de 2024 - até Janeiro)"},
        {80, {{"mes2", 1}}, R"(Exercício de 2024 - até Janeiro)"},
        {130, {{"mes1", 1}, {"tipoRel", "M"}}, R"(Exercício de 2024 - até Janeiro)"},
    };
    for (const TCase& c : cases) {
        TJson body = {{"tagRelatorio", c.Tag}, {"titleRelatorio", "Relatório"},
                      {"entidadeSelecionada", 1}, {"exportType", "etPDF"}};
        body.update(c.Options);
        const TResult print = Printed(body, c.Exercicio, 1);
        ASSERT_EQ(print.Status, 2) << c.Tag << ": " << print.Message;
        EXPECT_TRUE(std::regex_search(print.Text, std::regex(c.Heading))) << c.Tag << "\n" << print.Text;
    }
}

}  // namespace scenario_year
