// The month balances of the budget execution that book generation keeps (CON_NCDESPESAS,
// CON_NCRECEITAS), over the year of ScenarioYear.hpp: after a run of the budget, the opening and
// January they hold what the appropriations' statements and the revenue entries give, a rerun
// writes the same rows again, and the statements that read them print the year.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioYear.hpp"

namespace scenario_year {

class ScenarioYearExecutionBalancesTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql("UPDATE CON_CONTA_CORRENTE SET PCASP_CODIGO = '1.1.1.1.1.19' WHERE COC_CODIGO = 3");
        db->ExecuteSql("UPDATE CON_CONTA_CORRENTE SET PCASP_CODIGO = '1.1.1.1.1.50' WHERE COC_CODIGO = 4");
        GenerateBooks({99, 0, 1}, false);
    }
    static double Number(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? -1 : row.begin()->second.AsFloat();
    }
    static TJson Statement(int ACode) {
        const TAnswer answer =
            Send("GET", "despesa/extrato?desCodreduzido=" + std::to_string(ACode));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        const TJson& rows = answer.Body["data"]["conExtratoDotacaoValoress"];
        return rows.is_array() && rows.size() == 1 ? rows[0] : TJson::object();
    }
    // Every stored row of both tables, in one text, to compare a rerun with.
    static std::string Rows() {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT LIST(R, ' | ') FROM (SELECT MES || ';' || CONTANATUREZA || ';' ||"
            " FONTERECURSOS || ';' || ORCADO || ';' || CRED_SUP || ';' || CRED_ESP || ';' ||"
            " CRED_REDUZIDO || ';' || REALIZADO || ';' || LIQUIDADO || ';' || PAGOS AS R"
            " FROM CON_NCDESPESAS WHERE ANO = 2024 AND ENT_CODIGO = 1"
            " UNION ALL SELECT MES || ';' || RUBRICA || ';' || ORCADO || ';' || REALIZADO"
            " FROM CON_NCRECEITAS WHERE ANO = 2024 AND ENT_CODIGO = 1 ORDER BY 1)");
        return row.empty() || row.begin()->second.IsNull() ? "" : row.begin()->second.AsString();
    }
};

// Each appropriation's rows, summed over the budget month and January, are its statement: the
// fixed value, the decree's supplementation and reduction, committed less annulled, liquidated,
// paid (with the withholding's own payment); the budget is month 99 alone, and the revenue item
// has its forecast in month 99 and 40.000,00 less the 1.000,00 restituted in January.
TEST_F(ScenarioYearExecutionBalancesTest, BalancesAreTheStatementsFigures) {
    struct TCase {
        int Code;
        const char* Nature;
    };
    for (const TCase& c : {TCase{11, "33903000"}, TCase{12, "33903900"}}) {
        SCOPED_TRACE(c.Code);
        const TJson s = Statement(c.Code);
        const std::string where = " FROM CON_NCDESPESAS WHERE ANO = 2024 AND ENT_CODIGO = 1 AND"
                                  " CONTANATUREZA = '" + std::string(c.Nature) + "'";
        EXPECT_EQ(Number("SELECT SUM(ORCADO)" + where), s["prev"].get<double>()) << s.dump();
        EXPECT_EQ(Number("SELECT SUM(ORCADO)" + where + " AND MES = 99"), s["prev"].get<double>());
        EXPECT_EQ(Number("SELECT SUM(CRED_SUP)" + where + " AND MES = 1"), s["supl"].get<double>());
        EXPECT_EQ(Number("SELECT SUM(CRED_REDUZIDO)" + where + " AND MES = 1"),
                  s["red"].get<double>());
        EXPECT_EQ(Number("SELECT SUM(ORCADO + CRED_SUP + CRED_ESP - CRED_REDUZIDO)" + where),
                  s["atual"].get<double>());
        EXPECT_EQ(Number("SELECT SUM(REALIZADO)" + where),
                  s["emp"].get<double>() - s["empAnul"].get<double>());
        EXPECT_EQ(Number("SELECT SUM(EMPENHADO)" + where),
                  s["emp"].get<double>() - s["empAnul"].get<double>());
        EXPECT_EQ(Number("SELECT SUM(LIQUIDADO)" + where), s["liq"].get<double>());
        EXPECT_EQ(Number("SELECT SUM(PAGOS)" + where), s["pago"].get<double>());
        EXPECT_EQ(Number("SELECT SUM(PAGO)" + where), s["pago"].get<double>());
        EXPECT_EQ(Number("SELECT COUNT(*)" + where + " AND FONTERECURSOS = '1500' AND"
                         " ORGAO = '02' AND UNIDADE = '01' AND FUNCAO = '04' AND SUBFUNCAO = '122'"
                         " AND PROGRAMA = '0001' AND PROJAT = '2001' AND DRGRP_CODIGO = 1"
                         " AND DRESP_CODIGO = 500"),
                  2);
    }
    // Annex 11's and "despesa/extrato"'s totals of the year.
    const std::string all = " FROM CON_NCDESPESAS WHERE ANO = 2024 AND ENT_CODIGO = 1";
    EXPECT_EQ(Number("SELECT SUM(REALIZADO)" + all), 41754.21);
    EXPECT_EQ(Number("SELECT SUM(LIQUIDADO)" + all), 20000);
    EXPECT_EQ(Number("SELECT SUM(PAGOS)" + all), 10234.57);
    EXPECT_EQ(Number("SELECT COUNT(*)" + all + " AND MES NOT IN (1, 99)"), 0);

    const std::string revenue = " FROM CON_NCRECEITAS WHERE ANO = 2024 AND ENT_CODIGO = 1";
    EXPECT_EQ(Number("SELECT SUM(ORCADO)" + revenue + " AND MES = 99"), 340000);
    EXPECT_EQ(Number("SELECT SUM(REALIZADO)" + revenue + " AND MES = 1"), 39000);
    EXPECT_EQ(Number("SELECT SUM(REALIZADO)" + revenue),
              Number("SELECT SUM(REALIZADO) FROM TORVANE_RECEITA_REALIZADA WHERE EXE_ANO = 2024"
                     " AND ENT_CODIGO = 1"));
    EXPECT_EQ(Number("SELECT COUNT(*)" + revenue + " AND RUBRICA = '111250100000'"), 2);
}

// A month's balances read the month's documents alone, not every document of its
// appropriations' year: February, which has none, reads no commitment, annulment, liquidation
// or payment of January's; January reads each of its documents and its commitment about once.
TEST_F(ScenarioYearExecutionBalancesTest, AMonthsBalancesReadThatMonthsDocumentsAlone) {
    auto db = Session->Database();
    const std::string tables =
        "'CON_EMPENHO', 'CON_EMPENHO_ANULACAO', 'CON_LIQUIDACAO', 'CON_LIQUIDACAO_ANULACAO',"
        " 'CON_PAGAMENTO', 'CON_PAGAMENTO_ANUL'";
    // The records of the document tables this attachment read.
    const auto read = [&] {
        const auto row = db->GetValueFromSql("SELECT COALESCE(SUM(R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS), 0)"
                      " FROM MON$ATTACHMENTS A JOIN MON$TABLE_STATS T ON"
                      " T.MON$STAT_ID = A.MON$STAT_ID JOIN MON$RECORD_STATS R ON"
                      " R.MON$STAT_ID = T.MON$RECORD_STAT_ID WHERE A.MON$ATTACHMENT_ID ="
                      " CURRENT_CONNECTION AND T.MON$TABLE_NAME IN (" + tables + ")");
        return row.empty() || row.begin()->second.IsNull() ? -1 : row.begin()->second.AsFloat();
    };
    const double documents = Number(
        "SELECT (SELECT COUNT(*) FROM CON_EMPENHO WHERE EXE_ANO = 2024) +"
        " (SELECT COUNT(*) FROM CON_EMPENHO_ANULACAO WHERE EXE_ANO = 2024) +"
        " (SELECT COUNT(*) FROM CON_LIQUIDACAO WHERE EXE_ANO = 2024) +"
        " (SELECT COUNT(*) FROM CON_LIQUIDACAO_ANULACAO WHERE EXE_ANO = 2024) +"
        " (SELECT COUNT(*) FROM CON_PAGAMENTO WHERE EXE_ANO = 2024) +"
        " (SELECT COUNT(*) FROM CON_PAGAMENTO_ANUL WHERE EXE_ANO = 2024) FROM RDB$DATABASE");
    ASSERT_GT(documents, 0);
    const std::string before = Rows();
    struct TCase {
        int Month;
        double AtMost;  // records of the document tables
    };
    for (const TCase& c : {TCase{2, 0}, TCase{1, 2 * documents}}) {
        SCOPED_TRACE(c.Month);
        const double start = read();
        db->ExecuteSql("EXECUTE PROCEDURE TORVANE_SALDO_EXECUCAO_MES(2024, 1, " +
                       std::to_string(c.Month) + ")");
        const double records = read() - start;
        EXPECT_LE(records, c.AtMost) << documents << " documents";
        if (c.Month == 1)
            EXPECT_GT(records, 0);
    }
    EXPECT_EQ(Rows(), before);
}

// A second run of the same months writes the same rows, not a second set; the balance-update
// job writes them too, from the budget month to the month asked, where they were lost.
TEST_F(ScenarioYearExecutionBalancesTest, ARerunAndTheBalanceUpdateWriteTheSameRowsAgain) {
    const std::string first = Rows();
    ASSERT_FALSE(first.empty());
    GenerateBooks({99, 0, 1}, false);
    EXPECT_EQ(Rows(), first);

    auto db = Session->Database();
    db->ExecuteSql("DELETE FROM CON_NCDESPESAS WHERE ANO = 2024 AND ENT_CODIGO = 1");
    db->ExecuteSql("DELETE FROM CON_NCRECEITAS WHERE ANO = 2024 AND ENT_CODIGO = 1");
    const TAnswer started = Send("POST", "atualizarsaldos/?entidade=1&exercicio=2024&idusuario=1",
                                 {{"entidade", 1}, {"exercicio", 2024}, {"mesSelecionado", 1}});
    ASSERT_EQ(started.Status, 200) << started.Body.dump();
    EXPECT_EQ(WaitProtocol(started.Body["data"].value("id", "")).value("status", -1), 2);
    EXPECT_EQ(Rows(), first);
}

// The statements that read the balances print the year: the SIOPS expense execution (341), the
// SIOPE one (347) and the budget-financial execution statement (395), each with the
// appropriations' budget, updated budget, committed, liquidated and paid, and the book
// verification (338) with the revenue's forecast and realisation beside them.
TEST_F(ScenarioYearExecutionBalancesTest, StatementsOverTheBalancesPrintTheYear) {
    struct TCase {
        int Tag;
        TJson Options;
        std::vector<std::string> Figures;
    };
    const TJson months = {{"mes1", 1}, {"mes2", 1}};
    const std::vector<TCase> cases = {
        {341, months, {"100.000,00", "120.000,00", "33.754,21", "12.000,00", "10.234,57",
                       "50.000,00", "30.000,00", "8.000,00"}},
        {347, months, {"100.000,00", "120.000,00", "33.754,21", "12.000,00", "10.234,57",
                       "50.000,00", "30.000,00", "8.000,00"}},
        {395, months, {"Fonte 1500 - Recursos não Vinculados de Impostos", "33903000", "MATERIAL DE CONSUMO", "33903900", "100.000,00", "120.000,00",
                       "33.754,21", "12.000,00", "10.234,57", "30.000,00", "8.000,00",
                       "41.754,21"}},
        // The book verification's revenue and expense, month 99 counted as the opening.
        {338, {{"mes2", 1}}, {"340.000,00", "39.000,00", "33.754,21", "10.234,57", "8.000,00"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tag);
        const TResult printed = PrintOf(c.Tag, c.Options);
        ASSERT_EQ(printed.Status, 2) << printed.Message << Session->Server().Console();
        for (const std::string& figure : c.Figures)
            EXPECT_NE(printed.Text.find(figure), std::string::npos) << figure << "\n"
                                                                    << printed.Text;
    }
}

}  // namespace scenario_year
