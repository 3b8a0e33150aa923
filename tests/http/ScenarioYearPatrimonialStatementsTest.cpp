// The patrimonial statements of the year of ScenarioYear.hpp after book generation, from their
// declared lines over the journal: the balance sheet's two sides agree, its cash is the bank
// accounts' movement, its financial and permanent quadro adds up to the same assets, the
// financial surplus is the financial assets less the financial liabilities by source, and the
// DVP's result is the change of equity the closing carries to it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "ScenarioYear.hpp"

namespace scenario_year {

class ScenarioYearPatrimonialStatementsTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql("UPDATE CON_CONTA_CORRENTE SET PCASP_CODIGO = '1.1.1.1.1.19' WHERE COC_CODIGO = 3");
        db->ExecuteSql("UPDATE CON_CONTA_CORRENTE SET PCASP_CODIGO = '1.1.1.1.1.50' WHERE COC_CODIGO = 4");
        // A withholding not paid over by the year's end, on an extra-budget account of its
        // chart the entity retitled and left without the financial mark: B liquidates 1.000,00
        // on 20/01 withholding 150,00 of ISS.
        db->ExecuteSql("UPDATE OR INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO,"
                       " VERSAO_ESTADO, ESPECIFICACAO, TIPO, TIPO_SALDO, NIVEL,"
                       " TIPO_CALCULO_FINANC) VALUES (2024, '21881990000', '',"
                       " 'ISS retido de terceiros', 'A', 'C', 7, NULL)"
                       " MATCHING (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO)");
        db->ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, TCE_CONTA,"
                       " PCASP_CODIGO) VALUES (6, 'ISS retido', 1, '2.1.8.8.1.99')");
        const TJson iss = {
            {"tceCodigo", 6}, {"tceDescricao", "ISS retido"}, {"movValor", 150},
            {"movNumDam", "DAM-2"}, {"cocCodigo", 3}, {"fonteIduso", 1},
            {"fonteRecursos", "500"}, {"desdobramentoFonte", 0},
            {"receitaFinanceiro",
             TJson::array({{{"cclOperacao", "CD"}, {"cocCodigo", 3}, {"cclValor", 150},
                            {"fonteIduso", 1}, {"fonteRecursos", 500},
                            {"desdobramentoFonte", 0}}})}};
        Saved("liquidação de B com ISS retido",
              Send("POST", "liquidacao",
                   {{"liqNumero", 0}, {"empNEmpenho", Commitment[1]["empNEmpenho"]},
                    {"idEmpenho", Commitment[1]["id"]}, {"liqData", "20/01/2024"},
                    {"liqDataatesto", "20/01/2024"}, {"liqMes", 1}, {"liqDia", 20},
                    {"liqValor", 1000}, {"liqHistorico", "Serviço de janeiro"},
                    {"empTipoEmpenho", 1}, {"empDispLiquidado", Commitment[1]["empValor"]},
                    {"liquidacaoFonte", TJson::array({Source("valor", 1000)})},
                    {"receita_extra", TJson::array({iss})}}));
        WaitJobsEnded();
        GenerateBooks({99, 0, 1});
    }
    // The year's financial figures at its end, by hand (all in January, source 1.500):
    // - the bank accounts moved 40.000,00 in, 1.000,00 restituted, A's 10.000,00, the INSS
    //   paid over 234,57 and the restos paid 2.222,22 + 1.000,00 out (C's payment annulled,
    //   each withholding received and paid in the same liquidation):
    //   40.000,00 - 1.000,00 - 10.000,00 - 234,57 - 3.222,22 = 25.543,21;
    // - the obligations of class 2: A's 12.000,00 liquidated less 10.234,57 paid = 1.765,43,
    //   C's 8.000,00, B's 1.000,00 (850,00 to the supplier, 150,00 of ISS withheld), the
    //   processed restos 151 paid without their liability carried in (no opening note):
    //   -2.222,22 (152 liquidated and paid: 0) = 8.543,21;
    // - the commitments not liquidated: A 30.000,00 - 12.000,00 = 18.000,00, B 5.000,00 -
    //   1.245,79 - 1.000,00 = 2.754,21, the restos 152 3.000,00 - 500,00 cancelled - 1.000,00
    //   liquidated = 1.500,00: 22.254,21;
    // - financial liabilities 8.543,21 + 22.254,21 = 30.797,42; the surplus 25.543,21 -
    //   30.797,42 = -5.254,21 (a deficit: the banks' opening balances are not in this journal).
    static constexpr double kFinancialAssets = 25543.21, kObligations = 8543.21,
                            kFinancialLiabilities = 30797.42, kSurplus = -5254.21;
    static double Number(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? 0 : row.begin()->second.AsFloat();
    }
    // Credits less debits of the journal's patrimonial lines on the accounts of APrefix.
    static double CreditBalance(const std::string& APrefix, bool AWithClosing) {
        return Number("SELECT COALESCE(SUM(L.CREDITO - L.DEBITO), 0) FROM"
                      " CON_NCLIVROS_DIARIO_CTAS_SALDOP L JOIN CON_NCLIVROS_DIARIO J ON"
                      " (J.ID_NCLIVRO = L.ID_NCLIVRO AND J.EXE_ANO = L.EXE_ANO AND"
                      " J.ENT_CODIGO = L.ENT_CODIGO) WHERE J.ENT_CODIGO = 1 AND J.EXE_ANO = 2024"
                      " AND L.ECTCE_CODIGO STARTING WITH '" + APrefix + "'" +
                      (AWithClosing ? "" : " AND J.MES <> 98"));
    }
    static double First(const std::string& AText, const std::string& ACaption) {
        const std::vector<double> figures = Figures(AText, ACaption);
        EXPECT_FALSE(figures.empty()) << ACaption << "\n" << AText;
        return figures.empty() ? 0 : figures.front();
    }
};

// The balance sheet at the year's end, before and after the closing: the two sides agree in
// both, its cash is what the bank accounts moved (their opening balances belong to the opening
// journal note, which this year has not), the financial and permanent quadro adds up to the
// same assets, and equity holds the year's result either way (before the closing as the VPA
// less the VPD, after it in 2.3.7.1.1.01).
TEST_F(ScenarioYearPatrimonialStatementsTest, BalanceSheetSidesAgreeAndCashIsTheBanks) {
    const double banks =
        Number("SELECT SUM(S.SALDO) FROM CON_CONTA_CORRENTE C, TORVANE_SALDO_CONTA(2024, 1,"
               " C.COC_CODIGO, '2024-12-31') S WHERE C.COC_CODIGO IN (3, 4)") -
        20000;
    const double result = CreditBalance("23711010000", true);
    ASSERT_NE(result, 0);
    struct TCase {
        int Tipo, Encerramento;
        const char* Caption;
    };
    for (const TCase& c : {TCase{0, 0, " - NORMAL"}, TCase{2, 1, " - ENCERRAMENTO"}}) {
        SCOPED_TRACE(c.Caption);
        const TResult sheet =
            PrintOf(67, {{"mes2", 12}, {"tipo", c.Tipo}, {"relEncerramento", c.Encerramento}});
        ASSERT_EQ(sheet.Status, 2) << sheet.Message;
        EXPECT_NE(sheet.Text.find(c.Caption), std::string::npos) << sheet.Text;
        // The totals' line as the statement gives it (the print's page break may fall on it).
        const std::string call = "FROM DCASP_BAL_PATR(1, 12, 2024, ',1,', " +
                                 std::to_string(c.Tipo == 0 ? 1 : 0) + ", " +
                                 std::to_string(c.Encerramento) +
                                 ") WHERE ESPECIFICACAO_ATIVO = 'TOTAL DO ATIVO'";
        const std::vector<double> total = {
            Number("SELECT EXERCICIO_ATUAL_ATIVO " + call),
            Number("SELECT EXERCICIO_ANTERIOR_ATIVO " + call),
            Number("SELECT EXERCICIO_ATUAL_PASSIVO " + call),
            Number("SELECT EXERCICIO_ANTERIOR_PASSIVO " + call)};
        EXPECT_NE(total[0], 0);
        EXPECT_NEAR(total[0], total[2], 0.001);
        EXPECT_NEAR(total[1], total[3], 0.001);
        EXPECT_NEAR(First(sheet.Text, "Caixa e Equivalentes de Caixa"), banks, 0.001);
        EXPECT_NEAR(First(sheet.Text, "Patrimônio Líquido"), result, 0.001);
        EXPECT_NEAR(First(sheet.Text, "Resultados Acumulados"), result, 0.001);
        EXPECT_NEAR(Figures(sheet.Text, "TOTAL DO PASSIVO ")[0] + result, total[0], 0.001);
        // Lei 4.320's quadro: financial and permanent assets beside liabilities and the
        // patrimonial balance; the liabilities of liquidated commitments and both withholdings
        // (the ISS on an account the chart leaves unmarked) are financial, and so are the
        // commitments not liquidated, which class 2 does not hold.
        const std::vector<double> financial = Figures(sheet.Text, "Ativo Financeiro");
        const std::vector<double> permanent = Figures(sheet.Text, "Ativo Permanente");
        ASSERT_EQ(financial.size(), 4u);
        ASSERT_EQ(permanent.size(), 4u);
        EXPECT_NEAR(financial[0] + permanent[0], total[0], 0.001);
        EXPECT_NEAR(financial[0], kFinancialAssets, 0.001);
        EXPECT_NEAR(financial[2], kFinancialLiabilities, 0.001);
        EXPECT_NEAR(CreditBalance("2", true) - result, kObligations, 0.001);
        EXPECT_NEAR(permanent[2], 0, 0.001);
        EXPECT_NEAR(First(sheet.Text, "Saldo Patrimonial"),
                    total[0] - financial[2] - permanent[2], 0.001);
    }
}

// The financial surplus is the financial assets less the financial liabilities (the restos not
// processed and the commitments not liquidated among them), by the source of their journal
// lines: each source once, with its code in the source column, the print adding them up to the
// balance sheet's own; with or without the sources asked apart, never a line without a source.
TEST_F(ScenarioYearPatrimonialStatementsTest, FinancialSurplusIsFinancialAssetsLessLiabilities) {
    const TResult quadro = PrintOf(279, {{"mes2", 12}});
    ASSERT_EQ(quadro.Status, 2) << quadro.Message;
    const std::vector<double> source =
        Figures(quadro.Text, "1500 - Recursos não Vinculados de Impostos");
    ASSERT_EQ(source.size(), 3u) << quadro.Text;
    EXPECT_NEAR(source[0], kFinancialAssets, 0.001);
    EXPECT_NEAR(source[1], kFinancialLiabilities, 0.001);
    EXPECT_NEAR(source[2], kSurplus, 0.001);
    EXPECT_EQ(Figures(quadro.Text, "Total"), source) << quadro.Text;
    for (const char* separate : {"S", "N"}) {
        SCOPED_TRACE(separate);
        const TResult surplus = PrintOf(266, {{"mes2", 12}, {"separarfonterecursos", separate}});
        ASSERT_EQ(surplus.Status, 2) << surplus.Message;
        EXPECT_NEAR(First(surplus.Text, "\nTotal"), source[2], 0.001) << surplus.Text;
        EXPECT_EQ(Figures(surplus.Text, "1500  Recursos não Vinculados de Impostos"),
                  std::vector<double>{kSurplus})
            << surplus.Text;
        EXPECT_EQ(surplus.Text.find("Superávit/Déficit Financeiro"), std::string::npos)
            << surplus.Text;
    }
}

// The DVP: the VPA are the revenue realised, the VPD what the year's and the restos'
// liquidations consumed, and the result of the period is the change of equity the closing
// carries to 2.3.7.1.1.01; the compensation accounts print their potential assets and
// liabilities (none this year).
TEST_F(ScenarioYearPatrimonialStatementsTest, DvpResultIsTheChangeOfEquity) {
    const TResult dvp = PrintOf(70, {{"mes2", 12}, {"descricaobalanco", true}});
    ASSERT_EQ(dvp.Status, 2) << dvp.Message;
    const double realised = Number("SELECT SUM(REALIZADO) FROM TORVANE_RECEITA_REALIZADA"
                                   " WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024");
    EXPECT_NEAR(First(dvp.Text, "VARIAÇÕES PATRIMONIAIS AUMENTATIVAS"), realised, 0.001);
    EXPECT_NEAR(First(dvp.Text, "VARIAÇÕES PATRIMONIAIS DIMINUTIVAS"), -CreditBalance("3", false),
                0.001);
    EXPECT_NEAR(First(dvp.Text, "Uso de Material de Consumo"), -CreditBalance("331", false), 0.001);
    EXPECT_NEAR(First(dvp.Text, "RESULTADO PATRIMONIAL DO PERÍODO"),
                CreditBalance("23711010000", true), 0.001);
    EXPECT_NEAR(First(dvp.Text, "RESULTADO PATRIMONIAL DO PERÍODO"),
                CreditBalance("4", false) + CreditBalance("3", false), 0.001);

    const TResult compensation = PrintOf(265, {{"mes2", 12}});
    ASSERT_EQ(compensation.Status, 2) << compensation.Message;
    for (const char* caption : {"ATOS POTENCIAIS ATIVOS", "Garantias e Contragarantias Concedidas",
                                "ATOS POTENCIAIS PASSIVOS", "TOTAL"})
        EXPECT_EQ(Figures(compensation.Text, caption), (std::vector<double>{0, 0})) << caption;
}

}  // namespace scenario_year
