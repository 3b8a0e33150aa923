// The realisable assets (tag 118, and the assets of annex 17, tag 72) of the scenario year
// (ScenarioYear.hpp) with tax credits carried into the exercise and partly received in January,
// both booked by journal notes, after book generation: the credits' line opens with the balance
// carried in, the receipt is its write-off, and the balance at the month's end is the journal's
// and the balance sheet's.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "BookNotes.hpp"
#include "ScenarioYear.hpp"

namespace scenario_year {

class RealisableAssetsOfTheYearTest : public TScenarioYearSuite {
protected:
    static constexpr double kCarriedIn = 5000, kReceived = 1200;

    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        ASSERT_NE(book_notes::SaveNote(*Session, 1, 2,
                                       {{"11211019900", "P", "D", kCarriedIn},
                                        {"23711020000", "P", "C", kCarriedIn}},
                                       "Créditos tributários de exercícios anteriores", 1),
                  0);
        ASSERT_NE(book_notes::SaveNote(*Session, 1, 28,
                                       {{"11111190000", "P", "D", kReceived},
                                        {"11211019900", "P", "C", kReceived}},
                                       "Recebimento de créditos tributários"),
                  0);
        WaitJobsEnded();
        TJson months = TJson::array();
        for (int month : {99, 0, 1}) months.push_back({{"mes", month}});
        const TAnswer started = Send(
            "POST", "contabilizar/?entidade=1&exercicio=2024&idusuario=1&imprimerelatorio=n",
            {{"entidade", 1}, {"exercicio", 2024}, {"mesSelecionado", 1}, {"ultimoMes", 1},
             {"Geracao", 0}, {"usuario", "ana"}, {"encerrarCompetencia", true},
             {"meses", months}});
        ASSERT_EQ(started.Status, 200) << started.Body.dump();
        const TJson protocol = WaitProtocol(started.Body["data"].value("id", ""));
        ASSERT_EQ(protocol.value("status", -1), 2) << protocol.dump();
    }

    static double Number(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? 0 : row.begin()->second.AsFloat();
    }
};

// The credits carried in are the opening balance, the receipt the write-off; the balance at the
// end is the journal's 1.1.2 and the balance sheet's, and annex 17 prints the same assets.
TEST_F(RealisableAssetsOfTheYearTest, CreditsOpenWithWhatWasCarriedInAndReceiptsWriteThemOff) {
    const double balance = kCarriedIn - kReceived;
    EXPECT_NEAR(Number("SELECT SUM(S.DEBITO - S.CREDITO) FROM CON_NCLIVROS_DIARIO_SALDO S WHERE"
                       " S.EXE_ANO = 2024 AND S.ENT_CODIGO = 1 AND"
                       " REPLACE(S.ECTE_CODIGO, '.', '') STARTING WITH '112'"),
                balance, 0.001);
    struct TCase {
        int Tag;
        TJson Options;
        std::vector<double> Credits;  // saldo anterior, inscrição, (restabelecimento), baixa,
                                      // cancelamento, saldo
    };
    for (const TCase& c :
         {TCase{118, {{"mes2", 1}, {"sintetico", 0}}, {kCarriedIn, 0, kReceived, 0, balance}},
          TCase{72, {{"mes2", 1}}, {kCarriedIn, 0, 0, kReceived, 0, balance}}}) {
        SCOPED_TRACE(c.Tag);
        const TResult printed = PrintOf(c.Tag, c.Options);
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        const std::vector<double> got = Figures(printed.Text, "Créditos a Curto Prazo");
        ASSERT_EQ(got.size(), c.Credits.size()) << printed.Text;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.Credits[i], 0.001) << "figure " << i << "\n" << printed.Text;
        const std::vector<double> other = Figures(printed.Text, "Demais Créditos e Valores");
        ASSERT_FALSE(other.empty()) << printed.Text;
        EXPECT_NEAR(other.back(), 0, 0.001);
        EXPECT_NE(printed.Text.find("Ativo Realizável a Longo Prazo"), std::string::npos)
            << printed.Text;
    }
    const TResult sheet = PrintOf(67, {{"mes2", 1}});
    ASSERT_EQ(sheet.Status, 2) << sheet.Message;
    const std::vector<double> sheetCredits = Figures(sheet.Text, "Créditos a Curto Prazo");
    ASSERT_FALSE(sheetCredits.empty()) << sheet.Text;
    EXPECT_NEAR(sheetCredits.front(), balance, 0.001) << sheet.Text;
}

}  // namespace scenario_year
