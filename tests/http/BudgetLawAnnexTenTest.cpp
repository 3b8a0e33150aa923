// Annex 10 of the budget law on the year of ScenarioYear.hpp: the revenue forecast against the
// revenue realised by economic category, origin, funding source and item, with the figures of
// the audit court's annex 10 (tag 2) and a realised total agreeing with annex 1.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "ScenarioYear.hpp"

namespace scenario_year {

class BudgetLawAnnexTenTest : public TScenarioYearSuite {
protected:
    static bool Has(const std::string& AText, const std::string& APattern) {
        return std::regex_search(AText, std::regex(APattern));
    }
};

TEST_F(BudgetLawAnnexTenTest, ForecastAgainstRealisedByCategoryOriginSourceAndItem) {
    const TResult annex = PrintOf(130, {{"mes1", 1}, {"tipoRel", "M"}});
    ASSERT_EQ(annex.Status, 2) << annex.Message;
    // Forecast 340.000,00, realised 40.000,00 less the restitution of 1.000,00.
    for (const char* line :
         {R"(RECEITAS CORRENTES\s+340\.000,00\s+39\.000,00\s+-301\.000,00\n)",
          R"(Impostos, Taxas e Contribuições de Melhoria\s+340\.000,00\s+39\.000,00\s+-301\.000,00\n)",
          R"(1500 - Recursos não Vinculados de Impostos\s+340\.000,00\s+39\.000,00\s+-301\.000,00\n)",
          R"(1\.1\.1\.2\.5\.0\s+Imposto sobre serviços\s+340\.000,00\s+39\.000,00\s+-301\.000,00\n)",
          R"(RECEITAS DE CAPITAL\s+0,00\s+0,00\s+0,00\n)",
          R"(\nTotal\s+340\.000,00\s+39\.000,00\s+-301\.000,00\n)"})
        EXPECT_TRUE(Has(annex.Text, line)) << line << "\n" << annex.Text;
    // An origin without items lists no source.
    EXPECT_FALSE(Has(annex.Text, R"(Contribuições\s+0,00\s+0,00\s+0,00\n\s*1500)")) << annex.Text;

    const TResult court = PrintOf(2, {{"mes1", 1}, {"separarfonterecursos", "S"}});
    ASSERT_EQ(court.Status, 2) << court.Message;
    EXPECT_TRUE(Has(court.Text, R"(Imposto sobre serviços\s+1500\s+340\.000,00\s+340\.000,00\s+0,00\s+39\.000,00\s+39\.000,00)"))
        << court.Text;
    const TResult one = PrintOf(62, {{"mes2", 1}});
    EXPECT_TRUE(Has(one.Text, R"(Total\s+39\.000,00\s+41\.754,21)")) << one.Text;
}

}  // namespace scenario_year
