// The monthly statement of the pension regime (tag 217) of the scenario year (ScenarioYear.hpp):
// the revenue realised in the month by item beside the expense committed in it by element, the
// totals those of the month alone, as annex 1 of the execution prints them up to January.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "ScenarioYear.hpp"

namespace scenario_year {

class PensionMonthlyStatementOfTheYearTest : public TScenarioYearSuite {
protected:
};

// January: the tax realised less its restitution beside the two elements committed (less the
// annulment); February moved nothing, so only the empty totals print.
TEST_F(PensionMonthlyStatementOfTheYearTest, TheMonthsRevenueFacesItsExpenseByCode) {
    const double revenue = 40000 - 1000;
    const double material = figures::kCommitted11 - figures::kAnnulled11;
    const double services = figures::kCommitted12;
    const TResult january = PrintOf(217, {{"mes2", 1}});
    ASSERT_EQ(january.Status, 2) << january.Message;
    const std::string& text = january.Text;
    // Line 1: the revenue item beside the first element; line 2: the second element alone.
    const std::vector<double> first = Figures(text, "1.1.1.2.5.0.1.0");
    ASSERT_EQ(first.size(), 2u) << text;
    EXPECT_NEAR(first[0], revenue, 0.001);
    EXPECT_NEAR(first[1], material, 0.001);
    EXPECT_NE(text.find("3.3.90.30"), std::string::npos) << text;
    const std::vector<double> second = Figures(text, "3.3.90.39");
    ASSERT_EQ(second.size(), 1u) << text;
    EXPECT_NEAR(second[0], services, 0.001);
    EXPECT_NE(text.find("Imposto sobre serviços"), std::string::npos) << text;
    const std::vector<double> total = Figures(text, "Total");
    ASSERT_EQ(total.size(), 2u) << text;
    EXPECT_NEAR(total[0], revenue, 0.001);
    EXPECT_NEAR(total[1], material + services, 0.001);
    // Annex 1 of the execution up to January prints the same revenue and expense.
    const TResult annex = PrintOf(62, {{"mes2", 1}});
    ASSERT_EQ(annex.Status, 2) << annex.Message;
    EXPECT_NEAR(Figures(annex.Text, "Outras Despesas Correntes").at(0), material + services,
                0.001)
        << annex.Text;

    const TResult february = PrintOf(217, {{"mes2", 2}});
    ASSERT_EQ(february.Status, 2) << february.Message;
    EXPECT_EQ(february.Text.find("1.1.1.2.5.0.1.0"), std::string::npos) << february.Text;
    EXPECT_EQ(february.Text.find("3.3.90.30"), std::string::npos) << february.Text;
}

}  // namespace scenario_year
