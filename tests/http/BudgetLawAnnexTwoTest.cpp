// Annex 2 of the budget law on the year of ScenarioYear.hpp: the revenue by economic category,
// origin and the items of the forecast (a synthetic item heading the analytic one), the
// expense of the entities by category, group and element, each total agreeing with annex 1;
// the expense of each unit with the names of its elements.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "ScenarioYear.hpp"

namespace scenario_year {

class BudgetLawAnnexTwoTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        // The species heading the year's item, as the accountant registers it.
        Saved("espécie da receita",
              Send("POST", "receita/",
                   {{"reoCateconomica", "1"}, {"reoFonte", "1"}, {"reoSubfonte", "1"},
                    {"reoRubrica", "0"}, {"reoAlinea", "0"}, {"reoSubalinea", "0"},
                    {"reoSubalinea1", "0"}, {"reoSubalinea2", "0"}, {"reoDescricao", "Impostos"},
                    {"reoAnal", "N"}, {"reoNivel", 3}, {"reoValorPrev", 0}}));
    }
    static bool Has(const std::string& AText, const std::string& APattern) {
        return std::regex_search(AText, std::regex(APattern));
    }
};

TEST_F(BudgetLawAnnexTwoTest, RevenueByCategoryOriginAndItem) {
    const TResult annex = PrintOf(76, {{"mes2", 1}});
    ASSERT_EQ(annex.Status, 2) << annex.Message;
    // Realised less the restitution: the item, the species that heads it, its origin and its
    // category, each in its own column; the total adds the categories once.
    for (const char* line :
         {R"(\n1\s+RECEITAS CORRENTES\s+39\.000,00\n)",
          R"(\n1\.1\s+Impostos, Taxas e Contribuições de Melhoria\s+39\.000,00\n)",
          R"(\n1\.1\.1\.0\.0\.0\.0\.0\s+Impostos\s+39\.000,00\n)",
          R"(\n1\.1\.1\.2\.5\.0\.1\.0\s+Imposto sobre serviços\s+39\.000,00\n)",
          R"(\n1\.2\s+Contribuições\s+0,00\n)", R"(\n2\s+RECEITAS DE CAPITAL\s+0,00\n)",
          R"(\nTotal\s+39\.000,00\n)"})
        EXPECT_TRUE(Has(annex.Text, line)) << line << "\n" << annex.Text;
    const TResult one = PrintOf(62, {{"mes2", 1}});
    EXPECT_TRUE(Has(one.Text, R"(\nTotal\s+39\.000,00\s+41\.754,21\n)")) << one.Text;
}

TEST_F(BudgetLawAnnexTwoTest, ExpenseByCategoryGroupAndElement) {
    const TResult annex = PrintOf(80, {{"mes2", 1}});
    ASSERT_EQ(annex.Status, 2) << annex.Message;
    // Committed less the annulment: 33.754,21 on material, 8.000,00 on services.
    for (const char* line :
         {R"(\n3\s+DESPESAS CORRENTES\s+41\.754,21\n)",
          R"(\n3\.3\s+Outras Despesas Correntes\s+41\.754,21\n)",
          R"(\n3\.3\.90\.30\s+MATERIAL DE CONSUMO\s+33\.754,21\n)",
          // The title column holds as much of the list's title as its width takes.
          R"(\n3\.3\.90\.39\s+OUTROS SERVIÇOS DE TERCEIROS - PESSOA( JURÍDICA)?\s+8\.000,00\n)",
          R"(\n4\s+DESPESAS DE CAPITAL\s+0,00\n)", R"(\nTotal\s+41\.754,21\n)"})
        EXPECT_TRUE(Has(annex.Text, line)) << line << "\n" << annex.Text;
}

TEST_F(BudgetLawAnnexTwoTest, AnEntitysOwnLinesListTheElementsTheyTakeIn) {
    auto db = Session->Database();
    db->ExecuteSql("INSERT INTO TORVANE_DEMONSTRATIVO_LINHA (ENT_CODIGO, DEMONSTRATIVO, LINHA,"
                   " CODIGO, TITULO, NIVEL, BASE, ITENS) VALUES (1, 'ANEXO2_DESPESA', 10, '3.3.90',"
                   " 'Aplicações diretas', 1, 'DESPESA', '3390')");
    const TResult annex = PrintOf(80, {{"mes2", 1}});
    db->ExecuteSql("DELETE FROM TORVANE_DEMONSTRATIVO_LINHA WHERE ENT_CODIGO = 1");
    ASSERT_EQ(annex.Status, 2) << annex.Message;
    for (const char* line : {R"(\n3\.3\.90\s+Aplicações diretas\s+41\.754,21\n)",
                             R"(\n3\.3\.90\.30\s+MATERIAL DE CONSUMO\s+33\.754,21\n)",
                             R"(\nTotal\s+41\.754,21\n)"})
        EXPECT_TRUE(Has(annex.Text, line)) << line << "\n" << annex.Text;
    EXPECT_FALSE(Has(annex.Text, "DESPESAS CORRENTES")) << annex.Text;
}

TEST_F(BudgetLawAnnexTwoTest, ExpenseOfEachUnitNamesItsElements) {
    const TResult annex = PrintOf(77, {{"mes2", 1}, {"mesmafolha", "1"}});
    ASSERT_EQ(annex.Status, 2) << annex.Message;
    // The unit's appropriations as the budget fixed them, named by the national register.
    for (const char* line :
         {R"(\n3\.3\.90\.30\s+MATERIAL DE CONSUMO\s+100\.000,00\n)",
          R"(\n3\.3\.90\.39\s+OUTROS SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA\s+50\.000,00\n)",
          R"(\nTotal da unidade\s+150\.000,00\n)"})
        EXPECT_TRUE(Has(annex.Text, line)) << line << "\n" << annex.Text;
}

TEST_F(BudgetLawAnnexTwoTest, WithoutTheExecutionTheBudgetItself) {
    // Any constant but 1 gives the initial forecast and appropriations.
    struct TCase {
        const char* Sql;
        const char* Codigo;
        double Valor;
    };
    const TCase cases[] = {
        {"SELECT CATEGORIA AS V FROM \"TBO_Anexo2_Receita\"(1, 1, 2024, 0, 0, ',1,')"
         " WHERE CODIGO = '1'", "1", 340000},
        {"SELECT DESDOBRAMENTO AS V FROM \"TBO_Anexo2_Receita\"(1, 1, 2024, 0, 0, ',1,')"
         " WHERE CODIGO = '1.1.1.0.0.0.0.0'", "1.1.1", 340000},
        {"SELECT DESDOBRAMENTO AS V FROM TBO_ANEXO2_DESPESA_CONSOL(1, 2024, 1, 0, 0, ',1,')"
         " WHERE CODIGO = '3.3.90.39'", "3.3.90.39", 50000},
        {"SELECT ELEMENTO AS V FROM TBO_ANEXO2_DESPESA_CONSOL(1, 2024, 1, 0, 0, ',1,')"
         " WHERE CODIGO = '3.3'", "3.3", 150000},
    };
    for (const TCase& c : cases) {
        const auto row = Session->Database()->GetValueFromSql(c.Sql);
        ASSERT_FALSE(row.empty()) << c.Codigo;
        EXPECT_DOUBLE_EQ(row.begin()->second.AsFloat(), c.Valor) << c.Codigo;
    }
}

}  // namespace scenario_year
