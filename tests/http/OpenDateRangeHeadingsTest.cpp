// Prints of the year of ScenarioYear.hpp whose body leaves the date range open ("dataInicial" and
// "dataFinal" absent, so the filter holds its 01/01/1900 .. 31/12/2500): their headings, captions
// and the bank statement's opening row name the exercise's first and last day, never the filter's
// open bounds; a bound the body gave is printed as it came. The documents the prints read are
// still those of the open range.
#include "ScenarioYear.hpp"

namespace open_date_range_headings_tests {

using scenario_year::TJson;

class OpenDateRangeHeadingsTest : public scenario_year::TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        // The accounting books, for the ledgers and the books' own reports.
        GenerateBooks({99, 0, 1});
    }

    // The print of ATag for exercise 2024, competência 1, with the body's options AOptions and
    // no date unless AOptions gives one; fails the test when the print failed.
    static std::string Shown(int ATag, const TJson& AOptions = TJson::object()) {
        TJson body = {{"tagRelatorio", ATag},
                      {"titleRelatorio", "Relatório"},
                      {"entidadeSelecionada", 1},
                      {"exportType", "etPDF"}};
        body.update(AOptions);
        const TResult printed = Printed(body, 2024, 1);
        EXPECT_EQ(printed.Status, 2) << ATag << " " << body.dump() << "\n" << printed.Message;
        return printed.Text;
    }

    static bool Has(const std::string& AText, const std::string& APattern) {
        return std::regex_search(AText, std::regex(APattern));
    }
};

// A year 1900 or 2500 standing alone (not inside an account code such as 52219000000).
const char* const kOpenBound = R"((^|[^0-9])(1900|2500)([^0-9]|$))";

TEST_F(OpenDateRangeHeadingsTest, OpenBoundsAreTheExercisesFirstAndLastDay) {
    struct TCase {
        int Tag;
        std::vector<std::string> Shows;  // patterns the print's text holds
        TJson Options = TJson::object();
    };
    const std::vector<TCase> cases = {
        // Bank statements: the opening row is dated the exercise's first day and still carries
        // the balance of the accounts' opening (10.000,00).
        {4, {R"(01/01/2024\s+SALDO ANTERIOR\s+0,00\s+0,00\s+10\.000,00)"}},
        {44, {R"(01/01/2024\s+SALDO ANTERIOR\s+0,00\s+0,00\s+10\.000,00)"}},
        {4, {R"(01/01/2024\s+0\s+SALDO ANTERIOR)"}, {{"contabilizacao", "S"}}},
        {6, {"Saldos em 31/12/2024"}},
        {133, {"Saldos em 31/12/2024"}},
        {38, {"Saldos em 31 de Dezembro de 2024"}},
        {119, {"Saldos em 31 de Dezembro de 2024"}},
        {22, {"Período 01/01/2024 à 31/12/2024 - Mensal",
              "EXERCÍCIO - DATA 01/01/2024 À 31/12/2024 - NORMAL"}},
        {256, {"EXERCÍCIO - DATA 01/01/2024 À 31/12/2024"}},
        {257, {"Período 01/01/2024 à 31/12/2024"}},
        {270, {"Período 01/01/2024 à 31/12/2024"}},
        {23, {"Período de 01/01/2024 a 31/12/2024"}},
        // The restos of 2023 paid in January are still read with the open range.
        {40, {"Período de 01/01/2024 a 31/12/2024", R"(19/01/2024\s+1 RESTOS\s+152)"}},
        {113, {"Período de 01/01/2024 a 31/12/2024"}},
        {150, {"Período de 01/01/2024 a 31/12/2024"}},
        {393, {"Período de 01/01/2024 a 31/12/2024"}},
        {149, {"Retenções de IRRF - Período de 01/01/2024 a 31/12/2024"}},
        {158, {"Período de 01/01/2024 a 31/12/2024"}},
        {198, {"Período de 01/01/2024 a 31/12/2024"}},
        {232, {"Período de 01/01/2024 a 31/12/2024"}},
        {263, {"Período de 01/01/2024 a 31/12/2024"}},
        {271, {"Período de 01/01/2024 a 31/12/2024"}},
        {272, {"Período de 01/01/2024 a 31/12/2024"}},
        {425, {"Período de 01/01/2024 a 31/12/2024"}},
        {184, {"Período: 01/01/2024 a 31/12/2024"}},
        {189, {"Período: 01/01/2024 a 31/12/2024"}},
        {65, {"Exercício de 2024 - até Dezembro - 31/12/2024"}},
        {68, {"Exercício de 2024 - até Dezembro - 31/12/2024"}},
        {99, {"Exercício de 2024 - de 01/01/2024 a 31/12/2024"}},
        {418, {"Exercício de 2024 - de 01/01/2024 a 31/12/2024"}},
        {273, {"Movimento até 31/12/2024"}},
        // A bound the body gave is kept; only the open one is the exercise's.
        {23, {"Período de 10/01/2024 a 31/12/2024"}, {{"dataInicial", "10/01/2024"}}},
        {40, {"Período de 01/01/2024 a 20/01/2024"}, {{"dataFinal", "20/01/2024"}}},
    };
    for (const TCase& c : cases) {
        const std::string text = Shown(c.Tag, c.Options);
        EXPECT_FALSE(Has(text, kOpenBound)) << c.Tag << " " << c.Options.dump() << "\n" << text;
        for (const std::string& shows : c.Shows)
            EXPECT_TRUE(Has(text, shows)) << c.Tag << " " << c.Options.dump() << ": " << shows
                                          << "\n" << text;
    }
}

// The bank balances of an open end are those of the date their heading names: an account
// closed after the exercise still had its balance on its last day.
TEST_F(OpenDateRangeHeadingsTest, BankBalancesOfAnOpenEndAreThoseOfTheExercisesLastDay) {
    auto db = Session->Database();
    db->ExecuteSql("UPDATE CON_CONTA_CORRENTE SET COC_DTENCERRAMENTO = '2025-02-10'"
                   " WHERE COC_CODIGO = 4");
    for (const TJson& options : {TJson::object(), TJson{{"separarfonterecursos", "S"}}}) {
        const std::string text = Shown(38, options);
        EXPECT_TRUE(Has(text, "Saldos em 31 de Dezembro de 2024")) << options.dump() << "\n" << text;
        EXPECT_TRUE(Has(text, "Aplicação")) << options.dump() << "\n" << text;
        EXPECT_TRUE(Has(text, "Movimento")) << options.dump() << "\n" << text;
    }
    db->ExecuteSql("UPDATE CON_CONTA_CORRENTE SET COC_DTENCERRAMENTO = NULL WHERE COC_CODIGO = 4");
}

TEST_F(OpenDateRangeHeadingsTest, DatesTheRequestGaveArePrintedAsTheyCame) {
    const TJson january = {{"dataInicial", "05/01/2024"}, {"dataFinal", "31/01/2024"}};
    const std::vector<std::pair<int, std::string>> cases = {
        {4, R"(05/01/2024\s+SALDO ANTERIOR\s+0,00\s+0,00\s+10\.000,00)"},
        {23, "Período de 05/01/2024 a 31/01/2024"},
        {38, "Saldos em 31 de Janeiro de 2024"},
        {22, "EXERCÍCIO - DATA 05/01/2024 À 31/01/2024"},
        {273, "Movimento até 31/01/2024"},
    };
    for (const auto& [tag, shows] : cases) {
        const std::string text = Shown(tag, january);
        EXPECT_TRUE(Has(text, shows)) << tag << ": " << shows << "\n" << text;
        EXPECT_FALSE(Has(text, "31/12/2024")) << tag << "\n" << text;
    }
}

}  // namespace open_date_range_headings_tests
