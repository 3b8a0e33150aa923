// The scenario year (ScenarioYear.hpp) closed and carried into 2025: the year-end closing keeps
// the resources available and committed by destination per source and closes only what was used,
// every closing line names its source, the restos of the year are inscribed one line pair per
// commitment and kind with what the documents leave (processed: liquidated less paid; not
// processed: committed less annulled less liquidated); 2025 is opened, its carry-over lists those
// commitments and writes them as restos of 2025, a second carry-over changes nothing, the opening
// balances of 2025 are imported, and a restos of 2024 is liquidated and paid in 2025 from the
// money 2024 left in the bank, and its month's books are generated; every account both years'
// books post to is an analytic account of the year's chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ScenarioYear.hpp"

namespace scenario_year {

const char* const kBooks[] = {"CON_NCLIVROS_DIARIO_CTAS_SALDOC", "CON_NCLIVROS_DIARIO_CTAS_SALDOO",
                              "CON_NCLIVROS_DIARIO_CTAS_SALDOP"};

class ScenarioYearCarryOverRestosTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        GenerateBooks({99, 0, 1});
    }

    static double Number(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? 0 : row.begin()->second.AsFloat();
    }
    // The 2024 journal lines of the three books, with the entry's month.
    static std::string Lines(const std::string& AWhere) {
        std::string lines;
        for (const char* table : kBooks)
            lines += std::string(lines.empty() ? "" : " UNION ALL ") +
                     "SELECT J.MES, L.ECTCE_CODIGO, L.FONTERECURSOS,"
                     " L.EMP_N_EMPENHO, L.EMP_ANO, L.DEBITO, L.CREDITO, '" + table + "' AS LIVRO,"
                     " L.ID_NCLIVRO FROM " + table +
                     " L JOIN CON_NCLIVROS_DIARIO J ON (J.ID_NCLIVRO = L.ID_NCLIVRO) WHERE"
                     " J.ENT_CODIGO = 1 AND J.EXE_ANO = 2024 AND " + AWhere;
        return "(" + lines + ")";
    }
    // Credits less debits per source of the accounts starting with APrefix, with the closing or
    // before it.
    static std::map<std::string, double> BySource(const std::string& APrefix, bool AWithClosing) {
        std::map<std::string, double> sums;
        auto data = Session->Database()->GetDataSet(
            "SELECT COALESCE(X.FONTERECURSOS, '-') AS F, SUM(X.CREDITO - X.DEBITO) AS V FROM " +
            Lines("L.ECTCE_CODIGO STARTING WITH '" + APrefix + "'" +
                  (AWithClosing ? "" : " AND J.MES <> 98")) +
            " X GROUP BY 1");
        auto& rows = data->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next())
            sums[rows.ValueByName("F").AsString()] = rows.ValueByName("V").AsFloat();
        return sums;
    }
    static httplib::Client Client2025() {
        auto client = Session->Client();
        client.set_default_headers(
            {{"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2025"}, {"competencia", "1"}});
        return client;
    }
    static TAnswer Send2025(const std::string& AMethod, const std::string& APath,
                            const TJson& ABody = TJson::object()) {
        auto client = Client2025();
        if (AMethod == "GET")
            return Answer(client.Get(kApi + APath));
        if (AMethod == "PUT")
            return Answer(client.Put(kApi + APath, ABody.dump(), "application/json"));
        return Answer(client.Post(kApi + APath, ABody.dump(), "application/json"));
    }
    // The restos of 2025 by commitment number and year: value and processed value.
    static std::map<std::pair<int, int>, std::pair<double, double>> Restos2025() {
        std::map<std::pair<int, int>, std::pair<double, double>> restos;
        const TAnswer list = Send2025("GET", "empenhorestos/?limit=100");
        EXPECT_EQ(list.Status, 200) << list.Body.dump();
        const TJson& rows = list.Body["data"]["conEmpenhoRestoss"];
        if (!rows.is_array())
            return restos;
        for (const TJson& row : rows)
            restos[{row.value("empNEmpenho", 0), row.value("empAno", 0)}] = {
                row.value("empValor", 0.0), row.value("empValorProcessado", 0.0)};
        return restos;
    }
    static TJson CarryOver(const TJson& ACandidates) {
        const TAnswer started = Send2025("POST", "importacaorestos/?consolidado=N",
                                         {{"transportaRestosselImportacao", ACandidates}});
        EXPECT_EQ(started.Status, 200) << started.Body.dump();
        return WaitProtocol(started.Body["data"].value("id", ""));
    }
    static int Emp(int ACommitment) { return Commitment[ACommitment].value("empNEmpenho", 0); }
    // The candidates of a carry-over list answer (none when it answered "data": {}).
    static TJson Listed(const TAnswer& AList) {
        return AList.Body.is_object() && AList.Body["data"].is_object()
                   ? AList.Body["data"].value("transportaRestosselArray", TJson::array())
                   : TJson::array();
    }
    // The accounts of exercise AYear's journal (entity 1, every book and month) that its chart
    // lacks or has as synthetic, as "book month account kind"; AMonths gets the months with lines.
    static std::vector<std::string> NotAnalytic(int AYear, std::set<int>& AMonths) {
        std::vector<std::string> bad;
        for (const char* table : kBooks) {
            auto data = Session->Database()->GetDataSet(
                std::string("SELECT DISTINCT J.MES, TRIM(L.ECTCE_CODIGO) AS CONTA,"
                            " COALESCE((SELECT MAX(P.TIPO) FROM PLANO_CONTASPCASP P"
                            "  WHERE P.EXE_ANO = J.EXE_ANO AND P.ETCE_CODIGO = L.ECTCE_CODIGO"
                            "    AND P.VERSAO_ESTADO = ''), 'ausente') AS TIPO FROM ") +
                table +
                " L JOIN CON_NCLIVROS_DIARIO J ON (J.ID_NCLIVRO = L.ID_NCLIVRO)"
                " WHERE J.ENT_CODIGO = 1 AND J.EXE_ANO = " + std::to_string(AYear));
            for (auto& rows = data->DataSet(); !rows.Eof(); rows.Next()) {
                const int month = static_cast<int>(rows.ValueByName("MES").AsInteger());
                AMonths.insert(month);
                const std::string kind = rows.ValueByName("TIPO").AsString();
                if (kind != "A")
                    bad.push_back(std::string(table) + " " + std::to_string(month) + " " +
                                  rows.ValueByName("CONTA").AsString() + " " + kind);
            }
        }
        return bad;
    }
};

TEST_F(ScenarioYearCarryOverRestosTest, TheClosingKeepsTheResourcesBySourceAndInscribesEachCommitment) {
    // Every closing line names its source, and every closing entry balances per book and source.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM " + Lines("J.MES = 98") +
                     " X WHERE COALESCE(X.FONTERECURSOS, '') = ''"),
              0);
    EXPECT_GT(Number("SELECT COUNT(*) FROM " + Lines("J.MES = 98") + " X"), 0);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM (SELECT X.LIVRO, X.ID_NCLIVRO, X.FONTERECURSOS FROM " +
                     Lines("J.MES = 98") +
                     " X GROUP BY 1, 2, 3 HAVING SUM(X.DEBITO) <> SUM(X.CREDITO))"),
              0);

    // The resources available and committed go on per source; what was used is closed against
    // the control; the budget and result accounts close.
    struct TKept {
        const char* Prefix;
        bool Kept;
    };
    for (const TKept& k : {TKept{"82111", true}, {"82112", true}, {"82113", true},
                           {"82114", false}, {"52", false}, {"62", false}, {"3", false},
                           {"4", false}}) {
        SCOPED_TRACE(k.Prefix);
        const auto before = BySource(k.Prefix, false);
        const auto after = BySource(k.Prefix, true);
        EXPECT_FALSE(before.empty());
        for (const auto& [source, value] : before) {
            SCOPED_TRACE(source);
            EXPECT_NE(source, "-");
            EXPECT_NEAR(after.count(source) ? after.at(source) : 0, k.Kept ? value : 0, 0.001);
        }
    }
    EXPECT_NE(BySource("82114", false)["1500"], 0);
    // The control of the resources equals the resources, source by source.
    const auto control = BySource("721", true);
    for (const auto& [source, value] : BySource("821", true)) {
        SCOPED_TRACE(source);
        EXPECT_NEAR(control.count(source) ? -control.at(source) : 0, value, 0.001);
    }

    // The restos of the year: one line pair per commitment and kind, with the commitment's
    // figures. A: 30.000,00 committed, 12.000,00 liquidated, 10.234,57 paid (the withholding's
    // own payment included); B: 5.000,00 less 1.245,79 annulled; C: 8.000,00 liquidated, its
    // payment annulled.
    const std::map<int, std::pair<double, double>> expected = {
        {Emp(0), {18000, 1765.43}}, {Emp(1), {3754.21, 0}}, {Emp(2), {0, 8000}}};
    std::map<int, std::pair<double, double>> inscribed;
    auto data = Session->Database()->GetDataSet(
        "SELECT X.EMP_N_EMPENHO AS N, X.EMP_ANO AS A, X.ECTCE_CODIGO AS C, COUNT(*) AS Q,"
        " SUM(X.DEBITO) AS D, SUM(X.CREDITO) AS K FROM " +
        Lines("J.MES = 98 AND (L.ECTCE_CODIGO STARTING WITH '5317' OR L.ECTCE_CODIGO STARTING"
              " WITH '6317' OR L.ECTCE_CODIGO STARTING WITH '5327' OR L.ECTCE_CODIGO STARTING"
              " WITH '6327')") +
        " X GROUP BY 1, 2, 3");
    auto& rows = data->DataSet();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const std::string account = rows.ValueByName("C").AsString();
        SCOPED_TRACE(account);
        EXPECT_EQ(rows.ValueByName("A").AsInteger(), 2024);
        EXPECT_EQ(rows.ValueByName("Q").AsInteger(), 1);
        const int number = static_cast<int>(rows.ValueByName("N").AsInteger());
        const double debit = rows.ValueByName("D").AsFloat(), credit = rows.ValueByName("K").AsFloat();
        if (account.rfind("5317", 0) == 0)
            inscribed[number].first += debit;
        else if (account.rfind("5327", 0) == 0)
            inscribed[number].second += debit;
        else
            EXPECT_NEAR(debit, 0, 0.001);
        if (account[0] == '6') {
            EXPECT_GT(credit, 0);
        }
    }
    ASSERT_EQ(inscribed.size(), expected.size());
    for (const auto& [number, figures] : expected) {
        SCOPED_TRACE(number);
        EXPECT_NEAR(inscribed[number].first, figures.first, 0.001);
        EXPECT_NEAR(inscribed[number].second, figures.second, 0.001);
    }
    // The restos of 2023 still outstanding stay inscribed: 152 keeps its 1.500,00 unprocessed.
    EXPECT_NEAR(-Number("SELECT SUM(X.CREDITO - X.DEBITO) FROM " +
                        Lines("L.ECTCE_CODIGO STARTING WITH '5311' AND L.EMP_N_EMPENHO = 152") +
                        " X"),
                1500, 0.001);
}

TEST_F(ScenarioYearCarryOverRestosTest, TheCarryOverWritesTheRestosOf2025AndTheyArePaidThere) {
    // The user's path: open 2025, as a fresh install opens it, with its chart (the test
    // servers' years are bare rows), open its January (which gives the opening month its row).
    Session->Database()->ExecuteSql(
        "EXECUTE BLOCK AS BEGIN DELETE FROM CON_EXERCICIO WHERE EXE_ANO = 2025;"
        " INSERT INTO CON_EXERCICIO (EXE_ANO) VALUES (2025); END");
    ASSERT_EQ(Send2025("PUT", "exercicio/", {{"exeAno", 2025}, {"exeFechado", 0}}).Status, 200);
    EXPECT_EQ(Send2025("GET", "importacaorestos/?consolidado=N").Body["data"].value(
                  "transportaRestosselArray", TJson::array()).size(),
              0u)
        << "no opening month yet";
    const TAnswer opened = Answer(Client2025().Post(kApi + "competencia/abertura/n/1", "{}",
                                                    "application/json"));
    ASSERT_EQ(opened.Status, 200) << opened.Body.dump();

    // The candidates: each commitment of 2024 with what it carries, and restos 152 of 2023.
    const TAnswer list = Send2025("GET", "importacaorestos/?consolidado=N");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson candidates = list.Body["data"]["transportaRestosselArray"];
    std::map<std::pair<int, int>, double> listed;
    for (const TJson& c : candidates) {
        EXPECT_EQ(c.value("exeAno", 0), 2025);
        EXPECT_EQ(c.value("entCodigo", 0), 1);
        listed[{c.value("empNEmpenho", 0), c.value("empAno", 0)}] += c.value("empValorRes", 0.0);
    }
    const std::map<std::pair<int, int>, double> expected = {{{Emp(0), 2024}, 19765.43},
                                                            {{Emp(1), 2024}, 3754.21},
                                                            {{Emp(2), 2024}, 8000},
                                                            {{152, 2023}, 1500}};
    ASSERT_EQ(listed.size(), expected.size()) << list.Body.dump();
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE(std::to_string(key.first) + "/" + std::to_string(key.second));
        EXPECT_NEAR(listed[key], value, 0.001);
    }
    EXPECT_EQ(candidates[0].value("creNome", ""), "Papelaria");

    const TJson done = CarryOver(candidates);
    ASSERT_EQ(done.value("status", -1), 2) << done.dump() << Session->Server().Console();
    // One restos commitment each, with its value and processed share.
    const std::map<std::pair<int, int>, std::pair<double, double>> restos = {
        {{Emp(0), 2024}, {19765.43, 1765.43}},
        {{Emp(1), 2024}, {3754.21, 0}},
        {{Emp(2), 2024}, {8000, 8000}},
        {{152, 2023}, {1500, 0}}};
    const auto carried = Restos2025();
    ASSERT_EQ(carried.size(), restos.size());
    for (const auto& [key, figures] : restos) {
        SCOPED_TRACE(std::to_string(key.first) + "/" + std::to_string(key.second));
        ASSERT_TRUE(carried.count(key));
        EXPECT_NEAR(carried.at(key).first, figures.first, 0.001);
        EXPECT_NEAR(carried.at(key).second, figures.second, 0.001);
    }
    EXPECT_EQ(Number("SELECT COUNT(*) FROM CON_EMPENHO_RESTOS_FONTE WHERE EXE_ANO = 2025"
                     " AND IDUSO = 1 AND FONTE = '500'"),
              4);
    // What was carried leaves the list.
    const TAnswer relisted = Send2025("GET", "importacaorestos/?consolidado=N");
    ASSERT_EQ(relisted.Status, 200) << relisted.Body.dump();
    EXPECT_EQ(Listed(relisted).size(), 0u) << relisted.Body.dump();

    // A second carry-over is refused and changes nothing.
    const TJson again = CarryOver(candidates);
    EXPECT_EQ(again.value("status", -1), 4) << again.dump();
    EXPECT_NE(again.value("responseContent", "").find("já foi transportado"), std::string::npos)
        << again.dump();
    EXPECT_EQ(Restos2025(), carried);

    // The opening balances of 2025 come from 2024's closing: account 3 opens with what 2024
    // left in it.
    const std::string bank2024 =
        "SELECT SALDO FROM TORVANE_SALDO_CONTA(2024, 1, 3, '2024-12-31')";
    const double left = Number(bank2024);
    EXPECT_GT(left, 3765.43);
    const TAnswer import = Send2025("POST", "importacaosaldosiniciais/?consolidado=N",
                                    {{"exeAno", 2025}});
    ASSERT_EQ(import.Status, 200) << import.Body.dump();
    const TJson imported = WaitProtocol(import.Body["data"].value("id", ""));
    ASSERT_EQ(imported.value("status", -1), 2) << imported.dump() << Session->Server().Console();
    WaitJobsEnded();
    EXPECT_NEAR(Number("SELECT SALDO FROM TORVANE_SALDO_CONTA(2025, 1, 3, '2025-01-01')"), left,
                0.001);

    // Commitment A, partly processed, is liquidated for 2.000,00 of its unprocessed share and
    // paid for its processed share and that liquidation in 2025; January's books post them.
    const int restosId = static_cast<int>(Number(
        "SELECT ID FROM CON_EMPENHO_RESTOS WHERE EXE_ANO = 2025 AND EMP_ANO = 2024 AND"
        " EMP_N_EMPENHO = " + std::to_string(Emp(0))));
    const TAnswer liquidated = Send2025(
        "POST", "liquidacaorestos/",
        {{"liqNumero", 0}, {"idEmpenho", restosId}, {"empNEmpenho", Emp(0)}, {"empAno", 2024},
         {"liqData", "15/01/2025"}, {"liqMes", 1}, {"liqDia", 15},
         {"liqHistorico", "Entrega restante"}, {"liqValor", 2000}, {"liqTipo", 1},
         {"pessMatricula", 77},
         {"liquidacaoRestosFonte",
          TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0}, {"valor", 2000}}})}});
    ASSERT_EQ(liquidated.Status, 200) << liquidated.Body.dump();
    for (const auto& [liquidation, value] : {std::pair{0, 1765.43}, {1, 2000.0}}) {
        SCOPED_TRACE(liquidation);
        const TAnswer paid = Send2025(
            "POST", "pagamentorestos/",
            {{"id", 0}, {"idEmpenho", restosId}, {"empNEmpenho", Emp(0)}, {"empAno", 2024},
             {"pagNumero", 0}, {"pagData", "20/01/2025"}, {"pagMes", 1}, {"pagDia", 20},
             {"pagValor", value}, {"pagHistorico", "Pagamento de restos"},
             {"op", TJson::array({TJson::object()})},
             {"fontePagamento", TJson::array({{{"tipo", "F"}, {"iduso", 1}, {"fonte", 500},
                                               {"desdobramento", 0}, {"cocCodigo", 3},
                                               {"valor", value}}})},
             {"pagamentoLiquidacao", TJson::array({{{"liqNumero", liquidation}, {"iduso", 1},
                                                    {"fonte", 500}, {"liqValor", value}}})},
             {"financeiro", TJson::array({Bank(3, value)})}});
        ASSERT_EQ(paid.Status, 200) << paid.Body.dump();
    }
    WaitJobsEnded();
    EXPECT_NEAR(Number("SELECT SUM(APAGAR) FROM TORVANE_RESTOS_EMPENHOS(',1,', 2025) WHERE"
                       " EMP_N_EMPENHO = " + std::to_string(Emp(0)) + " AND EMP_ANO = 2024"),
                19765.43 - 1765.43 - 2000, 0.001);

    TJson months = TJson::array({{{"mes", 0}}, {{"mes", 1}}});
    const TAnswer started = Send2025(
        "POST", "contabilizar/?entidade=1&exercicio=2025&idusuario=1&imprimerelatorio=n",
        {{"entidade", 1}, {"exercicio", 2025}, {"mesSelecionado", 1}, {"ultimoMes", 1},
         {"Geracao", 0}, {"usuario", "ana"}, {"encerrarCompetencia", false}, {"meses", months}});
    ASSERT_EQ(started.Status, 200) << started.Body.dump();
    const TJson generated = WaitProtocol(started.Body["data"].value("id", ""));
    EXPECT_EQ(generated.value("status", -1), 2) << generated.dump() << Session->Server().Console();
    // The restos liquidation and the two payments of January have their entries.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO WHERE ENT_CODIGO = 1 AND"
                     " EXE_ANO = 2025 AND MES = 1 AND ID_TABELA IN (17, 18)"),
              3);
    // Every account of 2025's books, the opening (the balances imported from the closing, the
    // restos inscribed) and January's restos liquidation and payments, is an analytic account
    // of 2025's chart; the opening holds the restos inscribed (code 4) and lines of every book.
    std::set<int> booked;
    EXPECT_EQ(NotAnalytic(2025, booked), std::vector<std::string>{});
    EXPECT_EQ(booked, (std::set<int>{0, 1}));
    EXPECT_GT(Number("SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO WHERE ENT_CODIGO = 1 AND"
                     " EXE_ANO = 2025 AND MES = 0 AND ID_TABELA = 4"),
              0);
    for (const char* table : kBooks) {
        SCOPED_TRACE(table);
        EXPECT_GT(Number(std::string("SELECT COUNT(*) FROM ") + table +
                         " L JOIN CON_NCLIVROS_DIARIO J ON (J.ID_NCLIVRO = L.ID_NCLIVRO) WHERE"
                         " J.ENT_CODIGO = 1 AND J.EXE_ANO = 2025 AND J.MES = 0"),
                  0);
    }

    // The payments took from account 3 what 2024 left there, and the bank never went into
    // credit; the journal's bank account of account 3 opens 2025 with 2024's closing balance
    // and moves by the same payments. (The fixture's 2024 opening balances are rows of the bank
    // register with no opening note, so the 2024 journal itself holds 10.000,00 less than the
    // register: the comparison is journal to journal.)
    const double after = Number("SELECT SALDO FROM TORVANE_SALDO_CONTA(2025, 1, 3, '2025-01-31')");
    EXPECT_NEAR(after, left - 1765.43 - 2000, 0.001);
    EXPECT_GE(after, 0);
    const auto journalBank = [&](int AYear, const char* AMonths) {
        return Number("SELECT SUM(L.DEBITO - L.CREDITO) FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP L"
                      " JOIN CON_NCLIVROS_DIARIO J ON (J.ID_NCLIVRO = L.ID_NCLIVRO) WHERE"
                      " J.ENT_CODIGO = 1 AND J.EXE_ANO = " + std::to_string(AYear) +
                      " AND J.MES IN (" + AMonths + ") AND L.ECTCE_CODIGO = '11111190000'");
    };
    const double closed2024 = journalBank(2024, "99, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 98");
    EXPECT_NEAR(journalBank(2025, "0"), closed2024, 0.001);
    EXPECT_NEAR(journalBank(2025, "0, 1"), closed2024 - 1765.43 - 2000, 0.001);
    // The resources control of 2025 equals its resources, source by source.
    auto ddr = Session->Database()->GetDataSet(
        "SELECT COALESCE(L.FONTERECURSOS, '-') AS F, SUM(IIF(L.ECTCE_CODIGO STARTING WITH '721',"
        " L.DEBITO - L.CREDITO, L.DEBITO - L.CREDITO)) AS V FROM CON_NCLIVROS_DIARIO_CTAS_SALDOC L"
        " JOIN CON_NCLIVROS_DIARIO J ON (J.ID_NCLIVRO = L.ID_NCLIVRO) WHERE J.ENT_CODIGO = 1 AND"
        " J.EXE_ANO = 2025 AND (L.ECTCE_CODIGO STARTING WITH '721' OR L.ECTCE_CODIGO STARTING"
        " WITH '821') GROUP BY 1");
    int sources = 0;
    for (auto& rows = ddr->DataSet(); !rows.Eof(); rows.Next(), ++sources) {
        SCOPED_TRACE(rows.ValueByName("F").AsString());
        EXPECT_NEAR(rows.ValueByName("V").AsFloat(), 0, 0.001);
    }
    EXPECT_GT(sources, 0);

    // The restos annex of the RREO in 2025 names the organ of 2024's restos as 2024's register
    // names it (2025's budget registers no organ), and prints the balance of both kinds last:
    // the processed balance (5th figure) with the unprocessed one (11th).
    const TResult annex = Printed({{"tagRelatorio", 28}, {"mes1", 1}, {"mes2", 1}}, 2025, 1);
    ASSERT_EQ(annex.Status, 2) << annex.Message;
    EXPECT_EQ(annex.Text.find("Órgão sem cadastro no orçamento"), std::string::npos) << annex.Text;
    const size_t organ = annex.Text.find("02 - Secretaria");
    ASSERT_NE(organ, std::string::npos) << annex.Text;
    std::vector<double> figures;
    std::istringstream words(annex.Text.substr(organ + 15, annex.Text.find('\n', organ) - organ - 15));
    for (std::string word; words >> word;) {
        word.erase(std::remove(word.begin(), word.end(), '.'), word.end());
        std::replace(word.begin(), word.end(), ',', '.');
        figures.push_back(std::stod(word));
    }
    ASSERT_EQ(figures.size(), 12u) << annex.Text;
    EXPECT_NEAR(figures[11], figures[4] + figures[10], 0.001);
    EXPECT_NEAR(figures[11], 19765.43 + 3754.21 + 8000 + 1500 - 1765.43 - 2000, 0.001);
}

// Every account the books of the year post to, the budget law (99), the opening load (0),
// January and the year-end closing (98) included, is an analytic account of the exercise's
// chart (the next year's opening is checked where the carry-over writes it, above).
TEST_F(ScenarioYearCarryOverRestosTest, EveryJournalAccountIsAnAnalyticAccountOfItsExercisesChart) {
    std::set<int> months;
    EXPECT_EQ(NotAnalytic(2024, months), std::vector<std::string>{});
    EXPECT_EQ(months, (std::set<int>{0, 1, 98, 99}));
}

// The year with one more commitment, D (appropriation 12, 6.000,00), liquidated in full on
// 20/01/2024 with its invoice and left unpaid: it is carried into 2025 as processed restos, and
// 2025 pays it through the liquidation the invoice search offers.
class ScenarioYearCarriedLiquidationTest : public ScenarioYearCarryOverRestosTest {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        D = Commit("D", 12, 6000);
        Liquidate(D, 6000, TJson::array(),
                  TJson::array({{{"notNumero", "4321"}, {"notSerie", "1"},
                                 {"notObjeto", "Serviços de manutenção"},
                                 {"notData", "20/01/2024"}, {"notValorNota", 6000},
                                 {"notValorLiquido", 6000}, {"notValorDesconto", 0},
                                 {"creCodigo", 10}}}));
        WaitJobsEnded();
        if (!HasFailure())
            GenerateBooks({99, 0, 1});
    }
    static int EmpD() { return D.value("empNEmpenho", 0); }
    // Debits less credits of the lines of D's restos payments (code 18) in 2025 on the
    // accounts starting with APrefix, in book ABook.
    static double PaymentLines(const std::string& ABook, const std::string& APrefix) {
        return Number("SELECT SUM(L.DEBITO - L.CREDITO) FROM " + ABook +
                      " L JOIN CON_NCLIVROS_DIARIO J ON (J.ID_NCLIVRO = L.ID_NCLIVRO) WHERE"
                      " J.ENT_CODIGO = 1 AND J.EXE_ANO = 2025 AND J.ID_TABELA = 18 AND"
                      " L.EMP_N_EMPENHO = " + std::to_string(EmpD()) +
                      " AND L.ECTCE_CODIGO STARTING WITH '" + APrefix + "'");
    }
    inline static TJson D;
};

TEST_F(ScenarioYearCarriedLiquidationTest, AProcessedRestosIsPaidThroughTheLiquidationItsSearchOffers) {
    ASSERT_EQ(Send2025("PUT", "exercicio/", {{"exeAno", 2025}, {"exeFechado", 0}}).Status, 200);
    const TAnswer opened = Answer(Client2025().Post(kApi + "competencia/abertura/n/1", "{}",
                                                    "application/json"));
    ASSERT_EQ(opened.Status, 200) << opened.Body.dump();
    const TAnswer list = Send2025("GET", "importacaorestos/?consolidado=N");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson candidates = Listed(list);
    double listedD = 0;
    for (const TJson& c : candidates)
        if (c.value("empNEmpenho", 0) == EmpD() && c.value("empAno", 0) == 2024)
            listedD += c.value("empValorRes", 0.0);
    EXPECT_NEAR(listedD, 6000, 0.001) << list.Body.dump();
    const TJson done = CarryOver(candidates);
    ASSERT_EQ(done.value("status", -1), 2) << done.dump() << Session->Server().Console();
    // Every restos carried has left the list.
    const TAnswer after = Send2025("GET", "importacaorestos/?consolidado=N");
    ASSERT_EQ(after.Status, 200) << after.Body.dump();
    EXPECT_EQ(Listed(after).size(), 0u) << after.Body.dump();
    EXPECT_EQ(Restos2025().at({EmpD(), 2024}), std::make_pair(6000.0, 6000.0));

    const TAnswer import = Send2025("POST", "importacaosaldosiniciais/?consolidado=N",
                                    {{"exeAno", 2025}});
    ASSERT_EQ(import.Status, 200) << import.Body.dump();
    ASSERT_EQ(WaitProtocol(import.Body["data"].value("id", "")).value("status", -1), 2);
    WaitJobsEnded();
    const double bank = Number("SELECT SALDO FROM TORVANE_SALDO_CONTA(2025, 1, 3, '2025-01-01')");
    EXPECT_GT(bank, 6000);

    // The search offers D's invoice under its liquidation of 2024.
    const TAnswer search = Send2025("GET", "pesquisas/notaPagamentoRestos/?empAno=2024&empNEmpenho=" +
                                               std::to_string(EmpD()));
    ASSERT_EQ(search.Status, 200) << search.Body.dump();
    const TJson invoices = search.Body["data"].value("conNotaFiscalPagRestoss", TJson::array());
    ASSERT_EQ(invoices.size(), 1u) << search.Body.dump();
    const TJson invoice = invoices[0];
    EXPECT_EQ(invoice.value("liqNumero", 0), 1);
    EXPECT_EQ(invoice.value("notNumero", ""), "4321");

    const int restosId = static_cast<int>(Number(
        "SELECT ID FROM CON_EMPENHO_RESTOS WHERE EXE_ANO = 2025 AND EMP_ANO = 2024 AND"
        " EMP_N_EMPENHO = " + std::to_string(EmpD())));
    const auto pay = [&](int ALiquidation, double AValue) {
        return Send2025(
            "POST", "pagamentorestos",
            {{"id", 0}, {"idEmpenho", restosId}, {"empNEmpenho", EmpD()}, {"empAno", 2024},
             {"pagNumero", 0}, {"pagData", "20/01/2025"}, {"pagMes", 1}, {"pagDia", 20},
             {"pagValor", AValue}, {"pagHistorico", "Pagamento da nota 4321"},
             {"op", TJson::array({TJson::object()})},
             {"fontePagamento", TJson::array({{{"tipo", "F"}, {"iduso", 1}, {"fonte", 500},
                                               {"desdobramento", 0}, {"cocCodigo", 3},
                                               {"valor", AValue}}})},
             {"pagamentoLiquidacao", TJson::array({{{"liqNumero", ALiquidation}, {"iduso", 1},
                                                    {"fonte", 500}, {"liqValor", AValue}}})},
             {"notaPagamentoRestos", ALiquidation == 1 ? TJson::array({invoice}) : TJson::array()},
             {"financeiro", TJson::array({Bank(3, AValue)})}});
    };
    // Only what is left to pay of the liquidation is taken, once.
    struct TCase {
        const char* What;
        int Liquidation;
        double Value;
        bool Saved;
    };
    for (const TCase& c : {TCase{"acima da liquidação", 1, 6000.01, false},
                           {"liquidação que 2024 não tem", 2, 100, false},
                           {"a liquidação oferecida", 1, 6000, true},
                           {"o mesmo saldo outra vez", 1, 6000, false},
                           {"o saldo processado já pago", 0, 0.01, false}}) {
        SCOPED_TRACE(c.What);
        const TAnswer paid = pay(c.Liquidation, c.Value);
        if (c.Saved) {
            ASSERT_EQ(paid.Status, 200) << paid.Body.dump();
            continue;
        }
        ASSERT_EQ(paid.Status, 400) << paid.Body.dump();
        bool refused = false;
        for (const TJson& entry : paid.Body["data"])
            refused = refused ||
                      (entry.value("path", "") == "empNEmpenho" &&
                       entry.value("message", "") ==
                           "O total liquidado deste empenho já foi pago totalmente.");
        EXPECT_TRUE(refused) << paid.Body.dump();
    }
    WaitJobsEnded();

    // The payment kept the liquidation and the invoice it paid; D's figures count it as paid of
    // its processed share; nothing is left to pay, and the bank gave the 6.000,00.
    const std::string d = std::to_string(EmpD());
    EXPECT_EQ(Number("SELECT COUNT(*) FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO WHERE EXE_ANO = 2025"
                     " AND EMP_N_EMPENHO = " + d + " AND LIQ_NUMERO = 1 AND LIQ_VALOR = 6000"),
              1);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM CON_NOTA_FISCAL_PAG_RESTOS WHERE EXE_ANO = 2025"
                     " AND EMP_N_EMPENHO = " + d + " AND LIQ_NUMERO = 1 AND NOT_NUMERO = '4321'"),
              1);
    const std::string figures = "FROM TORVANE_RESTOS_EMPENHOS(',1,', 2025) WHERE EMP_N_EMPENHO = " +
                                d + " AND EMP_ANO = 2024";
    EXPECT_NEAR(Number("SELECT SUM(PAGO) " + figures + " AND TIPO = 'P'"), 6000, 0.001);
    EXPECT_NEAR(Number("SELECT SUM(PAGO) " + figures + " AND TIPO = 'NP'"), 0, 0.001);
    EXPECT_NEAR(Number("SELECT SUM(APAGAR) " + figures), 0, 0.001);
    EXPECT_NEAR(Number("SELECT EMP_PAGO FROM CON_EMPENHO_RESTOS WHERE ID = " +
                       std::to_string(restosId)),
                6000, 0.001);
    EXPECT_NEAR(Number("SELECT SUM(LIQ_VALOR) FROM SP_CON_PAGAMENTO_RES_LIQUIDACAO(2025, 1, " + d +
                       ", 2024)"),
                0, 0.001);
    EXPECT_NEAR(Number("SELECT SALDO FROM TORVANE_SALDO_CONTA(2025, 1, 3, '2025-01-31')"),
                bank - 6000, 0.001);

    // January's books post it as a payment of processed restos: the control moves from
    // processed to pay to processed paid, the obligation goes, nothing of not processed.
    const TAnswer started = Send2025(
        "POST", "contabilizar/?entidade=1&exercicio=2025&idusuario=1&imprimerelatorio=n",
        {{"entidade", 1}, {"exercicio", 2025}, {"mesSelecionado", 1}, {"ultimoMes", 1},
         {"Geracao", 0}, {"usuario", "ana"}, {"encerrarCompetencia", false},
         {"meses", TJson::array({{{"mes", 0}}, {{"mes", 1}}})}});
    ASSERT_EQ(started.Status, 200) << started.Body.dump();
    const TJson generated = WaitProtocol(started.Body["data"].value("id", ""));
    ASSERT_EQ(generated.value("status", -1), 2) << generated.dump() << Session->Server().Console();
    EXPECT_NEAR(PaymentLines("CON_NCLIVROS_DIARIO_CTAS_SALDOO", "6321"), 6000, 0.001);
    EXPECT_NEAR(PaymentLines("CON_NCLIVROS_DIARIO_CTAS_SALDOO", "6322"), -6000, 0.001);
    EXPECT_NEAR(PaymentLines("CON_NCLIVROS_DIARIO_CTAS_SALDOO", "631"), 0, 0.001);
    EXPECT_NEAR(PaymentLines("CON_NCLIVROS_DIARIO_CTAS_SALDOP", "21"), 6000, 0.001);
    EXPECT_NEAR(PaymentLines("CON_NCLIVROS_DIARIO_CTAS_SALDOP", "1111119"), -6000, 0.001);
}

}  // namespace scenario_year
