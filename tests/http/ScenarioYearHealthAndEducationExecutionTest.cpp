// The SIOPS and SIOPE expense-execution statements (tags 341 and 347) over the scenario year
// (ScenarioYear.hpp) with a health appropriation (10.301, 3.3.90.30) and an education one
// (12.361, 3.3.90.39) entered through the API, each committed, liquidated and paid in January.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioYear.hpp"

namespace scenario_year {

namespace health_education {
// Health: 40.000,00 fixed; 9.000,00 committed, 6.000,00 liquidated, 4.000,00 paid.
// Education: 60.000,00 fixed; 15.000,00 committed, 11.000,00 liquidated, 7.500,00 paid.
constexpr double kHealthFixed = 40000, kHealthCommitted = 9000, kHealthLiquidated = 6000,
                 kHealthPaid = 4000;
constexpr double kEducationFixed = 60000, kEducationCommitted = 15000,
                 kEducationLiquidated = 11000, kEducationPaid = 7500;
}  // namespace health_education

class ScenarioYearHealthAndEducationExecutionTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        using namespace health_education;
        Appropriation(41, "30", kHealthFixed, "10", "301");
        Appropriation(42, "39", kEducationFixed, "12", "361");
        Execute(41, kHealthCommitted, kHealthLiquidated, kHealthPaid);
        Execute(42, kEducationCommitted, kEducationLiquidated, kEducationPaid);
        WaitJobsEnded();
        GenerateBooks({99, 0, 1}, false);
    }
    // A commitment of ACommitted on AAppropriation, liquidated for ALiquidated and paid APaid.
    static void Execute(int AAppropriation, double ACommitted, double ALiquidated, double APaid) {
        const TJson commitment = Commit("saúde e educação", AAppropriation, ACommitted);
        const TJson liquidation = Liquidate(commitment, ALiquidated, TJson::array());
        WaitJobsEnded();
        Pay(commitment, liquidation, APaid);
    }
};

// Each statement prints the health and the education line with its appropriation's fixed and
// updated value, committed, liquidated and paid, and the source with its title: with the ranges
// left out, with them blank (every value too) and with one function's range (the other's line
// left out).
TEST_F(ScenarioYearHealthAndEducationExecutionTest, ExecutionStatementsPrintTheYear) {
    using namespace health_education;
    const std::vector<double> health = {kHealthFixed, kHealthFixed, kHealthCommitted,
                                        kHealthLiquidated, kHealthPaid};
    const std::vector<double> education = {kEducationFixed, kEducationFixed, kEducationCommitted,
                                           kEducationLiquidated, kEducationPaid};
    // The line of each function as each statement prints it.
    const auto healthLine = [](int ATag) {
        return ATag == 341 ? "1500  10  301  33903000  MATERIAL DE CONSUMO"
                           : "10 Saúde  301 Atenção Básica  33903000";
    };
    const auto educationLine = [](int ATag) {
        return ATag == 341 ? "1500  12  361  33903900  OUTROS SERVIÇOS"
                           : "12 Educação  361 Ensino Fundamental  33903900";
    };
    const TJson blank = {{"fonte1", ""},     {"fonte2", " "},     {"funcao1", ""},
                         {"funcao2", ""},    {"subfuncao1", ""},  {"subfuncao2", ""},
                         {"projat1", ""},    {"projat2", ""}};
    struct TCase {
        const char* Name;
        TJson Options;
        bool Health, Education;
    };
    const std::vector<TCase> cases = {
        {"sem faixas", TJson::object(), true, true},
        {"faixas em branco", blank, true, true},
        {"saúde", {{"funcao1", "10"}, {"funcao2", "10"}, {"subfuncao1", "301"}, {"subfuncao2", "301"}},
         true, false},
        {"educação", {{"funcao1", "12"}, {"funcao2", "12"}, {"fonte1", "1500"}, {"fonte2", "1500"}},
         false, true},
    };
    for (int tag : {341, 347})
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::to_string(tag) + " " + c.Name);
            TJson options = c.Options;
            options.update(TJson{{"mes1", 1}, {"mes2", 1}});
            const TResult printed = PrintOf(tag, options);
            ASSERT_EQ(printed.Status, 2) << printed.Message << Session->Server().Console();
            const std::string& text = printed.Text;
            if (c.Health)
                ExpectFigures(text, healthLine(tag), health);
            else
                EXPECT_EQ(text.find("Atenção Básica"), std::string::npos) << text;
            if (c.Education)
                ExpectFigures(text, educationLine(tag), education);
            else
                EXPECT_EQ(text.find("Ensino Fundamental"), std::string::npos) << text;
            if (tag == 347)
                EXPECT_NE(text.find("Fonte de recursos 1500 - Recursos não Vinculados de Impostos"),
                          std::string::npos)
                    << text;
        }
}

}  // namespace scenario_year
