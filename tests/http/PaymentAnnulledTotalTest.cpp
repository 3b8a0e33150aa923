// What a payment's annulments took back is the payment's annulled total: the figures that take a
// payment net of its annulments (the withholdings statement's total paid, the stored total the
// payment's reads give) follow an annulment made through its route and its delete, and the DIRF,
// which takes each annulment in its own month, counts it once. What an annulment took back of
// each of the payment's rows is that row's: the withheld total the statement prints and the
// rows' stored annulled amounts follow it too. Over the year of ScenarioYear.hpp.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "ScenarioYear.hpp"

namespace scenario_year {

class PaymentAnnulledTotalTest : public TScenarioYearSuite {
protected:
    // The total paid the withholdings statement (108) prints for January.
    static std::string TotalPaid() {
        const TResult printed = PrintOf(108);
        EXPECT_EQ(printed.Status, 2) << printed.Message;
        std::smatch found;
        if (!std::regex_search(printed.Text, found, std::regex(R"(Total pago:\s*([\d.]+,\d\d))")))
            return "não impresso:\n" + printed.Text;
        return found[1];
    }
    // The withheld total ("Total geral" of the "Retido" column) the withholdings statement (108)
    // prints for January.
    static double TotalWithheld() {
        const TResult printed = PrintOf(108);
        EXPECT_EQ(printed.Status, 2) << printed.Message;
        const std::vector<double> figures = Figures(printed.Text, "Total geral");
        return figures.empty() ? -1 : figures.back();
    }
    // What the annulments took back of the payment's rows of kind AKind, as stored.
    static std::string RowsAnnulledOf(int AId, const char* AKind) {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT SUM(ANULADO) AS V FROM CON_PAGAMENTO_FONTE WHERE TIPO = '" +
            std::string(AKind) + "' AND ID_PAGAMENTO = " + std::to_string(AId));
        return row.empty() || row.at("V").IsNull() ? "null" : row.at("V").AsString();
    }
    // The creditor's line of the creditors with amounts to pay (200) for the year: committed,
    // liquidated, paid and to pay. The payments count whole on their days and each annulment
    // once, on its own.
    static std::vector<double> CreditorToPay() {
        const TResult printed = PrintOf(200, {{"dataFinal", "31/12/2024"}});
        EXPECT_EQ(printed.Status, 2) << printed.Message;
        const std::vector<double> figures = Figures(printed.Text, "Papelaria");
        EXPECT_EQ(figures.size(), 4u) << printed.Text;
        return figures.size() == 4u ? figures : std::vector<double>(4, -1);
    }
    // The payment's annulled total as stored.
    static std::string AnnulledOf(int AId) {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT PAG_VALOR_ANULADO AS V FROM CON_PAGAMENTO WHERE ID = " + std::to_string(AId));
        return row.empty() || row.at("V").IsNull() ? "null" : row.at("V").AsString();
    }
    // Annuls AValue of payment APayment (APagNumero of commitment AEmpenho's liquidation
    // ALiquidacao) on 27/01 from its one source row of kind AKind.
    static TJson Annul(int APayment, int AEmpenho, int APagNumero, int ALiquidacao, double AValue,
                       const TJson& ASource) {
        TJson source = ASource;
        source["anulado"] = AValue;
        return Saved("anulação do pagamento",
                     Send("POST", "pagamento/anulacao/",
                          {{"idPagamento", APayment}, {"empNEmpenho", AEmpenho},
                           {"pagNumero", APagNumero}, {"liqNumero", ALiquidacao},
                           {"dataAnulacao", "27/01/2024"}, {"mesAnulacao", 1},
                           {"pagValorAnulado", AValue}, {"panuMotivo", "Pago a maior"},
                           {"pagamentoFonteAnul", TJson::array({source})}}));
    }
};

TEST_F(PaymentAnnulledTotalTest, AnAnnulmentAndItsDeleteReachEveryNetFigure) {
    // B liquidates 1.000,00 withholding 100,00 of INSS: its withholding payment of 100,00 bears
    // the withholding, as A's of 234,57 does.
    const TJson inss = {
        {"tceCodigo", 5}, {"tceDescricao", "INSS"}, {"movValor", 100}, {"movNumDam", "DAM-3"},
        {"cocCodigo", 3}, {"fonteIduso", 1}, {"fonteRecursos", "500"}, {"desdobramentoFonte", 0},
        {"receitaFinanceiro",
         TJson::array({{{"cclOperacao", "CD"}, {"cocCodigo", 3}, {"cclValor", 100},
                        {"fonteIduso", 1}, {"fonteRecursos", 500}, {"desdobramentoFonte", 0}}})}};
    const TJson& commitment = Commitment[1];
    const TJson liquidation = Saved(
        "liquidação de B",
        Send("POST", "liquidacao",
             {{"liqNumero", 0}, {"empNEmpenho", commitment["empNEmpenho"]},
              {"idEmpenho", commitment["id"]}, {"liqData", "20/01/2024"},
              {"liqDataatesto", "20/01/2024"}, {"liqMes", 1}, {"liqDia", 20}, {"liqValor", 1000},
              {"liqHistorico", "Entrega de janeiro"}, {"empTipoEmpenho", 1},
              {"empDispLiquidado", commitment["empValor"]},
              {"liquidacaoFonte", TJson::array({Source("valor", 1000)})},
              {"receita_extra", TJson::array({inss})}}));
    ASSERT_FALSE(liquidation.empty());
    WaitJobsEnded();
    const int b = commitment["empNEmpenho"];
    const int withholding = Int("SELECT ID FROM CON_PAGAMENTO WHERE PAG_NUMERO < 0 AND"
                                " EMP_N_EMPENHO = " + std::to_string(b));
    ASSERT_GT(withholding, 0);
    EXPECT_EQ(TotalPaid(), "334,57");
    const double withheld = TotalWithheld();
    EXPECT_GE(withheld, 100);
    const std::vector<double> toPay = CreditorToPay();

    // 40,00 of B's withholding payment and 1.000,00 of A's payment are annulled.
    const TJson annulment =
        Annul(withholding, b, -1, liquidation["liqNumero"], 40,
              {{"tipo", "E"}, {"cocCodigo", 3}, {"tceCodigo", 5}, {"iduso", 1}, {"fonte", 500},
               {"desdobramento", 0}});
    ASSERT_FALSE(annulment.empty());
    ASSERT_FALSE(Annul(Payment[0]["id"], Commitment[0]["empNEmpenho"], Payment[0]["pagNumero"],
                       Payment[0]["liqNumero"], 1000,
                       {{"tipo", "F"}, {"cocCodigo", 3}, {"iduso", 1}, {"fonte", 500},
                        {"desdobramento", 0}, {"drgrpCodigo", 1}, {"drespCodigo", 500},
                        {"destrecCodigo", "0000000"}})
                     .empty());
    WaitJobsEnded();
    EXPECT_EQ(TotalPaid(), "294,57");
    EXPECT_EQ(AnnulledOf(withholding), "40");
    EXPECT_EQ(AnnulledOf(Payment[0]["id"]), "1000");
    // The withholding's row and the source row of A's payment hold what was taken back of them.
    EXPECT_NEAR(TotalWithheld(), withheld - 40, 0.001);
    EXPECT_EQ(RowsAnnulledOf(withholding, "E"), "40");
    EXPECT_EQ(RowsAnnulledOf(Payment[0]["id"], "F"), "1000");
    const std::vector<double> annulled = CreditorToPay();
    EXPECT_NEAR(annulled[1], toPay[1], 0.001);
    EXPECT_NEAR(annulled[2], toPay[2] - 1040, 0.001);
    EXPECT_NEAR(annulled[3], toPay[3] + 1040, 0.001);
    // A database from before the rows kept it: the schema, brought by the start on the embedded
    // engine and by torvane-schema on a Firebird server, fills them.
    {
        auto db = Session->Database();
        db->ExecuteSql("UPDATE CON_PAGAMENTO_FONTE SET ANULADO = NULL");
        db->ExecuteSql("DELETE FROM TORVANE_ESQUEMA");
    }
    auto& server = Session->Server();
    server.Signal(SIGTERM);
    ASSERT_EQ(server.WaitExit(std::chrono::seconds(60)), 0) << server.Console();
    if (testing_support::TServerEngine::Wanted()) {
        const TConnectionParams engine = testing_support::TServerEngine::Instance().Params(
            server.Home / "TORVANE_CONTABIL.FDB");
        const std::string tool =
            (std::filesystem::path(test_build::Executable()).parent_path() / "torvane-schema")
                .string();
        ASSERT_EQ(std::system(("'" + tool + "' '" + engine.Host + "/" +
                               std::to_string(engine.Port) + ":" + engine.Database + "' '" +
                               engine.Password + "' > /dev/null")
                                  .c_str()),
                  0);
    }
    ASSERT_TRUE(server.StartListening()) << server.Console();
    EXPECT_EQ(RowsAnnulledOf(withholding, "E"), "40");
    EXPECT_EQ(RowsAnnulledOf(Payment[0]["id"], "F"), "1000");
    EXPECT_NEAR(TotalWithheld(), withheld - 40, 0.001);
    // The DIRF: the creditor was paid 10.000,00 + 234,57 (A), 5.678,90 (C) and 100,00 (B) in
    // January, and that month's annulments took back 5.678,90, 40,00 and 1.000,00.
    const TResult dirf = PrintOf(129);
    ASSERT_EQ(dirf.Status, 2) << dirf.Message;
    EXPECT_NE(dirf.Text.find("9.294,57"), std::string::npos) << dirf.Text;

    // The delete of the annulment gives the payment its value back.
    const TAnswer deleted = Answer(Session->Client().Delete(
        kApi + "pagamento/anulacao/" + std::to_string(annulment["id"].get<int>())));
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    WaitJobsEnded();
    EXPECT_EQ(TotalPaid(), "334,57");
    EXPECT_EQ(AnnulledOf(withholding), "0");
    EXPECT_EQ(AnnulledOf(Payment[0]["id"]), "1000");
    EXPECT_NEAR(TotalWithheld(), withheld, 0.001);
    EXPECT_NEAR(CreditorToPay()[2], toPay[2] - 1000, 0.001);
    EXPECT_EQ(RowsAnnulledOf(withholding, "E"), "0");
    EXPECT_EQ(RowsAnnulledOf(Payment[0]["id"], "F"), "1000");
}

}  // namespace scenario_year
