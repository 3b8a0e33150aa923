// The cash-flow statement of the year of ScenarioYear.hpp after book generation, from its
// declared lines: the receipts are the revenue realised and the extra-budget receipts, the
// payments the expense and restos paid and the extra-budget payments, and the cash at the start
// with the net flows is the cash at the end, the journal's cash accounts.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ScenarioYear.hpp"

namespace scenario_year {

class ScenarioYearCashFlowsTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql("UPDATE CON_CONTA_CORRENTE SET PCASP_CODIGO = '1.1.1.1.1.19' WHERE COC_CODIGO = 3");
        db->ExecuteSql("UPDATE CON_CONTA_CORRENTE SET PCASP_CODIGO = '1.1.1.1.1.50' WHERE COC_CODIGO = 4");
        GenerateBooks({99, 0, 1});
    }
    static double Number(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? 0 : row.begin()->second.AsFloat();
    }
    // Debits less credits of the journal's patrimonial lines on the accounts of APrefix.
    static double DebitBalance(const std::string& APrefix) {
        return Number("SELECT COALESCE(SUM(L.DEBITO - L.CREDITO), 0) FROM"
                      " CON_NCLIVROS_DIARIO_CTAS_SALDOP L JOIN CON_NCLIVROS_DIARIO J ON"
                      " (J.ID_NCLIVRO = L.ID_NCLIVRO AND J.EXE_ANO = L.EXE_ANO AND"
                      " J.ENT_CODIGO = L.ENT_CODIGO) WHERE J.ENT_CODIGO = 1 AND J.EXE_ANO = 2024"
                      " AND L.ECTCE_CODIGO STARTING WITH '" + APrefix + "'");
    }
    // The statement's lines up to month AMonth, by caption: this exercise's figure and the
    // previous one's. Captions repeated (the activities' "INGRESSOS") get the activity's
    // activity's last word before them: "OPERACIONAIS INGRESSOS".
    static std::map<std::string, std::pair<double, double>> Lines(int AMonth) {
        std::map<std::string, std::pair<double, double>> lines;
        auto rows = Session->Database()->GetDataSet(
            "SELECT ESPECIFICACAO, EXERCICIO_ATUAL, EXERCICIO_ANTERIOR FROM"
            " DCASP_BAL_DFC(1, :MES, 2024, ',1,') ORDER BY LINHA",
            false);
        rows->addParameter("MES", AMonth).open();
        std::string activity;
        for (TClientDataSet& d = rows->DataSet(); !d.Eof(); d.Next()) {
            std::string caption = d.ValueByName("ESPECIFICACAO").AsString();
            if (caption.rfind("FLUXOS DE CAIXA DAS ATIVIDADES ", 0) == 0)
                activity = caption.substr(caption.rfind(' ') + 1);
            if (caption == "INGRESSOS" || caption == "DESEMBOLSOS")
                caption = activity + " " + caption;
            const auto figure = [&](const char* AColumn) {
                return d.ValueByName(AColumn).IsNull() ? 0 : d.ValueByName(AColumn).AsFloat();
            };
            lines[caption] = {figure("EXERCICIO_ATUAL"), figure("EXERCICIO_ANTERIOR")};
        }
        return lines;
    }
};

// The cash at the exercise's start with the net flows of the months is the cash at the end, the
// journal's cash accounts (what the bank accounts moved: their opening balances belong to the
// opening journal note, which this year has not); each activity is its receipts less its
// payments, and the net change their sum. Up to January and up to December alike (only January
// moves), and in the previous exercise's column (no journal: all nought).
TEST_F(ScenarioYearCashFlowsTest, CashAtStartWithNetFlowsIsCashAtEnd) {
    const double banks =
        Number("SELECT SUM(S.SALDO) FROM CON_CONTA_CORRENTE C, TORVANE_SALDO_CONTA(2024, 1,"
               " C.COC_CODIGO, '2024-12-31') S WHERE C.COC_CODIGO IN (3, 4)") -
        20000;
    ASSERT_NE(banks, 0);
    EXPECT_NEAR(DebitBalance("111"), banks, 0.001);
    for (int month : {1, 12}) {
        SCOPED_TRACE(month);
        auto lines = Lines(month);
        ASSERT_EQ(lines.size(), 31u);
        for (bool current : {true, false}) {
            SCOPED_TRACE(current ? "atual" : "anterior");
            const auto at = [&](const std::string& ACaption) {
                EXPECT_EQ(lines.count(ACaption), 1u) << ACaption;
                return current ? lines[ACaption].first : lines[ACaption].second;
            };
            double net = 0;
            for (const char* activity : {"OPERACIONAIS", "INVESTIMENTO", "FINANCIAMENTO"}) {
                const std::string name = activity;
                const double flow =
                    at(std::string("FLUXOS DE CAIXA DAS ATIVIDADES ") +
                       (name == "OPERACIONAIS" ? "" : "DE ") + name);
                EXPECT_NEAR(flow, at(name + " INGRESSOS") - at(name + " DESEMBOLSOS"), 0.001)
                    << name;
                net += flow;
            }
            EXPECT_NEAR(at("GERAÇÃO LÍQUIDA DE CAIXA E EQUIVALENTE DE CAIXA"), net, 0.001);
            EXPECT_NEAR(at("CAIXA E EQUIVALENTE DE CAIXA INICIAL") + net,
                        at("CAIXA E EQUIVALENTE DE CAIXA FINAL"), 0.001);
            EXPECT_NEAR(at("CAIXA E EQUIVALENTE DE CAIXA FINAL"), current ? banks : 0, 0.001);
        }
    }
}

// The lines are the ledgers' figures: the tax realised (less its restitution), the expense paid
// with the restos paid, the INSS withheld and paid over (extra-budget); the withholding's
// payment counts among the expense paid and its receipt among the other operating receipts,
// once each, as the bank moved. Nothing invests or finances this year.
TEST_F(ScenarioYearCashFlowsTest, FlowsAreTheRevenueRealisedAndWhatWasPaid) {
    const double realised = Number("SELECT SUM(REALIZADO) FROM TORVANE_RECEITA_REALIZADA"
                                   " WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024");
    ASSERT_NEAR(realised, 39000, 0.001);
    const double restosPaid = 2222.22 + 1000, withheld = 234.57;
    auto lines = Lines(12);
    struct TCase {
        const char* Caption;
        double Figure;
    };
    for (const TCase& c : std::initializer_list<TCase>{
             {"Receitas Derivadas e Originárias", realised},
             {"Transferências Correntes Recebidas", 0},
             {"Outros Ingressos Operacionais", withheld},
             {"OPERACIONAIS INGRESSOS", realised + withheld},
             {"Pessoal e Demais Despesas",
              figures::kPaid11 + figures::kPaid12 + restosPaid},
             {"Juros e Encargos da Dívida", 0},
             {"Transferências Concedidas", 0},
             {"Outros Desembolsos Operacionais", withheld},
             {"OPERACIONAIS DESEMBOLSOS",
              figures::kPaid11 + figures::kPaid12 + restosPaid + withheld},
             {"INVESTIMENTO INGRESSOS", 0},
             {"Outros Ingressos de Investimentos", 0},
             {"INVESTIMENTO DESEMBOLSOS", 0},
             {"Outros Desembolsos de Investimentos", 0},
             {"FINANCIAMENTO INGRESSOS", 0},
             {"Integralização do Capital Social de Empresas Dependentes", 0},
             {"Transferências de Capital Recebidas", 0},
             {"Outros Ingressos de Financiamento", 0},
             {"FINANCIAMENTO DESEMBOLSOS", 0},
             {"Outros Desembolsos de Financiamento", 0},
             {"CAIXA E EQUIVALENTE DE CAIXA INICIAL", 0}}) {
        ASSERT_EQ(lines.count(c.Caption), 1u) << c.Caption;
        EXPECT_NEAR(lines[c.Caption].first, c.Figure, 0.001) << c.Caption;
    }
}

// The print (an exercise whose tag 262 is still the DCASP's) shows the statement's lines.
TEST_F(ScenarioYearCashFlowsTest, PrintShowsTheActivitiesAndTheCash) {
    const TResult dfc = Printed({{"tagRelatorio", 262}, {"titleRelatorio", "Relatório"},
                                 {"dataInicial", "01/01/2015"}, {"dataFinal", "31/12/2015"},
                                 {"entidadeSelecionada", 1}, {"exportType", "etPDF"},
                                 {"mes2", 12}},
                                2015, 12);
    ASSERT_EQ(dfc.Status, 2) << dfc.Message;
    for (const char* caption :
         {"DEMONSTRAÇÃO DOS FLUXOS DE CAIXA", "FLUXOS DE CAIXA DAS ATIVIDADES OPERACIONAIS",
          "Receitas Derivadas e Originárias", "Pessoal e Demais Despesas",
          "FLUXOS DE CAIXA DAS ATIVIDADES DE INVESTIMENTO", "Outros Desembolsos de Investimentos",
          "FLUXOS DE CAIXA DAS ATIVIDADES DE FINANCIAMENTO",
          "Integralização do Capital Social de Empresas Dependentes",
          "Transferências de Capital Recebidas", "Outros Ingressos de Financiamento",
          "Outros Desembolsos de Financiamento",
          "GERAÇÃO LÍQUIDA DE CAIXA E EQUIVALENTE DE CAIXA",
          "CAIXA E EQUIVALENTE DE CAIXA INICIAL", "CAIXA E EQUIVALENTE DE CAIXA FINAL"})
        EXPECT_NE(dfc.Text.find(caption), std::string::npos) << caption << "\n" << dfc.Text;
}

}  // namespace scenario_year
