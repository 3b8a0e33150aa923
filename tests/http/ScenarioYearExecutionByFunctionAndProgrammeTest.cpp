// The statements that sum the appropriations' execution by function, by programme and by
// blocked balance read it from the documents of the year of ScenarioYear.hpp, as the
// execution ledger gives it: the appropriations' own balance columns are never written by a
// save, so a statement that read them printed zeros for a year full of commitments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioYear.hpp"

namespace scenario_year {

class ScenarioYearExecutionByFunctionAndProgrammeTest : public TScenarioYearSuite {
protected:
    // What the execution ledger gives for the appropriations of function 04 over the year:
    // committed, liquidated and paid.
    static std::vector<double> LedgerOfFunction04() {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT SUM(X.EMP_ACUM) AS E, SUM(X.LIQ_ACUM) AS L, SUM(X.PAGO_ACUM) AS P,"
            " SUM(X.ORC) AS O FROM TORVANE_EXECUCAO_DOTACAO(2024, 1, 12, ',1,') X"
            " WHERE X.DES_FUNCAO = '04'");
        return {row.at("E").AsFloat(), row.at("L").AsFloat(), row.at("P").AsFloat(),
                row.at("O").AsFloat()};
    }
};

// SISTN's expense by function and subfunction (227): the function's line and its subfunction's
// line from the national classification carry the year's committed, liquidated and paid, with
// the processed and not processed balances; a function of the classification without expense
// prints its pairs at zero.
TEST_F(ScenarioYearExecutionByFunctionAndProgrammeTest, SistnByFunctionPrintsTheYearsExecution) {
    const std::vector<double> ledger = LedgerOfFunction04();
    ASSERT_GT(ledger[0], 0);
    ASSERT_GT(ledger[2], 0);
    const TResult printed = PrintOf(227, {{"mes1", 1}, {"mes2", 12}});
    ASSERT_EQ(printed.Status, 2) << printed.Message;
    const std::vector<double> expected = {ledger[0], ledger[1], ledger[2], ledger[1] - ledger[2],
                                          ledger[0] - ledger[1]};
    EXPECT_EQ(Figures(printed.Text, "04  000  Administração"), expected) << printed.Text;
    EXPECT_EQ(Figures(printed.Text, "04  122  Administração  Administração Geral"), expected)
        << printed.Text;
    EXPECT_EQ(Figures(printed.Text, "10  301  Saúde  Atenção Básica"),
              std::vector<double>(5, 0.0))
        << printed.Text;
}

// The programme statements, SISTN's (231) and the budget's (240), sum the programme's
// appropriations: its fixed amount and what the year committed, liquidated and paid.
TEST_F(ScenarioYearExecutionByFunctionAndProgrammeTest, ProgrammeStatementsPrintTheYearsExecution) {
    const TAnswer saved = TAnswer(Answer(Session->Client().Post(
        "/api/v2/torvane/contabil/tbo_programa",
        TJson{{"proPrograma", "0001"}, {"proDescricao", "Gestão Administrativa"}, {"exeAno", 2024},
              {"entCodigo", 1}, {"progDatai", "01/01/2024"}}.dump(),
        "application/json")));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::vector<double> ledger = LedgerOfFunction04();  // programme 0001 is all of it
    const TResult sistn = PrintOf(231, {{"mes1", 1}, {"mes2", 12}});
    ASSERT_EQ(sistn.Status, 2) << sistn.Message;
    EXPECT_EQ(Figures(sistn.Text, "0001  Gestão Administrativa"),
              (std::vector<double>{ledger[3], ledger[0], ledger[1], ledger[2],
                                   ledger[1] - ledger[2], ledger[0] - ledger[1]}))
        << sistn.Text;
    const TResult budget = PrintOf(240);
    ASSERT_EQ(budget.Status, 2) << budget.Message;
    EXPECT_EQ(Figures(budget.Text, "0001 - Gestão Administrativa"),
              (std::vector<double>{ledger[3], ledger[0], ledger[1], ledger[2]}))
        << budget.Text;
}

// The list of blocked appropriations (98) takes an appropriation whose blocks saved through the
// route hold a balance, with that balance, and leaves out one whose block was released whole.
TEST_F(ScenarioYearExecutionByFunctionAndProgrammeTest, BlockedListReadsTheBlocksSaved) {
    const auto block = [](int ACodigo, const char* AKind, double AValue) {
        TJson body = {{"exeAno", 2024},          {"entCodigo", 1},     {"sblBloquiado", AKind},
                      {"sblData", "20/01/2024"}, {"sblValor", AValue}, {"sblHistorico", "Reserva"},
                      {"desCodigo", ACodigo},    {"desdobramento", 0}, {"desSubelemento", "01"}};
        return body;
    };
    Saved("bloqueio da 11", Send("POST", "bloqueiodotacao/", block(11, "B", 1500)));
    const TJson other = Saved("bloqueio da 12", Send("POST", "bloqueiodotacao/", block(12, "B", 700)));
    TJson release = block(12, "L", 700);
    release["sblCoddesbloq"] = other.value("sblCodigo", 0);
    Saved("liberação da 12", Send("POST", "bloqueiodotacao/", release));
    const TResult printed = PrintOf(98, {{"desp1", 1}, {"desp2", 99}});
    ASSERT_EQ(printed.Status, 2) << printed.Message;
    EXPECT_NE(printed.Text.find("1.500,00"), std::string::npos) << printed.Text;
    EXPECT_EQ(printed.Text.find("Dotação 12"), std::string::npos) << printed.Text;
}

}  // namespace scenario_year
