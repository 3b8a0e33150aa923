// Over the year of ScenarioYear.hpp: RGF annex 1 (and annex 6 and the simplified statement,
// which repeat its limits) headed and measured by the power of the entity, as the entity route
// records its type (2 the câmara); and the trial balance by audit-court account (tag 213) of a
// month after January, with two journal notes entered here through their route on accounts the
// year's documents leave alone:
//   February 10: D 1.1.1.1.1.01.00 (CAIXA, nature D) 300,00 / C 2.3.7.1.1.02.00 (nature C) 300,00;
//   March 12:    D 2.3.7.1.1.02.00 500,00 / C 1.1.1.1.1.01.00 500,00;
// and the books generated up to March.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "BookNotes.hpp"
#include "ScenarioYear.hpp"

namespace scenario_year {

class ScenarioYearPowerAndTrialBalanceTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        book_notes::SaveNote(*Session, 2, 10,
                             {{"11111010000", "P", "D", 300}, {"23711020000", "P", "C", 300}},
                             "Acerto de fevereiro");
        book_notes::SaveNote(*Session, 3, 12,
                             {{"23711020000", "P", "D", 500}, {"11111010000", "P", "C", 500}},
                             "Acerto de março");
        if (!HasFailure())
            GenerateBooks({99, 0, 1, 2, 3}, false);
    }

    static bool Has(const std::string& AText, const std::string& APattern) {
        return std::regex_search(AText, std::regex(APattern));
    }
    // The print's line of the account (its code and title at the start).
    static std::string Row(const std::string& AText, const std::string& AAccount) {
        std::smatch found;
        if (!std::regex_search(AText, found, std::regex("(^|\n)[ \t]*" + AAccount + "[^\n]*")))
            return "";
        return found.str();
    }
};

// The RCL of January is the scenario's tax, 40.000,00 less the 1.000,00 restituted: 39.000,00.
// The executive's maximum is 54 % of it (21.060,00), the legislative's 6 % (2.340,00); the
// prudential limit 95 % of the maximum (51,30 %: 20.007,00; 5,70 %: 2.223,00) and the alert 90 %
// (48,60 %: 18.954,00; 5,40 %: 2.106,00).
TEST_F(ScenarioYearPowerAndTrialBalanceTest, PersonnelLimitsAndHeadingFollowTheEntitysPower) {
    struct TCase {
        int Kind;
        const char *Heading, *Maximum, *MaxShare, *Prudential, *PruShare, *Alert, *AlertShare;
    } cases[] = {
        {1, "Jan/2024 - Poder Executivo", "21.060,00", "54,00", "20.007,00", "51,30", "18.954,00",
         "48,60"},
        {2, "Jan/2024 - Poder Legislativo Câmara Legislativa", "2.340,00", "6,00", "2.223,00",
         "5,70", "2.106,00", "5,40"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        SetKind(c.Kind);
        const TResult annex = PrintOf(52, {{"mes1", 1}, {"mes2", 1}, {"tipoEntidade", 3 - c.Kind}});
        ASSERT_EQ(annex.Status, 2) << annex.Message;
        EXPECT_NE(annex.Text.find(c.Heading), std::string::npos) << annex.Text;
        EXPECT_TRUE(Has(annex.Text, R"(RECEITA CORRENTE LÍQUIDA - RCL \(IV\)\s+39\.000,00)"))
            << annex.Text;
        EXPECT_TRUE(Has(annex.Text,
                        std::string(R"(LIMITE MÁXIMO.*\s+)") + c.Maximum + R"(\s+)" + c.MaxShare))
            << annex.Text;
        EXPECT_TRUE(Has(annex.Text, std::string(R"(LIMITE PRUDENCIAL.*\s+)") + c.Prudential +
                                        R"(\s+)" + c.PruShare))
            << annex.Text;
        EXPECT_TRUE(Has(annex.Text, std::string(R"(LIMITE DE ALERTA.*\s+)") + c.Alert + R"(\s+)" +
                                        c.AlertShare))
            << annex.Text;
        // Annex 6 and the simplified statement repeat the same maximum; annex 6 of a câmara
        // shows its restos in the debt's place.
        for (int tag : {57, 58}) {
            SCOPED_TRACE(tag);
            const TResult other = PrintOf(tag, {{"mes1", 1}, {"mes2", 1}});
            ASSERT_EQ(other.Status, 2) << other.Message;
            EXPECT_TRUE(Has(other.Text, std::string(R"(LIMITE MÁXIMO.*\s+)") + c.Maximum +
                                            R"(\s+)" + c.MaxShare))
                << other.Text;
            if (tag == 57) {
                EXPECT_EQ(Has(other.Text, "DÍVIDA CONSOLIDADA"), c.Kind != 2) << other.Text;
            }
        }
    }
    SetKind(1);
}

// March's trial balance, asked by its dates with the competência of January: the period printed
// is March's and the movement March's alone (February's note in the balance before), each
// account with its title, type and level, a synthetic account with the sums under it, and each
// balance on its side whatever the account's nature: 2.3.7.1.1.02 (nature C), 300,00 credit
// before, debited 500,00, closes with a debit balance of 200,00; CAIXA (nature D), 300,00 debit
// before, credited 500,00, with a credit balance of 200,00.
TEST_F(ScenarioYearPowerAndTrialBalanceTest,
       TheTrialBalanceOfMarchPrintsMarchsMovementWithTitlesAndSides) {
    const TResult trial = PrintOf(
        213, {{"tipoBalancete", 0}, {"dataInicial", "01/03/2024"}, {"dataFinal", "31/03/2024"}});
    ASSERT_EQ(trial.Status, 2) << trial.Message;
    EXPECT_NE(trial.Text.find("31/03/2024"), std::string::npos) << trial.Text;
    EXPECT_EQ(trial.Text.find("31/01/2024"), std::string::npos) << trial.Text;
    // The account as the chart dots it; title, type, level; balance before (debit, credit),
    // debits, credits, balance after
    // (debit, credit).
    const char* const rows[][2] = {
        {R"(2\.3\.7\.1\.1\.02\.00)",
         R"(SUPERAVITS OU DEFICITS DE EXERCÍCIOS\s+Analítica\s+6\s+0,00\s+300,00\s+500,00\s+0,00\s+200,00\s+0,00)"},
        {R"(1\.1\.1\.1\.1\.01\.00)", R"(CAIXA\s+Analítica\s+6\s+300,00\s+0,00\s+0,00\s+500,00\s+0,00\s+200,00)"},
        // The synthetic account above CAIXA: nothing else under it moved in March.
        {R"(1\.1\.1\.1\.1\.00\.00)",
         R"(CAIXA E EQUIVALENTES DE CAIXA EM\s+Sintética\s+5\s+[0-9.]+,[0-9]{2}\s+0,00\s+0,00\s+500,00\s)"},
    };
    for (const auto& [account, line] : rows)
        EXPECT_TRUE(Has(Row(trial.Text, account), std::string(account) + R"(\s+)" + line))
            << account << ": " << Row(trial.Text, account) << "\n"
            << trial.Text;
    // January's own movement is not March's: the appropriations' available credit moved in
    // January only, so its March debits and credits are 0,00 and its balance carries
    // 150.000,00 - 63.000,00 + 21.245,79 = 108.245,79 (credit) before and after.
    EXPECT_TRUE(Has(Row(trial.Text, R"(6\.2\.2\.1\.1\.00\.00)"),
                    R"(0,00\s+108\.245,79\s+0,00\s+0,00\s+0,00\s+108\.245,79)"))
        << Row(trial.Text, R"(6\.2\.2\.1\.1\.00\.00)") << "\n"
        << trial.Text;
}

}  // namespace scenario_year
