// The statement of the active debt (tag 78, synthetic and analytic, and the analytic one tag 118
// prints) of the scenario year (ScenarioYear.hpp) with two inscriptions of its tax entered through
// their route, one carried in from 2023 and one of January 2024, and a January revenue entry that
// collects part of the first: the balance carried in, the inscription, the collection as the
// write-off and the balance, per inscription and for the revenue item.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "ScenarioYear.hpp"

namespace scenario_year {

class ActiveDebtOfTheYearTest : public TScenarioYearSuite {
protected:
    static constexpr double kCarriedIn = 4000, kInscribed = 2500, kCollected = 1500;

    inline static int Revenue = 0;  // the forecast's ID

    static TJson Inscription(int AYear, const char* AProcess, int ADebtor, double AValue,
                             double ACarriedIn) {
        return Saved(std::string("inscrição ") + AProcess,
                     Send("POST", "dativainscricao/",
                          {{"exeAno", 2024}, {"entCodigo", 1}, {"anoInscricao", AYear},
                           {"anoReferencia", AYear}, {"idReceita", Revenue},
                           {"reoCodreduzido", RevenueItem}, {"creCodigo", ADebtor},
                           {"datTipo", 1}, {"datTipoInscricao", "Tributária"}, {"datValor", AValue},
                           {"datSaldoInicial", ACarriedIn}, {"mes", 1},
                           {"datNrprocesso", AProcess}, {"datDescricao", "ISS em atraso"}}));
    }

    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        Revenue = Int("SELECT ID FROM TBO_RECEITA WHERE EXE_ANO = 2024 AND REO_CODREDUZIDO = " +
                        std::to_string(RevenueItem));
        const TJson carried = Inscription(2023, "PROC-1", 10, kCarriedIn, kCarriedIn);
        Inscription(2024, "PROC-2", 20, kInscribed, 0);
        Saved("recebimento da dívida ativa",
              Send("POST", "lancreceita/",
                   {{"recNlanc", 0}, {"idReceita", Revenue}, {"reoCodigo", RevenueItem},
                    {"recData", "29/01/2024"}, {"mesMes", 1}, {"recDia", 29},
                    {"recValor", kCollected}, {"recHistorico", "Recebimento de dívida ativa"},
                    {"recTipo", "N"}, {"receitaDivida", "S"},
                    {"datCodigo", carried.value("datCodigo", 0)}, {"anoReferencia", 2023},
                    {"idDatCodigo", carried.value("id", 0)},
                    {"receitaFinanceiro", TJson::array({Bank(3, kCollected)})}}));
        WaitJobsEnded();
    }

    static void Expect(const std::string& AText, const std::string& ACaption,
                       const std::vector<double>& AFigures) {
        SCOPED_TRACE(ACaption);
        const std::vector<double> got = Figures(AText, ACaption);
        ASSERT_EQ(got.size(), AFigures.size()) << AText;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], AFigures[i], 0.001) << "figure " << i << "\n" << AText;
    }
};

// Saldo anterior, inscrição, baixa, cancelamento, saldo: each inscription on its own line in the
// analytic statements, the revenue item's sum in the synthetic one; the collection is the
// revenue entry that names the inscription.
TEST_F(ActiveDebtOfTheYearTest, InscriptionsAndTheirCollectionMakeTheBalance) {
    // The entry that collects the debt names its inscription.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM CON_LANC_RECEITA L JOIN CON_DATIVA_INSCRICAO D ON"
                  " (D.ID = L.ID_DATCODIGO) WHERE D.DAT_NRPROCESSO = 'PROC-1' AND"
                  " L.REC_VALOR = 1500"),
              1);
    const std::vector<double> first = {kCarriedIn, 0, kCollected, 0, kCarriedIn - kCollected};
    const std::vector<double> second = {0, kInscribed, 0, 0, kInscribed};
    const std::vector<double> total = {kCarriedIn, kInscribed, kCollected, 0,
                                       kCarriedIn + kInscribed - kCollected};
    const TResult analytic = PrintOf(78, {{"mes2", 1}, {"sintetico", 1}});
    ASSERT_EQ(analytic.Status, 2) << analytic.Message;
    Expect(analytic.Text, "PROC-1        Papelaria", first);
    Expect(analytic.Text, "PROC-2        Instituto de Previdência", second);
    Expect(analytic.Text, "Total", total);
    // The realisable assets print the same inscriptions, without their number and debtor.
    const TResult realisable = PrintOf(118, {{"mes2", 1}, {"sintetico", 1}});
    ASSERT_EQ(realisable.Status, 2) << realisable.Message;
    Expect(realisable.Text, "Imposto sobre serviços", first);
    Expect(realisable.Text, "Total", total);
    const TResult synthetic = PrintOf(78, {{"mes2", 1}, {"sintetico", 0}});
    ASSERT_EQ(synthetic.Status, 2) << synthetic.Message;
    Expect(synthetic.Text, "Imposto sobre serviços", total);
    Expect(synthetic.Text, "Total", total);
}

}  // namespace scenario_year
