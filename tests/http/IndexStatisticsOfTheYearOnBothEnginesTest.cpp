// The index statistics of the tables the year of ScenarioYear.hpp filled, entered through the
// API into a fresh install (whose indexes were all made on empty tables): a book generation
// leaves them computed, and a start computes those of a table that got rows without them.
#include <gtest/gtest.h>

#include <signal.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ScenarioYear.hpp"

namespace scenario_year {

class IndexStatisticsOfTheYearOnBothEnginesTest : public TScenarioYearSuite {
protected:
    static double Selectivity(const std::string& AIndex) {
        auto rows = Session->Database()->GetDataSet(
            "SELECT COALESCE(RDB$STATISTICS, 0) AS S FROM RDB$INDICES WHERE RDB$INDEX_NAME = :N",
            false);
        rows->addParameter("N", AIndex);
        auto& data = rows->open().DataSet();
        return data.IsEmpty() ? -1 : data.ValueByName("S").AsFloat();
    }
};

TEST_F(IndexStatisticsOfTheYearOnBothEnginesTest, ABookGenerationComputesThemAndAStartFillsThoseStillMissing) {
    // B's liquidation with its invoice.
    const TJson& commitment = Commitment[1];
    ASSERT_FALSE(
        Saved("liquidação com nota fiscal",
              Send("POST", "liquidacao",
                   {{"liqNumero", 0}, {"empNEmpenho", commitment["empNEmpenho"]},
                    {"idEmpenho", commitment["id"]}, {"liqData", "20/01/2024"},
                    {"liqDataatesto", "20/01/2024"}, {"liqMes", 1}, {"liqDia", 20},
                    {"liqValor", 100}, {"liqHistorico", "Entrega com nota"},
                    {"empTipoEmpenho", 1}, {"empDispLiquidado", commitment["empValor"]},
                    {"notaFiscal", TJson::array({{{"notNumero", "1"}, {"notSerie", "A"},
                                                  {"notObjeto", "Papel"},
                                                  {"notData", "20/01/2024"},
                                                  {"notValorNota", 100},
                                                  {"notValorLiquido", 100},
                                                  {"notValorDesconto", 0}, {"creCodigo", 10}}})},
                    {"liquidacaoFonte", TJson::array({Source("valor", 100)})}}))
            .empty());
    WaitJobsEnded();
    GenerateBooks({1});
    // The indexes the appropriation's statement and the execution prints go through, the
    // journal's and the balances', and those the saves read a document's rows by: its invoices,
    // its bank rows, the restos' sources, the kept committed and bank balances.
    for (const char* index :
         {"UQ_CON_EMPENHO_ID", "IX_CON_EMPENHO_DOTACAO", "IDX_CON_EMP_ANULACAO_EMPENHO",
          "IX_CON_LIQUIDACAO_EMPENHO", "IX_CON_PAGAMENTO_ID_EMPENHO", "IX_CON_PAGAMENTO_LIQ",
          "IX_CON_NCLIVROS_DIARIO_CTAS_P", "IX_CON_NCLIVROS_DIARIO_SALDO", "IX_CON_NOTA_FISCAL_LIQ",
          "IDX_CON_CC_LANCAMENTOS_LVR", "IDX_CON_EMP_RESTOS_FONTE_EMP",
          "IX_TORVANE_DOTACAO_EMP_MOV", "IX_TORVANE_SALDO_BANCO_MOV"})
        EXPECT_GT(Selectivity(index), 0) << index;

    // Rows that arrive while no server runs (a restored copy, a load by another tool).
    auto& server = Session->Server();
    server.Signal(SIGTERM);
    ASSERT_EQ(server.WaitExit(std::chrono::seconds(60)), 0) << server.Console();
    auto db = Session->Database();
    for (int entity : {1, 2, 3})
        db->ExecuteSql("INSERT INTO CON_HISTORICOSALDO_INICIAL (EXE_ANO, ENT_CODIGO, DESCRICAO)"
                       " VALUES (2024, ?, 'Carga')",
                       {entity});
    ASSERT_EQ(Selectivity("IDX_CON_HISTSALDO_INI_EXE_ENT"), 0);
    ASSERT_TRUE(server.StartListening()) << server.Console();
    EXPECT_NEAR(Selectivity("IDX_CON_HISTSALDO_INI_EXE_ENT"), 1.0 / 3, 1e-6);
}

}  // namespace scenario_year
