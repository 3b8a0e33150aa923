// The RREO of the year of ScenarioYear.hpp, printed for its first and its last bimester: each
// annex's lines, its totals beside the same figures in the Balanço Orçamentário and the
// budget-law annexes, and the bimester its heading names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "ScenarioYear.hpp"

namespace scenario_year {

class RreoSummaryAnnexesTest : public TScenarioYearSuite {
protected:
    // Beside the year's administration, an appropriation of education (12.361, 3.3.90.30,
    // 40.000,00) with a commitment D of 10.000,00 and one of urban investment (15.451,
    // 4.4.90.52, 25.000,00) with a commitment E of 6.000,00, both on 15/01 and not liquidated.
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        Appropriation(13, "12", "361", "3", "30", 40000);
        Appropriation(14, "15", "451", "4", "52", 25000);
        Commit("D", 13, 10000);
        Commit("E", 14, 6000);
        WaitJobsEnded();
    }
    static void Appropriation(int ACode, const char* AFunction, const char* ASubfunction,
                              const char* ACategory, const char* AElement, double AValue) {
        Saved("dotação " + std::to_string(ACode),
              Send("PUT", "despesa/",
                   {{"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", ACode},
                    {"desOrgao", "02"}, {"desUnidade", "01"}, {"desFuncao", AFunction},
                    {"desSubfuncao", ASubfunction}, {"desPrograma", "0001"},
                    {"desProjat", "2001"}, {"desC1", ACategory},
                    {"desC2", std::string(ACategory) == "4" ? "4" : "3"}, {"desC3", "90"},
                    {"desC4", AElement}, {"desC5", "00"}, {"desC6", "00"},
                    {"desCaracterizacao", "Dotação " + std::to_string(ACode)},
                    {"fonteIduso", 1}, {"fonteRecursos", "500"}, {"desdobramentoFonte", 0},
                    {"drgrpCodigo", 1}, {"drespCodigo", 500}, {"destrecCodigo", "0000"},
                    {"desValorFixa", AValue}, {"reoEstmesTotal", AValue},
                    {"reoEstmes1", AValue}, {"idOrgao", 10}}));
    }
    static void Commit(const char* AName, int AAppropriation, double AValue) {
        Saved(std::string("empenho ") + AName,
              Send("POST", "empenho/",
                   {{"empData", "15/01/2024"}, {"desCodreduzido", AAppropriation},
                    {"desSubelemento", "01"}, {"creCodigo", 10}, {"tdespCodigo", 1},
                    {"empHistorico", std::string("Empenho ") + AName}, {"empValor", AValue},
                    {"empRef", 5}, {"empSupFundos", 0},
                    {"empenhoFonte", TJson::array({Source("valor", AValue)})},
                    {"empenhoContaFonteArray", TJson::array({{{"cocCodigo", 3}}})}}));
    }

    // The print of the bimester that ends in month AMes2, from January.
    static TResult Bimester(int ATag, int AMes2, TJson AOptions = TJson::object()) {
        AOptions["mes1"] = 1;
        AOptions["mes2"] = AMes2;
        const TResult printed = PrintOf(ATag, AOptions);
        EXPECT_EQ(printed.Status, 2) << ATag << ": " << printed.Message
                                     << Session->Server().Console();
        return printed;
    }
};

// Annex 1 sets revenue by category and origin beside expense by category and group: 39.000,00
// realised of a forecast of 340.000,00 (the tax item, 40.000,00 less the restitution), 57.754,21
// committed (less annulments), 20.000,00 liquidated and 10.234,57 paid of 215.000,00; the
// deficit between them closes its total as it closes the Balanço Orçamentário's, and the same
// figures print in the budget law's annexes 10 and 11.
TEST_F(RreoSummaryAnnexesTest, AnnexOneClosesOnTheBudgetBalancesTotals) {
    const TResult annex = Bimester(24, 2);
    const TResult balance = Bimester(63, 2);
    ASSERT_FALSE(HasFailure());
    EXPECT_NE(annex.Text.find("JANEIRO a FEVEREIRO de 2024 - 1º bimestre"), std::string::npos)
        << annex.Text;
    using V = std::vector<double>;
    // Forecast, updated (a), in the bimester (b), % (b/a), up to it (c), % (c/a), (a-c).
    EXPECT_EQ(Figures(annex.Text, "    Impostos "), (V{340000, 340000, 39000, 11.47, 39000, 11.47, 301000}));
    EXPECT_EQ(Figures(annex.Text, "DÉFICIT (VI)"), (V{18754.21}));
    EXPECT_EQ(Figures(annex.Text, "TOTAL (VII) = (V + VI)"),
              (V{340000, 340000, 39000, 11.47, 57754.21, 16.99, 282245.79}));
    // Appropriation (d), (e); committed in and up to the bimester (f), (e-f); liquidated in and
    // up to it (h), (e-h); paid (j); restos not processed only in the last bimester.
    EXPECT_EQ(Figures(annex.Text, "  Outras Despesas Correntes"),
              (V{190000, 190000, 51754.21, 51754.21, 138245.79, 20000, 20000, 170000, 10234.57, 0}));
    EXPECT_EQ(Figures(annex.Text, "  Investimentos"),
              (V{25000, 25000, 6000, 6000, 19000, 0, 0, 25000, 0, 0}));
    EXPECT_EQ(Figures(annex.Text, "TOTAL (XIV) = (XII + XIII)"),
              (V{215000, 215000, 57754.21, 57754.21, 157245.79, 20000, 20000, 195000, 10234.57, 0}));
    // The Balanço Orçamentário: realised with the deficit; committed, liquidated, paid.
    const std::vector<double> realised = Figures(balance.Text, "TOTAL (VII) = (V + VI)");
    EXPECT_EQ(realised.size() > 2 ? realised[2] : 0, 57754.21);
    EXPECT_EQ(Figures(balance.Text, "TOTAL (XIV) = (XII + XIII)"),
              (V{215000, 215000, 57754.21, 20000, 10234.57, 157245.79}));
    // Annex 10 (revenue) and annex 11 (expense, up to the month) of the budget law.
    const TResult annex10 = PrintOf(2, {{"mes1", 1}});
    const TResult annex11 = PrintOf(131, {{"desp1", 11}, {"desp2", 14}, {"mes1", 1}, {"mes2", 1}});
    for (const char* figure : {"340.000,00", "39.000,00"})
        EXPECT_NE(annex10.Text.find(figure), std::string::npos) << figure << annex10.Text;
    for (const char* figure : {"215.000,00", "57.754,21", "20.000,00", "10.234,57"})
        EXPECT_NE(annex11.Text.find(figure), std::string::npos) << figure << annex11.Text;
    // The intra-budget tables, empty in this year.
    EXPECT_EQ(Figures(annex.Text, "RECEITAS (INTRA-ORÇAMENTÁRIAS) (II)"), (V{0, 0, 0, 0, 0, 0, 0}));
    const std::vector<std::string> calls = Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "RREO_ANEXO1_DESPESA(2024, 1, 2, ,1,, 1)"),
              calls.end());
}

// In the last bimester what was realised and committed in January lies before the bimester, and
// what was committed and not liquidated goes to restos not processed.
TEST_F(RreoSummaryAnnexesTest, AnnexOneInTheLastBimesterInscribesTheRestos) {
    const TResult annex = Bimester(24, 12);
    ASSERT_FALSE(HasFailure());
    EXPECT_NE(annex.Text.find("JANEIRO a DEZEMBRO de 2024 - 6º bimestre"), std::string::npos)
        << annex.Text;
    using V = std::vector<double>;
    EXPECT_EQ(Figures(annex.Text, "TOTAL (VII) = (V + VI)"),
              (V{340000, 340000, 0, 0, 57754.21, 16.99, 282245.79}));
    EXPECT_EQ(Figures(annex.Text, "TOTAL (XIV) = (XII + XIII)"),
              (V{215000, 215000, 0, 57754.21, 157245.79, 0, 20000, 195000, 10234.57, 37754.21}));
}

// Annex 2 gives each function the totals of its subfunctions (administration 04.122, education
// 12.361, urbanism 15.451), as the budget law's annex 8 appropriates them by function, and its
// total the share liquidated of all that was appropriated (20.000,00 of 215.000,00), not the sum
// of the lines' shares; its heading names the bimester.
TEST_F(RreoSummaryAnnexesTest, AnnexTwoFunctionsCarryTheirSubfunctions) {
    const TResult annex = Bimester(25, 2);
    const TResult byFunction = Bimester(68, 2);
    ASSERT_FALSE(HasFailure());
    EXPECT_NE(annex.Text.find("JANEIRO a FEVEREIRO - 1º bimestre"), std::string::npos) << annex.Text;
    using V = std::vector<double>;
    // Initial, updated; committed in and up to the bimester; liquidated in and up to it; % of
    // the updated; balance; restos not processed.
    EXPECT_EQ(Figures(annex.Text, "04                Administração"),
              (V{150000, 150000, 41754.21, 41754.21, 20000, 20000, 13.33, 108245.79, 0}));
    EXPECT_EQ(Figures(annex.Text, "Administração Geral"),
              (V{150000, 150000, 41754.21, 41754.21, 20000, 20000, 13.33, 108245.79, 0}));
    EXPECT_EQ(Figures(annex.Text, "12                Educação"),
              (V{40000, 40000, 10000, 10000, 0, 0, 0, 30000, 0}));
    EXPECT_EQ(Figures(annex.Text, "15                Urbanismo"),
              (V{25000, 25000, 6000, 6000, 0, 0, 0, 19000, 0}));
    EXPECT_EQ(Figures(annex.Text, "DESPESAS EXCETO INTRA-ORÇAMENTÁRIAS"),
              (V{215000, 215000, 57754.21, 57754.21, 20000, 20000, 9.3, 157245.79, 0}));
    EXPECT_EQ(Figures(annex.Text, "01                Legislativa"), (V{0, 0, 0, 0, 0, 0, 0, 0, 0}));
    for (const char* figure : {"150.000,00", "40.000,00", "25.000,00", "215.000,00"})
        EXPECT_NE(byFunction.Text.find(figure), std::string::npos) << figure << byFunction.Text;
}

// Annex 6 sets the primary revenue beside the primary expense, both without the financial
// yield, credit, debt and intra-budget natures; the primary result above the line is the
// revenue realised less what was paid of the year's expense and of the restos (39.000,00 -
// 10.234,57 - 2.222,22 - 1.000,00), and with no interest the nominal result is the same; what
// no route keeps (the LDO's targets, the methodological adjustment) prints as not kept.
TEST_F(RreoSummaryAnnexesTest, AnnexSixSetsThePrimaryAndNominalResults) {
    const TResult annex = Bimester(26, 2);
    ASSERT_FALSE(HasFailure());
    using V = std::vector<double>;
    EXPECT_EQ(Figures(annex.Text, "RECEITA PRIMÁRIA TOTAL (IX) = (III + VIII)"), (V{340000, 39000}));
    // Updated appropriation; committed, liquidated, paid up to the bimester.
    EXPECT_EQ(Figures(annex.Text, "DESPESAS PRIMÁRIAS DE CAPITAL (XVII) = (XIII - XIV - XV - XVI)"),
              (V{25000, 6000, 0, 0}));
    EXPECT_EQ(Figures(annex.Text, "DESPESA PRIMÁRIA TOTAL (XIX) = (XII + XVII + XVIII)"),
              (V{215000, 57754.21, 20000, 10234.57}));
    EXPECT_EQ(Figures(annex.Text, "(-) Restos a Pagar Processados Pagos"), (V{2222.22}));
    EXPECT_EQ(Figures(annex.Text, "(-) Restos a Pagar Não Processados Pagos"), (V{1000}));
    EXPECT_EQ(Figures(annex.Text, "RESULTADO PRIMÁRIO - Acima da Linha (XX)"), (V{25543.21}));
    EXPECT_EQ(Figures(annex.Text, "RESULTADO NOMINAL - Acima da Linha (XXV) = (XX + XXIV)"),
              (V{25543.21}));
    EXPECT_NE(annex.Text.find("Não mantido neste sistema: nenhuma rota registra as metas do Anexo"),
              std::string::npos);
    const std::vector<std::string> calls = Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "RREO_LINHAS(RREO6_PRIMARIO, 2024, 1, 2, ,1,, 0)"),
              calls.end());
}

// Annex 9 sets the credit operations beside the capital expense: none realised against the
// 6.000,00 committed of 25.000,00 of investment, so the golden rule's result is negative.
TEST_F(RreoSummaryAnnexesTest, AnnexNineSetsCreditOperationsBesideCapitalExpense) {
    const TResult annex = Bimester(27, 2);
    ASSERT_FALSE(HasFailure());
    using V = std::vector<double>;
    EXPECT_EQ(Figures(annex.Text, "RECEITAS DE OPERAÇÕES DE CRÉDITO (I)"), (V{0, 0, 0}));
    // Updated appropriation, committed, not executed.
    EXPECT_EQ(Figures(annex.Text, "DESPESAS DE CAPITAL (II)"), (V{25000, 6000, 19000}));
    EXPECT_EQ(Figures(annex.Text, " Investimentos"), (V{25000, 6000, 19000}));
    EXPECT_EQ(Figures(annex.Text, "RESULTADO PARA APURAÇÃO DA REGRA DE OURO (III) = (I - II)"),
              (V{-25000, -6000}));
}

// Annex 4 reads only the entities of the own pension regime (their budget unit of the kind
// "RPPS"): with none its lines are 0; once the entity is one, its whole year counts.
TEST_F(RreoSummaryAnnexesTest, AnnexFourReadsOnlyThePensionRegimesEntities) {
    using V = std::vector<double>;
    const TResult none = Bimester(31, 2);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(Figures(none.Text, "TOTAL DAS RECEITAS PREVIDENCIÁRIAS (III) = (I + II)"), (V{0, 0, 0}));
    EXPECT_EQ(Figures(none.Text, "RESULTADO PREVIDENCIÁRIO (VII) = (III - VI)"), (V{0, 0, 0}));
    EXPECT_NE(none.Text.find("RECEITAS PREVIDENCIÁRIAS - RPPS (PLANO FINANCEIRO)"), std::string::npos);

    auto db = Session->Database();
    db->ExecuteSql("UPDATE OR INSERT INTO TI_TIPO_UNIDADE_ORCAMENTARIA (CODIGO, DESCRICAO, ABREVIACAO)"
                   " VALUES (9, 'Regime próprio de previdência', 'RPPS') MATCHING (CODIGO)");
    db->ExecuteSql("UPDATE CON_ENTIDADE SET TIPO_UNIDADEG = 9 WHERE ENT_CODIGO = 1");
    const TResult rpps = Bimester(31, 2);
    db->ExecuteSql("UPDATE CON_ENTIDADE SET TIPO_UNIDADEG = NULL WHERE ENT_CODIGO = 1");
    ASSERT_FALSE(HasFailure());
    // Forecast, updated, realised; appropriation, updated, committed, liquidated, paid.
    EXPECT_EQ(Figures(rpps.Text, "TOTAL DAS RECEITAS PREVIDENCIÁRIAS (III) = (I + II)"),
              (V{340000, 340000, 39000}));
    EXPECT_EQ(Figures(rpps.Text, "TOTAL DAS DESPESAS PREVIDENCIÁRIAS (VI) = (IV + V)"),
              (V{215000, 215000, 57754.21, 20000, 10234.57}));
    EXPECT_EQ(Figures(rpps.Text, "RESULTADO PREVIDENCIÁRIO (VII) = (III - VI)"),
              (V{-18754.21, 19000, 28765.43}));
}

// An entity registered as the pension regime (its type 3, through the entity route) with no
// kind of budget unit counts in annex 4 as one of the kind "RPPS" does.
TEST_F(RreoSummaryAnnexesTest, AnnexFourCountsAnEntityRegisteredAsThePensionRegime) {
    const int kind = Int("SELECT ENT_TIPO_ENTIDADE FROM CON_ENTIDADE WHERE ENT_CODIGO = 1");
    SetKind(3);
    const TResult rpps = Bimester(31, 2);
    SetKind(kind);
    ASSERT_FALSE(HasFailure());
    using V = std::vector<double>;
    EXPECT_EQ(Figures(rpps.Text, "TOTAL DAS RECEITAS PREVIDENCIÁRIAS (III) = (I + II)"),
              (V{340000, 340000, 39000}));
    EXPECT_EQ(Figures(rpps.Text, "RESULTADO PREVIDENCIÁRIO (VII) = (III - VI)"),
              (V{-18754.21, 19000, 28765.43}));
}

// No route keeps public-private partnerships: annex 13 prints its lines at 0 and says so; the
// actuarial projection (tag 34) says it is the actuary's, not a figure of this system.
TEST_F(RreoSummaryAnnexesTest, WhatNoRouteKeepsPrintsAsNotKept) {
    const TResult ppp = Bimester(148, 2);
    const TResult actuarial = Bimester(34, 2);
    ASSERT_FALSE(HasFailure());
    using V = std::vector<double>;
    EXPECT_EQ(Figures(ppp.Text, "TOTAL DE ATIVOS"), (V{0, 0, 0}));
    EXPECT_EQ(Figures(ppp.Text, "TOTAL DAS DESPESAS CONSIDERADAS PARA O LIMITE (I)"), (V{0, 0}));
    EXPECT_NE(ppp.Text.find("Nenhuma rota deste sistema registra contratos de parcerias"),
              std::string::npos) << ppp.Text;
    EXPECT_NE(actuarial.Text.find("não é calculada nem mantida por este sistema"), std::string::npos)
        << actuarial.Text;
    EXPECT_NE(actuarial.Text.find("JANEIRO a FEVEREIRO de 2024 - 1º bimestre"), std::string::npos);
}

// Annex 11 prints the asset sales by kind (none this year); what their resources paid for rests
// on a source of asset sales the shipped register of sources lacks, and it says so.
TEST_F(RreoSummaryAnnexesTest, AnnexElevenPrintsTheAssetSales) {
    const TResult annex = Bimester(29, 2);
    ASSERT_FALSE(HasFailure());
    using V = std::vector<double>;
    EXPECT_EQ(Figures(annex.Text, "RECEITAS DE ALIENAÇÃO DE ATIVOS (I)"), (V{0, 0, 0}));
    EXPECT_NE(annex.Text.find("não tem fonte de alienação de bens"), std::string::npos) << annex.Text;
    EXPECT_NE(annex.Text.find("JANEIRO a FEVEREIRO de 2024 - 1º bimestre"), std::string::npos);
}

// The simplified statement (annex 14) carries the totals the other annexes print: the budget
// balance of annex 1, the primary and nominal results of annex 6, the restos (152: 3.000,00
// inscribed, 500,00 cancelled, 1.000,00 paid; 151 paid in full), the capital expense of annex 9.
TEST_F(RreoSummaryAnnexesTest, AnnexFourteenCarriesTheOtherAnnexesTotals) {
    const TResult annex = Bimester(59, 2);
    ASSERT_FALSE(HasFailure());
    using V = std::vector<double>;
    const std::vector<std::pair<const char*, double>> cases = {
        {"Previsão Inicial da Receita", 340000}, {"Receitas Realizadas", 39000},
        {"Déficit Orçamentário", 18754.21}, {"Dotação Inicial", 215000},
        {"Créditos Adicionais", 0}, {"Despesas Empenhadas", 57754.21},
        {"Despesas Liquidadas", 20000}, {"Despesas Pagas", 10234.57},
        {"Superávit Orçamentário", 0}, {"RESULTADO PRIMÁRIO - Acima da Linha (XX)", 25543.21},
        {"RESULTADO NOMINAL - Acima da Linha (XXV) = (XX + XXIV)", 25543.21},
        {"Restos a Pagar Processados - Inscrição", 2222.22},
        {"Restos a Pagar Processados - Pagamento até o Bimestre", 2222.22},
        {"Restos a Pagar Processados - Saldo a Pagar", 0},
        {"Restos a Pagar Não Processados - Inscrição", 3000},
        {"Restos a Pagar Não Processados - Cancelamento até o Bimestre", 500},
        {"Restos a Pagar Não Processados - Pagamento até o Bimestre", 1000},
        {"Total - Saldo a Pagar", 1500}, {"Operações de Crédito", 0},
        {"Despesas de Capital", 6000}, {"Receitas Previdenciárias Realizadas", 0},
        {"Receita de Alienação de Ativos", 0}};
    for (const auto& [caption, figure] : cases)
        EXPECT_EQ(Figures(annex.Text, caption), (V{figure})) << caption;
    EXPECT_NE(annex.Text.find("Apurada no Anexo 3 (Receita Corrente Líquida)"), std::string::npos);
}

// Every RREO annex prints for the bimesters' send and for the closing one (December), each
// heading naming its bimester; annex 21, whose lines no route keeps, says so.
TEST_F(RreoSummaryAnnexesTest, EveryAnnexPrintsForBothSends) {
    for (int month : {4, 12})
        for (int tag : {24, 26, 27, 29, 31, 59, 148, 398}) {
            SCOPED_TRACE(std::to_string(tag) + " " + std::to_string(month));
            const TResult annex = Bimester(tag, month);
            EXPECT_NE(annex.Text.find(month == 4 ? "- 2º bimestre" : "- 6º bimestre"),
                      std::string::npos) << annex.Text;
            if (tag == 398) {
                EXPECT_NE(annex.Text.find("demonstrativo complementar não constam do Manual"),
                          std::string::npos) << annex.Text;
            }
        }
}

}  // namespace scenario_year
