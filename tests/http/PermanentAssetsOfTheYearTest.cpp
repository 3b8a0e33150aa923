// The statements of permanent assets (tags 79 and 194) of the scenario year (ScenarioYear.hpp)
// with an equipment purchase (appropriation 4.4.90.52, committed and liquidated in January),
// after book generation: the liquidation's debit to the movable goods is the acquisition, the
// balance is the journal's and the balance sheet prints the same fixed assets.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "ScenarioYear.hpp"

namespace scenario_year {

class PermanentAssetsOfTheYearTest : public TScenarioYearSuite {
protected:
    static constexpr double kEquipment = 15000;

    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        Saved("dotação 21",
              Send("PUT", "despesa/",
                   {{"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", 21},
                    {"desOrgao", "02"}, {"desUnidade", "01"}, {"desFuncao", "04"},
                    {"desSubfuncao", "122"}, {"desPrograma", "0001"}, {"desProjat", "2001"},
                    {"desC1", "4"}, {"desC2", "4"}, {"desC3", "90"}, {"desC4", "52"},
                    {"desC5", "00"}, {"desC6", "00"}, {"desCaracterizacao", "Equipamentos"},
                    {"fonteIduso", 1}, {"fonteRecursos", "500"}, {"desdobramentoFonte", 0},
                    {"drgrpCodigo", 1}, {"drespCodigo", 500}, {"destrecCodigo", "0000"},
                    {"desValorFixa", 60000}, {"reoEstmesTotal", 60000}, {"reoEstmes1", 60000},
                    {"idOrgao", 10}}));
        const TJson commitment =
            Saved("empenho do equipamento",
                  Send("POST", "empenho/",
                       {{"empData", "15/01/2024"}, {"desCodreduzido", 21},
                        {"desSubelemento", "01"}, {"creCodigo", 10}, {"tdespCodigo", 1},
                        {"empHistorico", "Compra de computadores"}, {"empValor", kEquipment},
                        {"empRef", 5}, {"empSupFundos", 0},
                        {"empenhoFonte", TJson::array({Source("valor", kEquipment)})},
                        {"empenhoContaFonteArray", TJson::array({{{"cocCodigo", 3}}})}}));
        Saved("liquidação do equipamento",
              Send("POST", "liquidacao",
                   {{"liqNumero", 0}, {"empNEmpenho", commitment["empNEmpenho"]},
                    {"idEmpenho", commitment["id"]}, {"liqData", "20/01/2024"},
                    {"liqDataatesto", "20/01/2024"}, {"liqMes", 1}, {"liqDia", 20},
                    {"liqValor", kEquipment}, {"liqHistorico", "Entrega dos computadores"},
                    {"empTipoEmpenho", 1}, {"empDispLiquidado", kEquipment},
                    {"liquidacaoFonte", TJson::array({Source("valor", kEquipment)})}}));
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

// Both models print the movable goods with the liquidation as the acquisition and the journal's
// balance of 1.2.3.1 at the end, which the balance sheet's fixed assets print too; the stock's
// group only when the statement is asked with it.
TEST_F(PermanentAssetsOfTheYearTest, TheLiquidatedEquipmentIsAnAcquisitionOfMovableGoods) {
    // The journal: the liquidation debits the movable goods, nothing else touches them.
    EXPECT_NEAR(Number("SELECT SUM(S.DEBITO) FROM CON_NCLIVROS_DIARIO_SALDO S WHERE"
                       " S.EXE_ANO = 2024 AND S.ENT_CODIGO = 1 AND"
                       " REPLACE(S.ECTE_CODIGO, '.', '') STARTING WITH '1231'"),
                kEquipment, 0.001);
    EXPECT_NEAR(Number("SELECT COALESCE(SUM(S.CREDITO), 0) FROM CON_NCLIVROS_DIARIO_SALDO S"
                       " WHERE S.EXE_ANO = 2024 AND S.ENT_CODIGO = 1 AND"
                       " REPLACE(S.ECTE_CODIGO, '.', '') STARTING WITH '123'"),
                0, 0.001);
    struct TCase {
        int Tag;
        bool Almoxarifado;
        std::vector<double> Movable;  // saldo anterior, aquisições, alienações, baixas, saldo
    };
    for (const TCase& c : {TCase{79, false, {0, kEquipment, 0, 0, kEquipment}},
                           TCase{79, true, {0, kEquipment, 0, 0, kEquipment}},
                           TCase{194, false, {0, kEquipment, 0, 0, kEquipment}}}) {
        SCOPED_TRACE(c.Tag);
        const TResult printed =
            PrintOf(c.Tag, {{"mes2", 1}, {"descricaobalanco", c.Almoxarifado}});
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        const std::string& text = printed.Text;
        const std::vector<double> movable = Figures(text, "Bens Móveis");
        ASSERT_EQ(movable.size(), c.Movable.size()) << text;
        for (size_t i = 0; i < movable.size(); ++i)
            EXPECT_NEAR(movable[i], c.Movable[i], 0.001) << "figure " << i << "\n" << text;
        EXPECT_NE(text.find("IMOBILIZADO"), std::string::npos) << text;
        EXPECT_NE(text.find("INTANGÍVEL"), std::string::npos) << text;
        EXPECT_EQ(text.find("Estoques") != std::string::npos, c.Almoxarifado) << text;
        // The total adds every line once: only the equipment moved.
        const std::vector<double> total = Figures(text, "Total");
        ASSERT_EQ(total.size(), c.Movable.size()) << text;
        EXPECT_NEAR(total.back(), kEquipment, 0.001) << text;
    }
    const TResult sheet = PrintOf(67, {{"mes2", 1}});
    ASSERT_EQ(sheet.Status, 2) << sheet.Message;
    const std::vector<double> fixed = Figures(sheet.Text, "Imobilizado");
    ASSERT_FALSE(fixed.empty()) << sheet.Text;
    EXPECT_NEAR(fixed.front(), kEquipment, 0.001) << sheet.Text;
}

}  // namespace scenario_year
