// The restitution of a revenue entry is a deduction of the revenue realised, over the year of
// ScenarioYear.hpp (ISS forecast at 340.000,00, 40.000,00 realised on 16/01 and 1.000,00
// restituted on 17/01) and a decree entered here through the API that supplements
// appropriation 12 by 3.000,00 from the previous exercise's financial surplus (kind 9) on
// 11/01: the journal keeps the gross revenue in 6.2.1.2 and the deduction in 6.2.1.3, and the
// Balanço Orçamentário, the RREO's annex 1 and its annex 3 print the gross revenue, the
// deduction and the net on lines of their own, and the surplus used for additional credits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioYear.hpp"

namespace scenario_year {

namespace {
// Gross 40.000,00 less the restitution of 1.000,00.
constexpr double kGross = 40000, kDeduction = 1000, kNet = kGross - kDeduction;
constexpr double kForecast = 340000, kSurplus = 3000;
}  // namespace

class ScenarioYearRevenueDeductionsTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_LEIS_AUTORIZATIVAS (LEI_NLEI, LEI_ANO, LEI_TIPO_DECRETO, LEI_DATA,"
            " LEI_TOTAL_LIBERADO) VALUES (11, 2024, 9, '2024-01-02', 1000000)");
        Saved("decreto por superávit",
              Send("POST", "condecretos/",
                   {{"id", 0}, {"exeAno", 2024}, {"entCodigo", 1}, {"entCodigo2", 1},
                    {"ndecreto2", 2}, {"decNlei", 11}, {"decTipo", 9}, {"decData", "11/01/2024"},
                    {"mesMes", 1}, {"decDia", 11}, {"justificativa", "Superávit de 2023"},
                    {"conDecretoSup",
                     {{{"id", 0}, {"supCodred", 12}, {"supValor", kSurplus},
                       {"consomeMargem", 1}}}},
                    {"conDecretoRed", TJson::array()}}));
        if (HasFailure())
            return;
        GenerateBooks({99, 0, 1});
    }
    static double Number(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? 0 : row.begin()->second.AsFloat();
    }
    // Debit less credit of the journal's lines of AAccount in the months of 2024 but the closing.
    static double Balance(const std::string& AAccount) {
        return Number("SELECT SUM(COALESCE(DEBITO, 0) - COALESCE(CREDITO, 0))"
                      " FROM CON_NCLIVROS_DIARIO_SALDO WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024"
                      " AND MES <> 98 AND REPLACE(ECTE_CODIGO, '.', '') = '" + AAccount + "'");
    }
};

// The entry credits 6.2.1.2 by the gross 40.000,00; the restitution debits 6.2.1.3.9 and gives
// 6.2.1.1 back, which holds the forecast less the net: 340.000,00 - 39.000,00. The closing
// reverses each of them, 6.2.1.3 included, in a budget entry that balances.
TEST_F(ScenarioYearRevenueDeductionsTest, TheJournalKeepsTheGrossRevenueAndItsDeduction) {
    EXPECT_NEAR(-Balance("62120000000"), kGross, 0.001);
    EXPECT_NEAR(Balance("62139000000"), kDeduction, 0.001);
    EXPECT_NEAR(-Balance("62110000000"), kForecast - kNet, 0.001);
    const std::string closing =
        " FROM TORVANE_ENCERRAMENTO_CONTAS(2024, ',1,', 0) WHERE TIPO_LIVRO = 'O'";
    EXPECT_NEAR(Number("SELECT SUM(DEBITO - CREDITO)" + closing +
                       " AND ECTCE_CODIGO = '62139000000'"),
                -kDeduction, 0.001);
    EXPECT_NEAR(Number("SELECT SUM(DEBITO - CREDITO)" + closing), 0, 0.001);
}

// The Balanço Orçamentário: the revenue lines print the net; below the total, the surplus used
// for the decree and the gross, the deduction and the net, in the realised column.
TEST_F(ScenarioYearRevenueDeductionsTest, BudgetBalancePrintsGrossDeductionAndNet) {
    const TResult printed = PrintOf(63, {{"mes2", 1}});
    ASSERT_EQ(printed.Status, 2) << printed.Message;
    const std::string& text = printed.Text;
    ExpectFigures(text, "Impostos, Taxas e Contribuições de Melhoria",
           {kForecast, kForecast, kNet, kNet - kForecast});
    ExpectFigures(text, "SALDOS DE EXERCÍCIOS ANTERIORES",
           {kSurplus});
    ExpectFigures(text, "Superávit Financeiro", {kSurplus});
    // No document records a reopened credit.
    ExpectFigures(text, "Reabertura de Créditos Adicionais", {0});
    ExpectFigures(text, "RECEITA REALIZADA BRUTA", {kForecast, kForecast, kGross, kGross - kForecast});
    ExpectFigures(text, "(-) DEDUÇÕES DA RECEITA REALIZADA", {kDeduction});
    ExpectFigures(text, "RECEITA REALIZADA LÍQUIDA", {kForecast, kForecast, kNet, kNet - kForecast});
}

// RREO annex 1 of the first bimester: the same lines, realised in the bimester and up to it
// (each as a share of the updated forecast: 40.000 / 340.000 = 11,76 %; 39.000 / 340.000 =
// 11,47 %), the surplus up to the bimester.
TEST_F(ScenarioYearRevenueDeductionsTest, RreoBudgetBalancePrintsGrossDeductionAndNet) {
    const TResult printed = PrintOf(24, {{"mes1", 1}, {"mes2", 1}});
    ASSERT_EQ(printed.Status, 2) << printed.Message;
    const std::string& text = printed.Text;
    ExpectFigures(text, "SALDOS DE EXERCÍCIOS ANTERIORES",
           {kSurplus});
    ExpectFigures(text, "Superávit Financeiro", {kSurplus});
    ExpectFigures(text, "RECEITA REALIZADA BRUTA",
           {kForecast, kForecast, kGross, 11.76, kGross, 11.76, kForecast - kGross});
    ExpectFigures(text, "(-) DEDUÇÕES DA RECEITA REALIZADA", {kDeduction, kDeduction});
    ExpectFigures(text, "RECEITA REALIZADA LÍQUIDA",
           {kForecast, kForecast, kNet, 11.47, kNet, 11.47, kForecast - kNet});
}

// RREO annex 3: the ISS prints gross in January and DEDUÇÕES (II) takes the restitution off, so
// the RCL is the net revenue (the eleven months before January 2024 are of 2023, with no
// revenue): 40.000,00 - 1.000,00.
TEST_F(ScenarioYearRevenueDeductionsTest, CurrentNetRevenueDeductsTheRestitution) {
    const TResult printed = PrintOf(30, {{"mes1", 1}, {"mes2", 1}});
    ASSERT_EQ(printed.Status, 2) << printed.Message;
    const std::string& text = printed.Text;
    const std::vector<double> zeros(11, 0);
    std::vector<double> iss = zeros, deduction = zeros, rcl = zeros;
    iss.insert(iss.end(), {kGross, kGross, kForecast});
    deduction.insert(deduction.end(), {kDeduction, kDeduction, 0});
    rcl.insert(rcl.end(), {kNet, kNet, kForecast});
    ExpectFigures(text, "RECEITAS CORRENTES (I)", iss);
    ExpectFigures(text, "DEDUÇÕES (II)", deduction);
    ExpectFigures(text, "Deduções da Receita Corrente", deduction);
    // Its title wraps (and the heading names it too): the line is the first with figures after
    // it, the first month's taken by the caption.
    rcl.erase(rcl.begin());
    ExpectFigures(text.substr(At(text, "DEDUÇÕES (II)")), "RECEITA CORRENTE LÍQUIDA  0,00", rcl);
}

}  // namespace scenario_year
