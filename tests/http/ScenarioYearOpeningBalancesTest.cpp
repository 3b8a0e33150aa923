// The year of ScenarioYear.hpp carried into the next one: 2024's books are generated with their
// closing, 2025 is opened through its route, the opening-balance import runs through its route
// and 2025's opening load is generated. 2025 then opens with 2024's closing balances: account by
// account in the patrimonial and control books (the result of the year in the accumulated
// results), in the balance sheet, in the bank accounts' opening balances by source; its opening
// month has no finding, and a second import changes nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ScenarioYear.hpp"

namespace scenario_year {

class ScenarioYearOpeningBalancesTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        // 2024: the budget, the opening load, January and December with the year-end closing.
        Generate(2024, {99, 0, 1, 12}, true);
        if (HasFailure())
            return;
        const TAnswer opened = Answer(YearClient(2024).Put(
            kApi + "exercicio/", R"({"exeAno": 2025, "exeDtInicio": "01/01/2025", "exeFechado": 0})",
            "application/json"));
        ASSERT_EQ(opened.Status, 200) << opened.Body.dump();
        Import();
        if (HasFailure())
            return;
        Generate(2025, {99, 0}, false);
    }

    // A client whose requests are of exercise AYear.
    static httplib::Client YearClient(int AYear) {
        httplib::Client client = Session->Client();
        client.set_default_headers({{"entidade", "1"}, {"idusuario", "1"},
                                    {"exercicio", std::to_string(AYear)}, {"competencia", "1"}});
        return client;
    }
    // A full book generation of AMonths of AYear through its route, which must end done (a
    // finding of the journal check would end it at 4).
    static void Generate(int AYear, const std::vector<int>& AMonths, bool AClosing) {
        TJson months = TJson::array();
        for (int month : AMonths) months.push_back({{"mes", month}});
        const std::string year = std::to_string(AYear);
        const TJson body = {{"entidade", 1},        {"exercicio", AYear},
                            {"mesSelecionado", AMonths.back()}, {"ultimoMes", AMonths.back()},
                            {"Geracao", 0},         {"usuario", "ana"},
                            {"encerrarCompetencia", AClosing}, {"meses", months}};
        const TAnswer started = Answer(YearClient(AYear).Post(
            kApi + "contabilizar/?entidade=1&exercicio=" + year + "&idusuario=1&imprimerelatorio=n",
            body.dump(), "application/json"));
        ASSERT_EQ(started.Status, 200) << started.Body.dump();
        const TJson protocol = WaitProtocol(started.Body["data"].value("id", ""));
        ASSERT_EQ(protocol.value("status", -1), 2) << protocol.dump() << Session->Server().Console();
        WaitJobsEnded();
    }
    // The opening-balance import of 2025 through its route, up to its end and the book
    // generation it asks for.
    static void Import() {
        WaitJobsEnded();
        const TAnswer started = Answer(YearClient(2025).Post(
            kApi + "importacaosaldosiniciais/?consolidado=N", R"({"exeAno": 2025})",
            "application/json"));
        ASSERT_EQ(started.Status, 200) << started.Body.dump();
        const TJson protocol = WaitProtocol(started.Body["data"].value("id", ""));
        ASSERT_EQ(protocol.value("status", -1), 2) << protocol.dump() << Session->Server().Console();
        WaitJobsEnded();
    }

    static double Number(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? 0 : row.begin()->second.AsFloat();
    }
    // The journal lines of entity 1 of ATable (a line table) in AYear, with AWhere.
    static std::string Lines(const std::string& ATable, int AYear, const std::string& AWhere) {
        return "FROM " + ATable + " L JOIN CON_NCLIVROS_DIARIO J ON (J.ID_NCLIVRO = L.ID_NCLIVRO"
               " AND J.EXE_ANO = L.EXE_ANO AND J.ENT_CODIGO = L.ENT_CODIGO) WHERE J.ENT_CODIGO = 1"
               " AND J.EXE_ANO = " + std::to_string(AYear) + " AND " + AWhere;
    }
    // Debit balances by AKey (an expression over the lines L) of the lines of AYear with AWhere,
    // those of nothing left out.
    static std::map<std::string, double> Balances(const std::string& ATable, int AYear,
                                                  const std::string& AWhere,
                                                  const std::string& AKey = "L.ECTCE_CODIGO") {
        std::map<std::string, double> balances;
        auto data = Session->Database()->GetDataSet(
            "SELECT COALESCE(" + AKey + ", '') AS K, SUM(COALESCE(L.DEBITO, 0) -"
            " COALESCE(L.CREDITO, 0)) AS S " + Lines(ATable, AYear, AWhere) +
            " GROUP BY 1 HAVING SUM(COALESCE(L.DEBITO, 0) - COALESCE(L.CREDITO, 0)) <> 0");
        for (auto& rows = data->DataSet(); !rows.Eof(); rows.Next())
            balances[rows.ValueByName("K").AsString()] = rows.ValueByName("S").AsFloat();
        return balances;
    }
    static void ExpectSame(const std::map<std::string, double>& AExpected,
                           const std::map<std::string, double>& AGot) {
        std::map<std::string, double> all = AExpected;
        all.insert(AGot.begin(), AGot.end());
        for (const auto& [key, ignored] : all) {
            SCOPED_TRACE(key);
            const auto expected = AExpected.find(key);
            const auto got = AGot.find(key);
            EXPECT_NEAR(got == AGot.end() ? 0 : got->second,
                        expected == AExpected.end() ? 0 : expected->second, 0.001);
        }
    }
    // What the import wrote, without ids: the opening notes with their lines, and the bank
    // accounts' opening balances by source of 2025.
    static std::string Written() {
        std::string text;
        auto notes = Session->Database()->GetDataSet(
            "SELECT N.TIPO_PERIODO || '|' || N.DATA_LANCAMENTO || '|' || N.VALOR_TOTAL_NOTA || '|' ||"
            " D.CODIGO || '|' || D.ETCE_CODIGO || '|' || D.TIPO_CONTA || '|' || D.TIPO_LANCAMENTO ||"
            " '|' || D.VALOR || '|' || COALESCE(D.TIPO_CALC_FINANCEIRO, '') || '|' ||"
            " COALESCE(D.FONTE_RECURSOS, '') || '|' || COALESCE(D.COC_CODIGO, '') AS V"
            " FROM CON_NOTAS_LANCAMENTOS_PCASP N JOIN CON_NOTAS_LANCAMENTOS_PCASP_DET D ON"
            " (D.ID_NOTA = N.CODIGO AND D.EXE_ANO = N.EXE_ANO AND D.ENT_CODIGO = N.ENT_CODIGO)"
            " WHERE N.EXE_ANO = 2025 AND N.ENT_CODIGO = 1 AND N.CON_SALDO_INICIAL = 'T'"
            " ORDER BY D.CODIGO");
        for (auto& rows = notes->DataSet(); !rows.Eof(); rows.Next())
            text += rows.ValueByName("V").AsString() + "\n";
        auto banks = Session->Database()->GetDataSet(
            "SELECT COALESCE(COC_CODIGO, 0) || '|' || FONTE_IDUSO || '|' || FONTE_RECURSOS || '|' ||"
            " COALESCE(DESTREC_CODIGO, '') || '|' || SALDO_INICIAL AS V FROM CON_CONTA_CORRENTE_FONTE"
            " WHERE EXE_ANO = 2025 AND ENT_CODIGO = 1 ORDER BY 1");
        for (auto& rows = banks->DataSet(); !rows.Eof(); rows.Next())
            text += rows.ValueByName("V").AsString() + "\n";
        return text;
    }
    static int OpeningEntries() {
        return static_cast<int>(Number("SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO WHERE ENT_CODIGO = 1"
                                       " AND EXE_ANO = 2025 AND MES = 0 AND ID_TABELA = 3"));
    }
};

// 2025's opening month holds, account by account, what 2024's journal holds after its closing:
// the patrimonial accounts (the result of 2024 in the results of earlier years) and the control
// accounts; the note balances in each book, and the balance sheet opens with 2024's closing one.
TEST_F(ScenarioYearOpeningBalancesTest, TheOpeningMonthHoldsTheClosingBalancesAccountByAccount) {
    const std::string patrimonial =
        "(L.ECTCE_CODIGO STARTING WITH '1' OR L.ECTCE_CODIGO STARTING WITH '2')";
    const std::string control =
        "(L.ECTCE_CODIGO STARTING WITH '7' OR L.ECTCE_CODIGO STARTING WITH '8')";
    struct TCase {
        const char* What;
        const char* Table;
        std::string Accounts;
    };
    for (const TCase& c : {TCase{"patrimonial", "CON_NCLIVROS_DIARIO_CTAS_SALDOP", patrimonial},
                           TCase{"controle", "CON_NCLIVROS_DIARIO_CTAS_SALDOC", control}}) {
        SCOPED_TRACE(c.What);
        std::map<std::string, double> closing = Balances(c.Table, 2024, c.Accounts);
        if (const auto result = closing.find("23711010000"); result != closing.end()) {
            closing["23711020000"] += result->second;
            closing.erase(result);
        }
        const std::map<std::string, double> opening =
            Balances(c.Table, 2025, c.Accounts + " AND J.MES = 0");
        ExpectSame(closing, opening);
        if (std::string(c.What) == "patrimonial") {
            EXPECT_GT(closing.size(), 3u);
            EXPECT_NE(closing["23711020000"], 0) << "o resultado de 2024";
            EXPECT_EQ(opening.count("23711010000"), 0u);
        }
    }
    // One opening note, dated 1 January, that balances in each book, in one entry of month 0.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM CON_NOTAS_LANCAMENTOS_PCASP WHERE EXE_ANO = 2025 AND"
                     " ENT_CODIGO = 1 AND CON_SALDO_INICIAL = 'T' AND TIPO_PERIODO = 0 AND"
                     " DATA_LANCAMENTO = '2025-01-01'"),
              1);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM (SELECT D.TIPO_CONTA FROM CON_NOTAS_LANCAMENTOS_PCASP_DET D"
                     " WHERE D.EXE_ANO = 2025 AND D.ENT_CODIGO = 1 GROUP BY D.TIPO_CONTA HAVING"
                     " SUM(IIF(D.TIPO_LANCAMENTO = 'D', D.VALOR, -D.VALOR)) <> 0)"),
              0);
    EXPECT_EQ(OpeningEntries(), 1);
    // The balance sheet: 2025's at the end of January (nothing moved since the opening) is
    // 2024's after its closing, in both columns of 2025's own (the previous exercise's too).
    const auto total = [](const std::string& AColumn, const std::string& AArguments) {
        return Number("SELECT " + AColumn + " FROM DCASP_BAL_PATR(" + AArguments +
                      ") WHERE ESPECIFICACAO_ATIVO = 'TOTAL DO ATIVO'");
    };
    const double assets = total("EXERCICIO_ATUAL_ATIVO", "1, 12, 2024, ',1,', 0, 1");
    const double liabilities = total("EXERCICIO_ATUAL_PASSIVO", "1, 12, 2024, ',1,', 0, 1");
    EXPECT_NE(assets, 0);
    EXPECT_NEAR(liabilities, assets, 0.001);
    EXPECT_NEAR(total("EXERCICIO_ATUAL_ATIVO", "1, 1, 2025, ',1,', 1, 0"), assets, 0.001);
    EXPECT_NEAR(total("EXERCICIO_ATUAL_PASSIVO", "1, 1, 2025, ',1,', 1, 0"), liabilities, 0.001);
}

// Each bank account opens 2025, source by source, with its 2024 closing balance in the bank
// ledger the statements read.
TEST_F(ScenarioYearOpeningBalancesTest, TheBankAccountsOpenWithTheirClosingBalanceBySource) {
    for (int account : {3, 4}) {
        SCOPED_TRACE(account);
        const std::string coc = std::to_string(account);
        const double closing =
            Number("SELECT SALDO FROM TORVANE_SALDO_CONTA(2024, 1, " + coc + ", '2024-12-31')");
        EXPECT_NE(closing, 10000) << "a conta movimentou em 2024";
        EXPECT_NEAR(Number("SELECT SALDO FROM TORVANE_SALDO_CONTA(2025, 1, " + coc + ", '2025-01-01')"),
                    closing, 0.001);
        const auto list = [&](const std::string& AArguments, const char* AColumn) {
            const auto row = Session->Database()->GetValueFromSql(
                "SELECT LIST(FONTE_IDUSO || FONTE_RECURSOS || ':' || COALESCE(DESTREC_CODIGO, '')"
                " || '=' || " + std::string(AColumn) + ", ' ') AS V FROM (SELECT * FROM"
                " TORVANE_SALDO_FONTE(" + AArguments + ") WHERE " + AColumn + " <> 0 ORDER BY 3, 4, 5, 6)");
            return row.at("V").IsNull() ? std::string() : row.at("V").AsString();
        };
        const std::string closingBySource = list("2024, ',1,', " + coc + ", '2024-12-31'", "SALDO");
        EXPECT_FALSE(closingBySource.empty());
        EXPECT_EQ(list("2025, ',1,', " + coc + ", '2025-01-01'", "SALDO_INICIAL"), closingBySource);
    }
}

// The resources available by destination open as 2024 left them, source by source: every
// control entry moves resources from 7.2.1 to 8.2.1 or within 8.2.1, so the two agree.
// (For the integrator: this holds with the closing that keeps the available and committed
// resources by source as well as with one that closes 7.2.1 and 8.2.1 whole.)
TEST_F(ScenarioYearOpeningBalancesTest, TheResourcesAvailableOpenEqualBySource) {
    const std::map<std::string, double> available = Balances(
        "CON_NCLIVROS_DIARIO_CTAS_SALDOC", 2025, "L.ECTCE_CODIGO STARTING WITH '721' AND J.MES = 0",
        "L.FONTERECURSOS");
    std::map<std::string, double> destined = Balances(
        "CON_NCLIVROS_DIARIO_CTAS_SALDOC", 2025, "L.ECTCE_CODIGO STARTING WITH '821' AND J.MES = 0",
        "L.FONTERECURSOS");
    for (auto& [source, balance] : destined) balance = -balance;
    ExpectSame(available, destined);
    // And each source as 2024's journal left it.
    ExpectSame(Balances("CON_NCLIVROS_DIARIO_CTAS_SALDOC", 2024, "L.ECTCE_CODIGO STARTING WITH '721'",
                        "L.FONTERECURSOS"),
               available);
}

// The opening month of 2025 has no finding of the journal check.
TEST_F(ScenarioYearOpeningBalancesTest, TheOpeningMonthHasNoFinding) {
    const TAnswer answer =
        Answer(YearClient(2025).Get(kApi + "contabilizar/verificarInconsistencia/"));
    EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(Number("SELECT COUNT(*) FROM CON_NCLIVROS_INCONSISTENCIAS WHERE ENT_CODIGO = 1 AND"
                     " EXE_ANO = 2025 AND CODIGO_ERRO IN (30, 31, 32)"),
              0)
        << Session->Database()
               ->GetValueFromSql("SELECT LIST(DESCRICAO, ' | ') AS V FROM CON_NCLIVROS_INCONSISTENCIAS"
                                 " WHERE ENT_CODIGO = 1 AND EXE_ANO = 2025")
               .at("V")
               .AsString();
}

// A second import replaces what the first wrote with the same: one note with the same lines,
// the same opening balances of the bank accounts, one entry of the note in month 0.
TEST_F(ScenarioYearOpeningBalancesTest, ASecondImportChangesNothing) {
    const std::string first = Written();
    ASSERT_FALSE(first.empty());
    const auto balances = Balances("CON_NCLIVROS_DIARIO_CTAS_SALDOP", 2025, "J.MES = 0");
    Import();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(Written(), first);
    Generate(2025, {0}, false);
    EXPECT_EQ(OpeningEntries(), 1);
    ExpectSame(balances, Balances("CON_NCLIVROS_DIARIO_CTAS_SALDOP", 2025, "J.MES = 0"));
}

}  // namespace scenario_year
