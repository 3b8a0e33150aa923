// The control checks of the books over the year of ScenarioYear.hpp after book generation: where
// the journal agrees they print no finding, and a journal note that breaks the control book, uses
// more than a source received and books a consignation no document holds makes each check
// report it. The figures are read back from the journal's lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BookNotes.hpp"
#include "ScenarioYear.hpp"

namespace scenario_year {

class ScenarioYearBookChecksTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() { SetUpYear(false); }
    static void SetUpYear(bool AWithNote) {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        if (AWithNote) {
            ASSERT_NE(book_notes::SaveNote(
                          *Session, 1, 15,
                          {{"72111000000", "C", "D", 100},
                           {"21311010100", "P", "C", 100},
                           {"82111010000", "C", "D", 50000},
                           {"82114010000", "C", "C", 50000},
                           {"11111190000", "P", "D", 50},
                           {"21881019900", "P", "C", 50, {{"idOrgao", 10}, {"orgCodigo", 1}}},
                           {"62213030000", "O", "D", 1000},
                           {"62213040000", "O", "C", 1000}},
                          "Ajuste sem documento"),
                      0);
        }
        TJson months = TJson::array();
        for (int month : {99, 0, 1}) months.push_back({{"mes", month}});
        const TAnswer started =
            Send("POST", "contabilizar/?entidade=1&exercicio=2024&idusuario=1&imprimerelatorio=n",
                 {{"entidade", 1},
                  {"exercicio", 2024},
                  {"mesSelecionado", 1},
                  {"ultimoMes", 1},
                  {"Geracao", 0},
                  {"usuario", "ana"},
                  {"encerrarCompetencia", false},
                  {"meses", months}});
        ASSERT_EQ(started.Status, 200) << started.Body.dump();
        const TJson protocol = WaitProtocol(started.Body["data"].value("id", ""));
        // The note's control lines do not balance: the journal check finds it (status 4).
        ASSERT_EQ(protocol.value("status", -1), AWithNote ? 4 : 2) << protocol.dump();
    }
    static double Number(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? 0 : row.begin()->second.AsFloat();
    }
    // Debits less credits of the journal's lines of every book on the accounts of APrefix, of
    // the lines of ASource ("0": none).
    static double Balance(const std::string& APrefix, const std::string& ASource) {
        double sum = 0;
        for (const char* table :
             {"CON_NCLIVROS_DIARIO_CTAS_SALDOC", "CON_NCLIVROS_DIARIO_CTAS_SALDOO",
              "CON_NCLIVROS_DIARIO_CTAS_SALDOP"})
            sum +=
                Number(std::string("SELECT COALESCE(SUM(L.DEBITO - L.CREDITO), 0) FROM ") + table +
                       " L JOIN CON_NCLIVROS_DIARIO J ON (J.ID_NCLIVRO = L.ID_NCLIVRO AND"
                       " J.EXE_ANO = L.EXE_ANO AND J.ENT_CODIGO = L.ENT_CODIGO) WHERE"
                       " J.ENT_CODIGO = 1 AND J.EXE_ANO = 2024 AND J.MES <> 98 AND"
                       " L.ECTCE_CODIGO STARTING WITH '" +
                       APrefix +
                       "' AND"
                       " COALESCE(NULLIF(TRIM(L.FONTERECURSOS), ''), '0') = '" +
                       ASource + "'");
        return sum;
    }
    static int Count(const std::string& AFrom) {
        return static_cast<int>(Number("SELECT COUNT(*) FROM " + AFrom));
    }
    static TResult Print(int ATag, const TJson& AOptions = TJson::object()) {
        TJson options = {{"mes2", 1}, {"tipo", 1}};
        options.update(AOptions);
        const TResult printed = PrintOf(ATag, options);
        EXPECT_EQ(printed.Status, 2) << ATag << ": " << printed.Message;
        return printed;
    }
    static bool Has(const std::string& AText, const std::string& AWhat) {
        return AText.find(AWhat) != std::string::npos;
    }
};

class ScenarioYearBookChecksWithNoteTest : public ScenarioYearBookChecksTest {
protected:
    static void SetUpTestSuite() { SetUpYear(true); }
};

// The control book of source 1.500 agrees (7.2.1 with 8.2.1, nothing used beyond what came in)
// and annex 17's restos agree with their control accounts: no check prints a finding for them.
TEST_F(ScenarioYearBookChecksTest, ChecksPrintNoFindingWhereTheJournalAgrees) {
    ASSERT_NEAR(Balance("721", "1500") + Balance("821", "1500"), 0, 0.001);
    ASSERT_NE(Balance("82114", "1500"), 0);
    for (int tag : {369, 370, 375}) {
        SCOPED_TRACE(tag);
        EXPECT_FALSE(Has(Print(tag).Text, "1500")) << tag;
    }
    EXPECT_EQ(Count("NCSP_INCONSISTENCIA_DDR(1, 2024, ',1,')"), 0);
    EXPECT_EQ(Count("NCSP_INCONSISTENCIA_72X82114(2024, 1, ',1,', 1)"), 0);
    EXPECT_EQ(Count("NCSP_INCONSISTENCIA_DDR_FONTE(2024, 1, 1, 0)"), 0);
    // Restos 151 (processed, paid) and 152 (3.000,00 less 500,00 cancelled and 1.000,00 paid).
    const TResult annex = Print(378);
    EXPECT_FALSE(Has(annex.Text, "Restos a pagar")) << annex.Text;
    EXPECT_EQ(Count("NCSP_INCONSISTENCIA_ANEXO17(2024, 1, ',1,', 2) WHERE DESCRICAO STARTING WITH "
                    "'Restos'"),
              0);
    // The detail by account gives what the annex line of restos 152 is made of.
    const TResult detail = Print(422);
    EXPECT_TRUE(Has(detail.Text, "Restos a pagar não processados de 2023")) << detail.Text;
    EXPECT_NEAR(
        Number("SELECT SUM(EXE_ATUAL) FROM SP_LRF_BG_ANEXO17_DETALHE(2024, ',1,', 1, 'webserver')"
               " WHERE GRUPO = 2"),
        1500, 0.001);
    EXPECT_NEAR(
        Number("SELECT SUM(EXE_ATUAL) FROM SP_LRF_BG_ANEXO17_DETALHE(2024, ',1,', 1, 'webserver')"
               " WHERE GRUPO = 1"),
        0, 0.001);
}

// The control map sets each source's cash beside its DDR free and committed: the figures are
// the journal's, the difference what the cash holds beyond both.
TEST_F(ScenarioYearBookChecksTest, ControlMapSetsTheCashBesideTheDdr) {
    const TResult map = Print(349);
    EXPECT_TRUE(Has(map.Text, "1500")) << map.Text;
    const std::string row = "FROM NCSP_RELACAO_MAPA(2024, 1, ',1,') WHERE FONTERECURSOS = '1500'";
    const double bank = Number("SELECT SALDO_BANCO " + row);
    EXPECT_NEAR(bank, Balance("111", "1500"), 0.001);
    EXPECT_NEAR(bank, 40000 - 1000 - 10234.57 - 3222.22, 0.001);
    EXPECT_NEAR(Number("SELECT SALDO_DDR " + row), -Balance("82111", "1500"), 0.001);
    EXPECT_NEAR(Number("SELECT SALDO_A_PAGAR " + row),
                -Balance("82112", "1500") - Balance("82113", "1500"), 0.001);
    EXPECT_NEAR(
        Number("SELECT DIFERENCA " + row),
        bank + Balance("82111", "1500") + Balance("82112", "1500") + Balance("82113", "1500"),
        0.001);
}

// The Balanço Financeiro's verification: each cash account with its movement and the total, the
// cash the statement carries to the next period.
TEST_F(ScenarioYearBookChecksTest, FinancialBalanceVerificationTotalsTheCash) {
    const TResult printed = Print(109);
    EXPECT_TRUE(Has(printed.Text, "Total das disponibilidades")) << printed.Text;
    EXPECT_TRUE(Has(printed.Text, "Movimento")) << printed.Text;
    const std::string total =
        "FROM CON_BF_VERIF(1, 1, 2024, 1, ',1,') WHERE DESCRICAO = 'Total das disponibilidades'";
    EXPECT_NEAR(Number("SELECT DEBSALDO - CREDSALDO " + total), Balance("111", "1500"), 0.001);
    EXPECT_NEAR(Number("SELECT DEBMES - CREDMES " + total), Balance("111", "1500"), 0.001);
    EXPECT_NEAR(Number("SELECT DEBANT + CREDANT " + total), 0, 0.001);
    // From February, January is the movement before the month.
    EXPECT_NEAR(Number("SELECT DEBANT - CREDANT FROM CON_BF_VERIF(1, 1, 2024, 2, ',1,')"
                       " WHERE DESCRICAO = 'Total das disponibilidades'"),
                Balance("111", "1500"), 0.001);
}

// The Mato Grosso court's budget check: every budget figure of the year's documents beside its
// budget account in the journal, which agree.
TEST_F(ScenarioYearBookChecksTest, BudgetCheckSetsTheExecutionBesideItsAccounts) {
    const TResult printed = Print(87);
    EXPECT_TRUE(Has(printed.Text, "Despesa empenhada")) << printed.Text;
    EXPECT_TRUE(Has(printed.Text, "41.754,21")) << printed.Text;
    using namespace figures;
    const struct {
        const char* Conta;
        double Valor;
    } cases[] = {{"5.2.1.1", 340000},
                 {"6.2.1.2", 39000},
                 {"6.2.1.1", 301000},
                 {"5.2.2.1.1", 150000},
                 {"5.2.2.1", kCurrent11 + kCurrent12},
                 {"6.2.2.1.1", kFree11 + kFree12},
                 {"6.2.2.1.3", kCommitted11 - kAnnulled11 + kCommitted12},
                 {"6.2.2.1.3.03", kLiquidated11 + kLiquidated12},
                 {"6.2.2.1.3.04", kPaid11 + kPaid12}};
    const std::string call =
        "FROM CON_BO_TCE_MT(1, 2024, 1, 0, ',1,') WHERE PNL_CODIGO_FORMATADO = '";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Conta);
        EXPECT_NEAR(Number("SELECT VALOR_ORCAMENTO " + call + c.Conta + "'"), c.Valor, 0.001);
        EXPECT_NEAR(Number("SELECT VALOR_CONTABIL " + call + c.Conta + "'"), c.Valor, 0.001);
        EXPECT_NEAR(Number("SELECT DIFERENCA " + call + c.Conta + "'"), 0, 0.001);
    }
}

// The note debits 7.2.1 by 100,00 against a liability, uses 50.000,00 of a source that received
// nothing, and books a consignation of 50,00 no document holds: the DDR checks report the control
// book's difference, the check of 7.2 against 8.2.1.1.4 the use, annex 17 the consignation; its
// budget lines pay what no payment paid, which the Mato Grosso court's check reports.
TEST_F(ScenarioYearBookChecksWithNoteTest, AnUnbalancedNoteIsReported) {
    ASSERT_NEAR(Balance("721", "0") + Balance("821", "0"), 100, 0.001);
    const TResult ddr = Print(369);
    EXPECT_TRUE(Has(ddr.Text, "72111000000")) << ddr.Text;
    EXPECT_FALSE(Has(ddr.Text, "1500")) << ddr.Text;
    EXPECT_NEAR(Number("SELECT SUM(VALOR) FROM NCSP_INCONSISTENCIA_DDR(1, 2024, ',1,') WHERE "
                       "FONTE_RECURSOS = '0'"),
                100, 0.001);
    EXPECT_EQ(Count("NCSP_INCONSISTENCIA_DDR(1, 2024, ',1,') WHERE FONTE_RECURSOS <> '0'"), 0);

    const std::string source =
        "FROM NCSP_INCONSISTENCIA_DDR_FONTE(2024, 1, 1, 0) WHERE FONTE = '0'";
    EXPECT_NEAR(Number("SELECT SALDO7X8 " + source), 100, 0.001);
    EXPECT_NEAR(Number("SELECT SALDO_7 " + source), 100, 0.001);
    EXPECT_NEAR(Number("SELECT SALDO_82114 " + source), 50000, 0.001);
    EXPECT_NEAR(Number("SELECT SALDO_82111 " + source), -50000, 0.001);
    EXPECT_TRUE(Has(Print(375).Text, "72111000000"));

    const TResult used = Print(370);
    EXPECT_TRUE(Has(used.Text, "82114010000")) << used.Text;
    EXPECT_NEAR(Number("SELECT SALDO8 FROM NCSP_INCONSISTENCIA_72X82114(2024, 1, ',1,', 1) WHERE "
                       "FONTERECURSOS = '0'"),
                50000, 0.001);
    EXPECT_NEAR(Number("SELECT SALDO7 FROM NCSP_INCONSISTENCIA_72X82114(2024, 1, ',1,', 1) WHERE "
                       "FONTERECURSOS = '0'"),
                100, 0.001);
    EXPECT_EQ(Count("NCSP_INCONSISTENCIA_72X82114(2024, 1, ',1,', 1)"), 1);

    // The consignation's account holds 50,00 more than its documents.
    const double journal = -Balance("21881", "0") - Balance("21881", "1500");
    EXPECT_NEAR(Number("SELECT VALOR_CONTABIL FROM NCSP_INCONSISTENCIA_ANEXO17(2024, 1, ',1,', 2) "
                       "WHERE DESCRICAO = 'INSS'"),
                journal, 0.001);
    EXPECT_NEAR(Number("SELECT VALOR_ANEXO FROM NCSP_INCONSISTENCIA_ANEXO17(2024, 1, ',1,', 2) "
                       "WHERE DESCRICAO = 'INSS'"),
                0, 0.001);  // withheld 234,57 and paid over
    EXPECT_NEAR(
        Number("SELECT VALOR_ANEXO - DIFERENCA FROM NCSP_INCONSISTENCIA_ANEXO17(2024, 1, ',1,', 2)"
               " WHERE DESCRICAO = 'INSS'"),
        journal, 0.001);
    EXPECT_TRUE(Has(Print(378).Text, "INSS"));

    // The budget check: the note pays 1.000,00 no payment holds.
    EXPECT_NEAR(Number("SELECT DIFERENCA FROM CON_BO_TCE_MT(1, 2024, 1, 0, ',1,')"
                       " WHERE PNL_CODIGO_FORMATADO = '6.2.2.1.3.04'"),
                -1000, 0.001);
    EXPECT_NEAR(Number("SELECT SUM(ABS(DIFERENCA)) FROM CON_BO_TCE_MT(1, 2024, 1, 0, ',1,')"), 1000,
                0.001);
}

}  // namespace scenario_year
