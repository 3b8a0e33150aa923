// The audit court's annex XLI (tag 220), the pension fund's expenses by type, over the scenario
// year (ScenarioYear.hpp) on a fresh install, whose register of pension expense types is empty:
// of January's commitments entered through the API, one is an actuarial calculation (type 6), one
// of a type the annex does not name (3) and one of none, as the scenario's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioYear.hpp"

namespace scenario_year {

class ScenarioYearPensionExpensesByTypeTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        Commit("atuarial", 11, 700, {{"mesMes", 1}, {"tipoDespRealPrevidencia", 6}});
        Commit("proventos", 12, 300, {{"mesMes", 1}, {"tipoDespRealPrevidencia", 3}});
        Commit("sem tipo", 11, 400, {{"mesMes", 1}});
        WaitJobsEnded();
    }
};

// Every line of the annex in its place, each with the month's commitments of its types: the
// unnamed type on the line of the other types, the commitments without a type on none; a month
// without commitments prints every line at 0,00.
TEST_F(ScenarioYearPensionExpensesByTypeTest, EveryLineWithTheMonthsCommitmentsOfItsTypes) {
    struct TLine {
        const char* Caption;
        double January;
    };
    const std::vector<TLine> lines = {
        {"Cálculo atuarial", 700},
        {"Consultorias e assessorias técnicas", 0},
        {"Locação de programas", 0},
        {"Pagamento de pessoal vinculado ao RPPS", 0},
        {"Outras despesas (Proventos", 300},
        {"Constituição de reservas", 0},
    };
    for (const int month : {1, 2}) {
        SCOPED_TRACE(month);
        const TResult printed = PrintOf(220, {{"mes2", month}});
        ASSERT_EQ(printed.Status, 2) << printed.Message << Session->Server().Console();
        size_t previous = 0;
        for (const TLine& line : lines) {
            SCOPED_TRACE(line.Caption);
            const size_t at = printed.Text.find(line.Caption);
            ASSERT_NE(at, std::string::npos) << printed.Text;
            EXPECT_GE(at, previous) << printed.Text;
            previous = at;
            const std::vector<double> figures = Figures(printed.Text, line.Caption);
            ASSERT_FALSE(figures.empty()) << printed.Text;
            EXPECT_NEAR(figures.back(), month == 1 ? line.January : 0, 0.001);
        }
        ExpectFigures(printed.Text, "Total", {month == 1 ? 1000.0 : 0.0});
    }
}

}  // namespace scenario_year
