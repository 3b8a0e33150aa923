// The headings and lines of five legal prints over the year of ScenarioYear.hpp, read from their
// PDFs: the cash flows as the court's annex 19, the balance sheet's non-current assets, RREO
// annex 3 headed by the months' names, RREO annex 7 by power and organ with its intra-budget
// restos, and the trial balance with each balance on its side. Entered here besides, through
// their routes:
//   a second revenue item, forecast at 999.000.000,00, so that annex 3's widest figure shows;
//   restos 153 of 2023, not processed, 1.234,56, of the intra-budget modality 91 (3.3.91.39),
//   organ 02 as the year's other restos;
//   a journal note of 30 January: D 2.3.7.1.1.02.00 (nature C) 300,00 / C 1.1.1.1.1.01.00
//   (CAIXA, nature D) 300,00, so that each account closes the month on its other side;
// and the books generated for January.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "BookNotes.hpp"
#include "ScenarioYear.hpp"

namespace scenario_year {

class ScenarioYearLegalLayoutsTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        Saved("previsão da receita de ISS",
              Send("POST", "receita/",
                   {{"reoCateconomica", "1"}, {"reoFonte", "1"}, {"reoSubfonte", "1"},
                    {"reoRubrica", "4"}, {"reoAlinea", "5"}, {"reoSubalinea", "1"},
                    {"reoSubalinea1", "1"}, {"reoSubalinea2", "0"},
                    {"reoDescricao", "ISS - principal"}, {"reoAnal", "S"}, {"reoNivel", 7},
                    {"reoValorPrev", 999000000},
                    {"fontes", TJson::array({{{"fonteIduso", 1}, {"fonteRecursos", 500},
                                              {"desdobramentoFonte", 0}, {"percFonte", 100}}})}}));
        Saved("restos intraorçamentários",
              Send("POST", "empenhorestos/",
                   {{"empNEmpenho", 153}, {"empAno", 2023}, {"empData", "12/05/2023"},
                    {"empDia", 12}, {"mesMes", 5}, {"empTipoEmpenho", 1}, {"creCodigo", 20},
                    {"tdespCodigo", 1}, {"empHistorico", "Contribuição ao instituto"},
                    {"desOrgao", "02"}, {"desUnidade", "001"}, {"desFuncao", "04"},
                    {"desSubfuncao", "122"}, {"desPrograma", "0001"}, {"desProjat", "2001"},
                    {"desC1", "3"}, {"desC2", "3"}, {"desC3", "91"}, {"desC4", "39"},
                    {"desC5", "00"}, {"desC6", "00"}, {"desSubelemento", "01"},
                    {"desCodreduzido", 62}, {"empValor", 1234.56}, {"empDisponivel", 1234.56},
                    {"empLiquidado", 0}, {"empPago", 0}, {"empRef", 8}, {"empSupFundos", 0},
                    {"resProcessado", 0}, {"fonteIduso", 1}, {"fonteRecursos", "500"},
                    {"empenhoRestosFonte",
                     TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                                    {"valor", 1234.56}, {"processado", 0},
                                    {"drgrpCodigo", 1}}})}}));
        book_notes::SaveNote(*Session, 1, 30,
                             {{"23711020000", "P", "D", 300}, {"11111010000", "P", "C", 300}},
                             "Acerto de janeiro");
        if (!HasFailure())
            GenerateBooks({99, 0, 1}, false);
    }

    // The print's line that starts with ACaption (blanks before it allowed), "" when none.
    static std::string Line(const std::string& AText, const std::string& ACaption) {
        std::smatch found;
        const std::regex line("(^|\n)[ \t]*" + std::regex_replace(ACaption, std::regex(R"([()+.])"), R"(\$&)") +
                              "[^\n]*");
        return std::regex_search(AText, found, line) ? found.str() : "";
    }
    // The amounts of a line, in order.
    static std::vector<std::string> Amounts(const std::string& ALine) {
        std::vector<std::string> amounts;
        static const std::regex number(R"(-?\d{1,3}(\.\d{3})*,\d\d)");
        for (std::sregex_iterator it(ALine.begin(), ALine.end(), number), end; it != end; ++it)
            amounts.push_back(it->str());
        return amounts;
    }
    static size_t Count(const std::string& AText, const std::string& AWhat) {
        size_t count = 0;
        for (size_t at = AText.find(AWhat); at != std::string::npos; at = AText.find(AWhat, at + 1))
            ++count;
        return count;
    }
};

// The cash flows printed as the court's annex 19 carry the annex's number and framing and the
// statement's own title; the balance sheet's non-current assets are the standard model's four
// groups, with no deferred assets (the liabilities keep their deferred result).
TEST_F(ScenarioYearLegalLayoutsTest, TheCashFlowsAndTheBalanceSheetPrintTheModelsTitleAndLines) {
    const TResult dfc = PrintOf(289, {{"mes1", 1}, {"mes2", 1}, {"anuTipo", "1"}});
    ASSERT_EQ(dfc.Status, 2) << dfc.Message;
    EXPECT_NE(dfc.Text.find("ANEXO 19 - DEMONSTRAÇÃO DOS FLUXOS DE CAIXA - PRESTAÇÃO DE CONTAS"
                            " ANUAL (TCE-MS)"),
              std::string::npos)
        << dfc.Text;
    EXPECT_NE(dfc.Text.find("FLUXOS DE CAIXA DAS ATIVIDADES OPERACIONAIS"), std::string::npos)
        << dfc.Text;

    const TResult bp = PrintOf(258, {{"mes2", 1}});
    ASSERT_EQ(bp.Status, 2) << bp.Message;
    size_t at = bp.Text.find("Ativo Não Circulante");
    ASSERT_NE(at, std::string::npos) << bp.Text;
    for (const char* group :
         {"Ativo Realizável a Longo Prazo", "Investimentos", "Imobilizado", "Intangível",
          "TOTAL DO ATIVO"}) {
        const size_t next = bp.Text.find(group, at);
        EXPECT_NE(next, std::string::npos) << group << "\n" << bp.Text;
        at = next == std::string::npos ? at : next;
    }
    EXPECT_EQ(Count(bp.Text, "Diferido"), Count(bp.Text, "Resultado Diferido")) << bp.Text;
    EXPECT_EQ(Count(bp.Text, "Resultado Diferido"), 1u) << bp.Text;
}

// RREO annex 3 heads the twelve months ending at the period's last month by name and year, the
// earliest first, and prints the widest forecast on one line.
TEST_F(ScenarioYearLegalLayoutsTest, TheCurrentNetRevenueIsHeadedByTheMonthsNames) {
    const struct {
        int Mes2;
        std::vector<std::string> Months;
    } cases[] = {
        {1, {"FEV/2023", "MAR/2023", "ABR/2023", "MAI/2023", "JUN/2023", "JUL/2023", "AGO/2023",
             "SET/2023", "OUT/2023", "NOV/2023", "DEZ/2023", "JAN/2024"}},
        {12, {"JAN/2024", "FEV/2024", "MAR/2024", "ABR/2024", "MAI/2024", "JUN/2024", "JUL/2024",
              "AGO/2024", "SET/2024", "OUT/2024", "NOV/2024", "DEZ/2024"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Mes2);
        const TResult printed = PrintOf(30, {{"mes1", 1}, {"mes2", c.Mes2}});
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        EXPECT_EQ(printed.Text.find("MR-"), std::string::npos) << printed.Text;
        // The heads on one line, in order, before the total and the forecast.
        const std::string heads = Line(printed.Text, "Descrição");
        size_t at = 0;
        for (const std::string& month : c.Months) {
            const size_t next = heads.find(month, at);
            EXPECT_NE(next, std::string::npos) << month << "\n" << printed.Text;
            at = next == std::string::npos ? at : next;
        }
        EXPECT_LT(at, heads.find("TOTAL")) << heads;
        EXPECT_LT(heads.find("TOTAL"), heads.find("PREVISÃO")) << heads;
        // The forecast of the current revenue, 340.000,00 + 999.000.000,00, is its line's last
        // figure, whole.
        const std::vector<std::string> current = Amounts(Line(printed.Text, "RECEITAS CORRENTES"));
        ASSERT_FALSE(current.empty()) << printed.Text;
        EXPECT_EQ(current.back(), "999.340.000,00") << printed.Text;
    }
}

// RREO annex 7 lists the restos by part (all but the intra-budget ones, then those of modality
// 91), each with the executive power and its organ, and the total: processed (earlier, of 2023,
// cancelled, paid, to pay) then not processed (earlier, of 2023, cancelled, liquidated, paid,
// to pay).
TEST_F(ScenarioYearLegalLayoutsTest, TheRestosPrintByPowerAndOrganWithTheIntraBudgetOnes) {
    const TResult printed = PrintOf(28, {{"mes1", 1}, {"mes2", 1}});
    ASSERT_EQ(printed.Status, 2) << printed.Message;
    // (a) to (e) the processed restos (inscribed before, on 31/12, paid, cancelled, balance),
    // (f) to (k) the unprocessed ones (inscribed before, on 31/12, liquidated, paid, cancelled,
    // balance), (l) the total balance, (e) + (k).
    const std::vector<std::string> kept = {"0,00", "2.222,22", "2.222,22", "0,00", "0,00",
                                           "0,00", "3.000,00", "1.000,00", "1.000,00", "500,00",
                                           "1.500,00", "1.500,00"},
                                   intra = {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                                            "1.234,56", "0,00", "0,00", "0,00", "1.234,56",
                                            "1.234,56"};
    const struct {
        const char* Caption;
        std::vector<std::string> Amounts;
    } lines[] = {
        {"RESTOS A PAGAR (EXCETO INTRA-ORÇAMENTÁRIOS) (I)", kept},
        {"PODER EXECUTIVO", kept},
        {"02 - Secretaria", kept},
        {"RESTOS A PAGAR (INTRA-ORÇAMENTÁRIOS) (II)", intra},
        {"TOTAL (III) = (I + II)",
         {"0,00", "2.222,22", "2.222,22", "0,00", "0,00", "0,00", "4.234,56", "1.000,00",
          "1.000,00", "500,00", "2.734,56", "2.734,56"}},
    };
    size_t at = 0;
    for (const auto& line : lines) {
        SCOPED_TRACE(line.Caption);
        const size_t found = printed.Text.find(line.Caption, at);
        ASSERT_NE(found, std::string::npos) << printed.Text;
        at = found;
        EXPECT_EQ(Amounts(printed.Text.substr(at, printed.Text.find('\n', at) - at)),
                  line.Amounts)
            << printed.Text;
    }
    // The intra-budget part has the executive and its organ with the restos of modality 91.
    const size_t intraAt = printed.Text.find("RESTOS A PAGAR (INTRA-ORÇAMENTÁRIOS) (II)");
    const size_t organ = printed.Text.find("02 - Secretaria", intraAt);
    ASSERT_NE(organ, std::string::npos) << printed.Text;
    EXPECT_LT(printed.Text.find("PODER EXECUTIVO", intraAt), organ) << printed.Text;
    EXPECT_EQ(Amounts(printed.Text.substr(organ, printed.Text.find('\n', organ) - organ)), intra)
        << printed.Text;
    EXPECT_EQ(printed.Text.find("Prefeitura"), std::string::npos) << printed.Text;
}

// The trial balance prints each balance on its side, whatever the account's nature: CAIXA
// (nature D) credited 300,00 in January closes with 300,00 C; 2.3.7.1.1.02 (nature C), debited
// as much, with 300,00 D; a zero balance has no side; no balance carries a minus sign.
TEST_F(ScenarioYearLegalLayoutsTest, TheTrialBalancePrintsEachBalanceOnItsSide) {
    const TResult trial = PrintOf(280, {{"mes2", 1}, {"tipoBalancete", 0}});
    ASSERT_EQ(trial.Status, 2) << trial.Message;
    const struct {
        const char* Account;
        const char* Row;  // previous balance and side, debits, credits, balance and side
    } cases[] = {
        {"1.1.1.1.1.01.00", R"(0,00\s+0,00\s+300,00\s+300,00\s+C\s*$)"},
        {"2.3.7.1.1.02.00", R"(0,00\s+300,00\s+0,00\s+300,00\s+D\s*$)"},
        // The appropriations' available credit (nature C) on its own side before and after;
        // the reductions of the decree (nature D) closing on the credit side.
        {"6.2.2.1.1.00.00", R"(150\.000,00\s+C\s+63\.000,00\s+21\.245,79\s+108\.245,79\s+C\s*$)"},
        {"5.2.2.1.9.04.00", R"(0,00\s+0,00\s+20\.000,00\s+20\.000,00\s+C\s*$)"},
    };
    for (const auto& c : cases) {
        const std::string row = Line(trial.Text, c.Account);
        EXPECT_TRUE(std::regex_search(row, std::regex(c.Row))) << c.Account << ": " << row << "\n"
                                                               << trial.Text;
    }
    EXPECT_FALSE(std::regex_search(trial.Text, std::regex(R"(-\d{1,3}(\.\d{3})*,\d\d)")))
        << trial.Text;
}

}  // namespace scenario_year
