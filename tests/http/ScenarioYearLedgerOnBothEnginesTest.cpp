// The year of ScenarioYear.hpp, every figure of its execution read where the accountant reads it:
// the appropriations' statements, the commitment and payment lists, the budget-law annexes, the
// revenue reports, the bank statement, the daily bulletin, the balances by source and the restos
// reports each print the one value the documents give (or their own definition of it, named
// beside the case).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioYear.hpp"

namespace scenario_year {

class ScenarioYearLedgerOnBothEnginesTest : public TScenarioYearSuite {
protected:
    static TJson Statement(int ACode) {
        const TAnswer answer =
            Send("GET", "despesa/extrato?desCodreduzido=" + std::to_string(ACode));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        const TJson& rows = answer.Body["data"]["conExtratoDotacaoValoress"];
        return rows.is_array() && rows.size() == 1 ? rows[0] : TJson::object();
    }
    static double Number(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull()
                   ? -1
                   : row.begin()->second.AsFloat();
    }

    struct TPrintCase {
        const char* What;
        int Tag;
        TJson Options;
        std::vector<std::string> Figures;
    };
    static void ExpectPrints(const std::vector<TPrintCase>& ACases) {
        for (const TPrintCase& c : ACases) {
            SCOPED_TRACE(std::to_string(c.Tag) + " " + c.What);
            const TResult printed = PrintOf(c.Tag, c.Options);
            ASSERT_EQ(printed.Status, 2) << printed.Message << Session->Server().Console();
            for (const std::string& figure : c.Figures)
                EXPECT_NE(printed.Text.find(figure), std::string::npos)
                    << figure << "\n" << printed.Text;
        }
    }
};

TEST_F(ScenarioYearLedgerOnBothEnginesTest, TheAppropriationsFiguresAreOneSet) {
    using namespace figures;
    const TJson s11 = Statement(11);
    EXPECT_EQ(s11["atual"], kCurrent11) << s11.dump();
    EXPECT_EQ(s11["supl"], 20000);
    EXPECT_EQ(s11["emp"], kCommitted11);
    EXPECT_EQ(s11["empAnul"], kAnnulled11);
    EXPECT_EQ(s11["liq"], kLiquidated11);
    EXPECT_EQ(s11["pago"], kPaid11);
    EXPECT_EQ(s11["aEmp"], kFree11);
    const TJson s12 = Statement(12);
    EXPECT_EQ(s12["atual"], kCurrent12) << s12.dump();
    EXPECT_EQ(s12["red"], 20000);
    EXPECT_EQ(s12["emp"], kCommitted12);
    EXPECT_EQ(s12["liq"], kLiquidated12);
    EXPECT_EQ(s12["pago"], kPaid12);
    EXPECT_EQ(s12["aEmp"], kFree12);

    // Of appropriation 11: committed 35.000,00, annulled 1.245,79, liquidated 12.000,00, paid
    // 10.234,57 (the withholding's own payment included), 23.519,64 still to pay of what is
    // committed; of both: 43.000,00 committed, 20.000,00 liquidated; the annulled payment of C
    // counts for nothing.
    const TJson only11 = {{"desp1", 11}, {"desp2", 11}};
    const TJson both = {{"desp1", 11}, {"desp2", 12}};
    TJson annex = both;
    annex["mes1"] = 1;
    TJson annexPeriod = annex;
    annexPeriod["mes2"] = 1;
    ExpectPrints({
        // Its layout has no column of annulments: to pay is committed less annulled less paid.
        {"por projeto/atividade", 50, only11,
         {"120.000,00", "35.000,00", "12.000,00", "10.234,57", "23.519,64", "86.245,79"}},
        {"por natureza", 46, only11, {"35.000,00", "1.245,79", "12.000,00", "10.234,57"}},
        {"anexo 11", 3, annex, {"150.000,00", "20.000,00", "10.234,57"}},
        {"estrutura da despesa", 96, annexPeriod, {"150.000,00", "20.000,00", "10.234,57"}},
        // Committed less annulled less paid, for each commitment (A 19.765,43, B 3.754,21,
        // C 8.000,00) and for the restos (151 paid in full; 152: 3.000,00 - 500,00 - 1.000,00);
        // in all 48.222,22 committed, 1.745,79 annulled, 21.000,00 liquidated (the processed
        // 2.222,22 and 1.000,00 of 152 with the year's 20.000,00), 13.456,79 paid.
        {"empenhos do período", 43, {{"sintetico", 1}, {"dataFinal", "31/12/2024"}},
         {"19.765,43", "3.754,21", "8.000,00", "2.222,22", "1.500,00", "48.222,22", "1.745,79",
          "23.222,22", "13.456,79", "33.019,64"}},
        // Liquidated less paid.
        {"por credor", 16, {{"sintetico", 1}, {"tEmpRelatorio", 0}, {"dataFinal", "31/12/2024"}},
         {"10.234,57", "9.765,43"}},
        {"credores a pagar", 200, both, {"20.000,00", "10.234,57", "9.765,43"}},
        {"despesa paga", 40, both, {"10.234,57"}},
        // The payments with what they withheld: 10.000,00 from the bank, 234,57 withheld.
        {"pagamentos e retenções", 380, both, {"10.000,00", "234,57"}},
        // The chronological order lists A's payment; C's, annulled in full, pays nothing.
        {"ordem cronológica", 425, both, {"10.000,00"}},
        // With the blocked column; committed before its annulments, as in "despesa/extrato".
        {"por projeto/atividade, bloqueio", 127, annexPeriod,
         {"150.000,00", "43.000,00", "20.000,00", "10.234,57", "108.245,79"}},
        // Annex 11 and the RREO's annex by function: committed less annulled.
        {"anexo 11 até o mês", 131, annexPeriod,
         {"33.754,21", "41.754,21", "20.000,00", "10.234,57", "108.245,79"}},
        {"RREO por função", 25, annexPeriod, {"41.754,21", "20.000,00", "108.245,79"}},
        // Each bank account's balance beside what its commitments took: committed less
        // annulled, liquidated, paid.
        {"empenhos por conta", 421, {{"dataFinal", "31/12/2024"}},
         {"30.543,21", "15.000,00", "41.754,21", "20.000,00", "10.234,57"}},
        {"decreto", 45,
         {{"strentidadesselecionadas", "1"}, {"ndecreto", 1}, {"decNdecreto", 1},
          {"decTipo", 1}, {"entCodigo2", 1}, {"dataFinal", "31/12/2024"}},
         {"no valor de R$ 20.000,00"}},
    });
}

TEST_F(ScenarioYearLedgerOnBothEnginesTest, RevenueRealisedIsTheEntriesLessTheRestitution) {
    EXPECT_EQ(Number("SELECT SUM(REALIZADO) FROM TORVANE_RECEITA_REALIZADA WHERE EXE_ANO = 2024"
                     " AND ENT_CODIGO = 1"),
              39000);
    ExpectPrints({
        {"anexo 10 do mês", 2, {{"mes1", 1}}, {"340.000,00", "39.000,00"}},
        {"anexo 10 do período", 418, TJson::object(), {"340.000,00", "39.000,00"}},
    });
}

TEST_F(ScenarioYearLedgerOnBothEnginesTest, TheBankIdentityHoldsInEveryReport) {
    // Account 3: 10.000,00 + 40.000,00 - 1.000,00 + 234,57 - 234,57 (the withholding received and
    // its payment) - 2.222,22 - 1.000,00 - 10.000,00 - 5.678,90 + 5.678,90 - 234,57 - 5.000,00;
    // account 4: 10.000,00 + 5.000,00.
    EXPECT_EQ(Number("SELECT SALDO FROM TORVANE_SALDO_CONTA(2024, 1, 3, '2024-01-31')"), 30543.21);
    EXPECT_EQ(Number("SELECT SALDO FROM TORVANE_SALDO_CONTA(2024, 1, 4, '2024-01-31')"), 15000);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM CON_CC_LANCAMENTOS WHERE FONTE_RECURSOS IS NULL"), 0);
    ExpectPrints({
        {"extrato", 4,
         {{"ban1", "000"}, {"ban2", "999"}, {"coc1", "000"}, {"coc2", "999"},
          {"contabilizacao", "N"}, {"separarfonterecursos", "N"}, {"mesmafolha", "1"},
          {"demonstraInvestimentoVinc", "N"}, {"fonte1", "0"}, {"fonte2", "9999"},
          {"desdobramento1", "0"}, {"desdobramento2", "9999999"}, {"tipofonte", "P"}},
         {"30.543,21", "15.000,00"}},
        {"extrato por fonte", 4,
         {{"ban1", "000"}, {"ban2", "999"}, {"coc1", "000"}, {"coc2", "999"},
          {"contabilizacao", "N"}, {"separarfonterecursos", "S"}, {"mesmafolha", "1"},
          {"demonstraInvestimentoVinc", "N"}, {"fonte1", "0"}, {"fonte2", "9999"},
          {"desdobramento1", "0"}, {"desdobramento2", "9999999"}, {"tipofonte", "P"}},
         {"30.543,21", "15.000,00", "Saldos por fonte de recursos", "45.543,21"}},
        // The bulletin of the last day: both accounts together, nothing moved that day.
        {"boletim diário", 14, {{"unificado", 0}, {"dia1", 1}, {"dia2", 31}},
         {"45.543,21"}},
        {"saldos por fonte", 374, {{"mes2", 1}}, {"45.543,21"}},
    });
}

TEST_F(ScenarioYearLedgerOnBothEnginesTest, RestosOutstandingIsInscribedLessCancelledLessPaid) {
    // Inscribed 5.222,22, cancelled 500,00, paid 3.222,22: 1.500,00 outstanding.
    ExpectPrints({
        {"restos a pagar", 18, TJson::object(), {"5.222,22", "500,00", "3.222,22", "1.500,00"}},
        {"restos por ano", 182, TJson::object(), {"5.222,22", "500,00", "3.222,22", "1.500,00"}},
        {"RREO restos", 28, {{"mes2", 1}}, {"2.222,22", "3.000,00", "500,00", "1.500,00"}},
        {"restos por fonte", 361, {{"mes2", 1}}, {"1.500,00"}},
        {"restos e disponibilidade", 389, {{"mes2", 1}}, {"1.500,00"}},
    });
}

}  // namespace scenario_year
