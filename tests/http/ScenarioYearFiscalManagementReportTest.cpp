// The fiscal-management report (RGF) of the year of ScenarioYear.hpp beyond the personnel
// expense: the cash and the restos a pagar by source (annex 5), the consolidated debt (annex 2)
// with the cash of the journal, the credit operations (annex 4), the simplified statement
// (annex 6 and the blocks of RGF_ANEXO_VIII) and the guarantees, which no document of this
// server keeps. January 2024, the books generated for months 99, 0 and 1.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "ScenarioYear.hpp"

namespace scenario_year {

class ScenarioYearFiscalManagementReportTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql("UPDATE CON_CONTA_CORRENTE SET PCASP_CODIGO = '1.1.1.1.1.19' WHERE COC_CODIGO = 3");
        db->ExecuteSql("UPDATE CON_CONTA_CORRENTE SET PCASP_CODIGO = '1.1.1.1.1.50' WHERE COC_CODIGO = 4");
        GenerateBooks({99, 0, 1});
    }
    static bool Has(const std::string& AText, const std::string& APattern) {
        return std::regex_search(AText, std::regex(APattern));
    }
    static double Number(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? 0 : row.begin()->second.AsFloat();
    }
    // "45.777,78" of 45777.78.
    static std::string Money(double AValue) {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.2f", AValue < 0 ? -AValue : AValue);
        std::string whole(digits, std::strchr(digits, '.')), out;
        for (size_t i = 0; i < whole.size(); ++i) {
            if (i > 0 && (whole.size() - i) % 3 == 0)
                out += '.';
            out += whole[i];
        }
        return (AValue < 0 ? "-" : "") + out + "," + (std::strchr(digits, '.') + 1);
    }
    // The bank accounts' balances at the end of January, as the treasury computes them.
    static double Cash() {
        return Number("SELECT SUM(S.SALDO) FROM TORVANE_SALDO_FONTE(2024, ',1,', NULL,"
                      " DATE '2024-01-31') S");
    }
    // The journal's balance of cash and cash equivalents (1.1.1) up to January.
    static double JournalCash() {
        return Number("SELECT SUM(S.DEBITO - S.CREDITO) FROM CON_NCLIVROS_DIARIO_SALDO S"
                      " WHERE S.EXE_ANO = 2024 AND S.ENT_CODIGO = 1 AND S.MES IN (0, 1, 99)"
                      " AND REPLACE(S.ECTE_CODIGO, '.', '') STARTING WITH '111'");
    }
};

// Source 1.500: the bank balances; the exercise's liquidated and not paid (appropriation 11:
// 12.000,00 less 10.234,57; appropriation 12: 8.000,00); the restos not liquidated (152: 3.000,00
// less 500,00 cancelled and 1.000,00 liquidated and paid); the INSS withheld, moved out; the
// exercise's committed and not liquidated (A 18.000,00, B 3.754,21).
TEST_F(ScenarioYearFiscalManagementReportTest, CashAndRestosBySource) {
    const double cash = Cash(), liquidated = 1765.43 + 8000, restos = 1500,
                 committed = 18000 + 3754.21;
    // 20.000 + 39.000 - 10.234,57 (with the withholding's payment) - 3.222,22 (restos)
    ASSERT_DOUBLE_EQ(cash, 45543.21);
    const double before = cash - liquidated - restos, after = before - committed;
    const TResult annex = PrintOf(56, {{"mes1", 1}, {"mes2", 1}});
    ASSERT_EQ(annex.Status, 2) << annex.Message;
    const std::string figures = R"(\s+)" + Money(cash) + R"(\s+0,00\s+)" + Money(liquidated) +
                                R"(\s+)" + Money(restos) + R"(\s+0,00\s+)" + Money(before) +
                                R"(\s+)" + Money(committed) + R"(\s+)" + Money(after);
    EXPECT_TRUE(Has(annex.Text, "500 - Recursos não Vinculados de Impostos" + figures))
        << annex.Text;
    EXPECT_TRUE(Has(annex.Text, R"(TOTAL DOS RECURSOS VINCULADOS \(I\)(\s+0,00){8})"))
        << annex.Text;
    EXPECT_TRUE(Has(annex.Text, R"(TOTAL \(III\) = \(I \+ II\))" + figures)) << annex.Text;
    // The exercise's figures are those of the execution ledger.
    EXPECT_NEAR(Number("SELECT SUM(X.LIQ_ACUM - X.PAGO_ACUM) FROM"
                       " TORVANE_EXECUCAO_DOTACAO(2024, 1, 1, ',1,') X"),
                liquidated, 0.005);
}

// The consolidated debt's deduction: the journal's cash (1.1.1) less the restos processados and
// the exercise's liquidated and not paid; no debt, so the net debt is the deduction with its sign
// changed. RCL adjusted: the scenario's 39.000,00 of January. The journal's cash is the year's
// bank movement: the accounts' opening balances come from the journal of 2023, which the scenario
// has none of.
TEST_F(ScenarioYearFiscalManagementReportTest, TheDebtDeductsTheJournalsCash) {
    const double cash = JournalCash(), payable = 1765.43 + 8000, deduction = cash - payable;
    EXPECT_NEAR(cash, Cash() - 20000, 0.005);
    const TResult annex = PrintOf(53, {{"mes1", 1}, {"mes2", 1}});
    ASSERT_EQ(annex.Status, 2) << annex.Message;
    EXPECT_TRUE(Has(annex.Text, R"(DÍVIDA CONSOLIDADA - DC \(I\)\s+0,00)")) << annex.Text;
    EXPECT_TRUE(Has(annex.Text, R"(Disponibilidade de Caixa Bruta\s+)" + Money(cash)))
        << annex.Text;
    EXPECT_TRUE(Has(annex.Text, R"(\(-\) Restos a Pagar Processados\s+)" + Money(payable)))
        << annex.Text;
    EXPECT_TRUE(Has(annex.Text, R"(DEDUÇÕES \(II\)\s+)" + Money(deduction))) << annex.Text;
    EXPECT_TRUE(Has(annex.Text, R"(DÍVIDA CONSOLIDADA LÍQUIDA \(DCL\) \(III\) = \(I - II\)\s+)" +
                                    Money(-deduction)))
        << annex.Text;
    EXPECT_TRUE(Has(annex.Text, R"(LIMITE DEFINIDO POR RESOLUÇÃO DO SENADO FEDERAL - 120%\s+46\.800,00)"))
        << annex.Text;
    EXPECT_TRUE(Has(annex.Text, R"(Restos a Pagar Não Processados\s+1\.500,00)")) << annex.Text;
}

// The simplified statement repeats the other annexes' figures block by block: the RCL, the
// personnel limits (54 % of 39.000,00), the net debt, the credit operations and their limits
// (16 % and 7 %), the restos of annex 5; the guarantees say they are not kept. Annex 6 prints
// the same blocks.
TEST_F(ScenarioYearFiscalManagementReportTest, TheSimplifiedStatementRepeatsTheAnnexes) {
    const double cash = Cash(), before = cash - 1765.43 - 8000 - 1500;
    const double net = -(JournalCash() - 9765.43);
    const double after = before - 21754.21;
    const TResult blocks = PrintOf(58, {{"mes1", 1}, {"mes2", 1}});
    ASSERT_EQ(blocks.Status, 2) << blocks.Message;
    const TResult annex6 = PrintOf(57, {{"mes1", 1}, {"mes2", 1}});
    ASSERT_EQ(annex6.Status, 2) << annex6.Message;
    EXPECT_TRUE(Has(blocks.Text, R"(Receita Corrente Líquida\s+39\.000,00)")) << blocks.Text;
    for (const std::string& text : {blocks.Text, annex6.Text}) {
        EXPECT_TRUE(Has(text, R"(DESPESA TOTAL COM PESSOAL - DTP.*\s+0,00\s+0,00)")) << text;
        EXPECT_TRUE(Has(text, R"(LIMITE MÁXIMO.*\s+21\.060,00\s+54,00)")) << text;
        EXPECT_TRUE(Has(text, R"(Dívida Consolidada Líquida\s+)" + Money(net)))
            << text;
        EXPECT_TRUE(Has(text, R"(OPERAÇÕES DE CRÉDITO INTERNAS E EXTERNAS\s+0,00\s+0,00)")) << text;
        EXPECT_TRUE(Has(text, R"(Restos a Pagar Empenhados e Não Liquidados do Exercício\s+21\.754,21)"))
            << text;
        EXPECT_TRUE(Has(text, R"(Disponibilidade de Caixa Líquida \(após.*\s+)" + Money(after)))
            << text;
        EXPECT_TRUE(Has(text, "as garantias e contragarantias não são registradas neste sistema"))
            << text;
    }
    EXPECT_TRUE(Has(blocks.Text, R"(OPERAÇÕES DE CRÉDITO INTERNAS E EXTERNAS\s+0,00\s+0,00\s+6\.240,00)"))
        << blocks.Text;
    EXPECT_TRUE(Has(annex6.Text, R"(Limite Máximo da Despesa Total com Pessoal\s+21\.060,00)"))
        << annex6.Text;
    EXPECT_TRUE(Has(annex6.Text, R"(Limite das Operações de Crédito por Antecipação da Receita Orçamentária\s+2\.730,00)"))
        << annex6.Text;
    // The credit operations' own annex gives the same limits.
    const TResult credit = PrintOf(55, {{"mes1", 1}, {"mes2", 1}});
    ASSERT_EQ(credit.Status, 2) << credit.Message;
    EXPECT_TRUE(Has(credit.Text, R"(PARA AS OPERAÇÕES DE CRÉDITO\s+6\.240,00\s+16,00)")) << credit.Text;
    // The guarantees stay the customer's figures, and the print says so.
    const TResult guarantees = PrintOf(54, {{"mes1", 1}, {"mes2", 1}});
    ASSERT_EQ(guarantees.Status, 2) << guarantees.Message;
    EXPECT_TRUE(Has(guarantees.Text, "não registradas pelos documentos deste sistema"))
        << guarantees.Text;
}

}  // namespace scenario_year
