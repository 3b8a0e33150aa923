// The programme of work (annexes 6 to 9 of the budget law) and the floating debt (annex 17) of
// the year of ScenarioYear.hpp, computed from what was entered: the appropriations grouped by
// function, subfunction, programme and action, by kind of action and by the link of their
// sources; the restos and the extra-budget consignation moved by the year's documents. A second
// unit with a capital project on a linked source is added here through the API.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "ScenarioYear.hpp"

namespace scenario_year {

class ScenarioYearProgrammeOfWorkTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
                       " VALUES (2, 2024, '1001', 'Construção da escola')");
        db->ExecuteSql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                       " ORG_UNIDADE, ORG_DESCRICAO) VALUES (11, 2, 2024, 1, '02', '02',"
                       " 'Fundo de Educação')");
        // 4.4.90.51 of 12.361.0002.1001, 60.000,00 on the FUNDEB source 1.540.
        const TJson body = {{"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", 13},
                            {"desOrgao", "02"}, {"desUnidade", "02"}, {"desFuncao", "12"},
                            {"desSubfuncao", "361"}, {"desPrograma", "0002"},
                            {"desProjat", "1001"}, {"desC1", "4"}, {"desC2", "4"},
                            {"desC3", "90"}, {"desC4", "51"}, {"desC5", "00"}, {"desC6", "00"},
                            {"desCaracterizacao", "Dotação 13"}, {"fonteIduso", 1},
                            {"fonteRecursos", "540"}, {"desdobramentoFonte", 0},
                            {"drgrpCodigo", 1}, {"drespCodigo", 540},
                            {"destrecCodigo", "0000"}, {"desValorFixa", 60000},
                            {"reoEstmesTotal", 60000}, {"reoEstmes1", 60000}, {"idOrgao", 11}};
        Saved("dotação 13", Send("PUT", "despesa/", body));
    }

    static bool Has(const std::string& AText, const std::string& APattern) {
        return std::regex_search(AText, std::regex(APattern));
    }
};

// Annexes 7 and 8: a line per function, subfunction, programme and action with the fixed
// amounts; actions 2001 (an activity) and 1001 (a project) in their columns; source 1.500
// ordinary, 1.540 linked; the totals add the function lines once.
TEST_F(ScenarioYearProgrammeOfWorkTest, Annexes7And8GroupTheBudgetByFunctionAndAction) {
    const TResult seven = PrintOf(65, {{"mes2", 1}});
    ASSERT_EQ(seven.Status, 2) << seven.Message;
    const std::string m = R"(\s+)";
    struct TLine {
        const char* Code;
        const char* Rest;  // projects, activities, special operations, total
    };
    for (const TLine& l : {TLine{"04", "0,00 150\\.000,00 0,00 150\\.000,00"},
                           TLine{"04\\.122\\.0001\\.2001 Manutenção", "0,00 150\\.000,00 0,00 150\\.000,00"},
                           TLine{"12 Educação", "60\\.000,00 0,00 0,00 60\\.000,00"},
                           TLine{"12\\.361\\.0002\\.1001 Construção da escola", "60\\.000,00 0,00 0,00 60\\.000,00"}}) {
        std::string pattern = std::string(l.Code);
        pattern = std::regex_replace(pattern, std::regex(" "), m);
        std::string rest = std::regex_replace(std::string(l.Rest), std::regex(" "), m);
        EXPECT_TRUE(Has(seven.Text, pattern + ".*" + m + rest)) << l.Code << "\n" << seven.Text;
    }
    EXPECT_TRUE(Has(seven.Text, R"(Total\s+60\.000,00\s+150\.000,00\s+0,00\s+210\.000,00)"))
        << seven.Text;

    const TResult eight = PrintOf(68, {{"mes2", 1}});
    ASSERT_EQ(eight.Status, 2) << eight.Message;
    EXPECT_TRUE(Has(eight.Text, R"(04\.122\.0001\.2001\s+Manutenção\s+150\.000,00\s+0,00\s+150\.000,00)"))
        << eight.Text;
    EXPECT_TRUE(Has(eight.Text, R"(12\.361\.0002\.1001\s+Construção da escola\s+0,00\s+60\.000,00\s+60\.000,00)"))
        << eight.Text;
    EXPECT_TRUE(Has(eight.Text, R"(Total\s+150\.000,00\s+60\.000,00\s+210\.000,00)")) << eight.Text;
}

// Annex 6: each unit with its own programme of work, its total the unit's appropriations as
// the unit line gives them.
TEST_F(ScenarioYearProgrammeOfWorkTest, Annex6GivesEachUnitItsOwnProgrammeOfWork) {
    const TResult six = PrintOf(64, {{"mes2", 1}, {"orgao1", "2"}, {"orgao2", "2"}});
    ASSERT_EQ(six.Status, 2) << six.Message;
    const std::string& t = six.Text;
    const size_t first = t.find("Unidade: 02.01");
    const size_t second = t.find("Unidade: 02.02 - Fundo de Educação");
    ASSERT_NE(first, std::string::npos) << t;
    ASSERT_NE(second, std::string::npos) << t;
    const std::string one = t.substr(first, second - first), two = t.substr(second);
    EXPECT_TRUE(Has(one, R"(04\.122\.0001\.2001\s+Manutenção\s+0,00\s+150\.000,00\s+0,00\s+150\.000,00)"))
        << one;
    EXPECT_TRUE(Has(one, R"(Total da unidade\s+0,00\s+150\.000,00\s+0,00\s+150\.000,00)")) << one;
    EXPECT_EQ(one.find("Construção da escola"), std::string::npos) << one;
    EXPECT_TRUE(Has(two, R"(Total da unidade\s+60\.000,00\s+0,00\s+0,00\s+60\.000,00)")) << two;
    EXPECT_EQ(two.find("Manutenção"), std::string::npos) << two;
}

// Annex 9: a column per function the appropriations name, a line per unit; the units' lines
// add to the budget, the same 210.000,00 as annexes 7 and 8.
TEST_F(ScenarioYearProgrammeOfWorkTest, Annex9SetsEachUnitAcrossTheFunctions) {
    const TResult nine = PrintOf(69, {{"mes2", 1}, {"anuTipo", "0"}});
    ASSERT_EQ(nine.Status, 2) << nine.Message;
    const std::string& t = nine.Text;
    EXPECT_NE(t.find("04 - Administração"), std::string::npos) << t;
    EXPECT_NE(t.find("12 - Educação"), std::string::npos) << t;
    EXPECT_TRUE(Has(t, R"(02\.001\s+Secretaria\s+150\.000,00\s+0,00)")) << t;
    EXPECT_TRUE(Has(t, R"(02\.002\s+Fundo de Educação\s+0,00\s+60\.000,00)")) << t;
    EXPECT_TRUE(Has(t, R"(Total\s+150\.000,00\s+60\.000,00(\s+0,00)*\s+210\.000,00)")) << t;
}

// Annex 17: the restos carried in, cancelled and paid, and the INSS withheld and paid over,
// each line's balance and the part's total; the realisable assets stay the customer's rows.
TEST_F(ScenarioYearProgrammeOfWorkTest, Annex17MovesTheFloatingDebtByTheYearsDocuments) {
    const TResult debt = PrintOf(72, {{"mes2", 1}, {"anuTipo", "1"}});
    ASSERT_EQ(debt.Status, 2) << debt.Message;
    const std::string& t = debt.Text;
    // Carried in, inscribed, re-established, paid, cancelled, balance.
    EXPECT_TRUE(Has(t, R"(Restos a pagar processados de\s+2023\s+2\.222,22\s+0,00\s+0,00\s+2\.222,22\s+0,00\s+0,00)"))
        << t;
    EXPECT_TRUE(Has(t, R"(Restos a pagar não processados de 2023\s+3\.000,00\s+0,00\s+0,00\s+1\.000,00\s+500,00\s+1\.500,00)"))
        << t;
    EXPECT_TRUE(Has(t, R"(INSS\s+0,00\s+234,57\s+0,00\s+234,57\s+0,00\s+0,00)")) << t;
    EXPECT_TRUE(Has(t, R"(Total\s+5\.222,22\s+234,57\s+0,00\s+3\.456,79\s+500,00\s+1\.500,00)")) << t;
    // What the restos reports call outstanding is the balance here.
    const auto row = Session->Database()->GetValueFromSql(
        "SELECT SUM(APAGAR) AS V FROM TORVANE_RESTOS_EMPENHOS(',1,', 2024, DATE '2024-01-31')");
    ASSERT_FALSE(row.empty());
    EXPECT_NEAR(row.begin()->second.AsFloat(), 1500.0, 0.005);
}

}  // namespace scenario_year
