// The budget-law annexes of the year of ScenarioYear.hpp, computed from their declared lines:
// annex 1 sets the year's revenue realised beside its expense committed by economic category,
// and its summary balances them with the deficit; an entity's own lines replace the shipped
// ones.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "ScenarioYear.hpp"

namespace scenario_year {

class ScenarioYearBudgetLawAnnexesTest : public TScenarioYearSuite {
protected:
    static bool Has(const std::string& AText, const std::string& APattern) {
        return std::regex_search(AText, std::regex(APattern));
    }
};

TEST_F(ScenarioYearBudgetLawAnnexesTest, AnnexOneSetsRevenueBesideExpenseByCategory) {
    const TResult annex = PrintOf(62, {{"mes2", 1}});
    ASSERT_EQ(annex.Status, 2) << annex.Message;
    // Revenue realised less the restitution, expense committed less the annulment; each side's
    // total adds its lines once.
    EXPECT_TRUE(Has(annex.Text, R"(Impostos, Taxas e Contribuições de Melhoria\s+39\.000,00)"))
        << annex.Text;
    EXPECT_TRUE(Has(annex.Text, R"(Outras Despesas Correntes\s+41\.754,21)")) << annex.Text;
    EXPECT_TRUE(Has(annex.Text, R"(Total\s+39\.000,00\s+41\.754,21)")) << annex.Text;
    // The summary: current revenue against current expense, the deficit that balances them.
    EXPECT_TRUE(Has(annex.Text, R"(Receitas Correntes\s+39\.000,00\s+Despesas Correntes\s+41\.754,21)"))
        << annex.Text;
    EXPECT_TRUE(Has(annex.Text, R"(Déficit\s+2\.754,21\s+Superávit\s+0,00)")) << annex.Text;
    EXPECT_TRUE(Has(annex.Text, R"(Total\s+41\.754,21\s+Total\s+41\.754,21)")) << annex.Text;
}

TEST_F(ScenarioYearBudgetLawAnnexesTest, AnEntitysOwnLinesReplaceTheShippedOnes) {
    auto db = Session->Database();
    db->ExecuteSql("INSERT INTO TORVANE_DEMONSTRATIVO_LINHA (ENT_CODIGO, DEMONSTRATIVO, LINHA,"
                   " CODIGO, TITULO, BASE, ITENS) VALUES (1, 'ANEXO1_RECEITA', 10, 'T',"
                   " 'Toda a receita', 'RECEITA', '1,2')");
    const TResult annex = PrintOf(62, {{"mes2", 1}});
    db->ExecuteSql("DELETE FROM TORVANE_DEMONSTRATIVO_LINHA WHERE ENT_CODIGO = 1");
    ASSERT_EQ(annex.Status, 2) << annex.Message;
    EXPECT_TRUE(Has(annex.Text, R"(Toda a receita\s+39\.000,00)")) << annex.Text;
    EXPECT_FALSE(Has(annex.Text, "Receita Patrimonial")) << annex.Text;
    // The expense side keeps the shipped lines.
    EXPECT_TRUE(Has(annex.Text, R"(Outras Despesas Correntes\s+41\.754,21)")) << annex.Text;
}

}  // namespace scenario_year
