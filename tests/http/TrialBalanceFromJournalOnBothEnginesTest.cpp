// The trial balances of the year of ScenarioYear.hpp after book generation of its budget, opening
// load and January: the trial balance by audit-court account (tag 213) and the PCASP trial
// balance (tag 280, all books and each book) list the journal's accounts with debits equal to
// credits and to the journal's own sums, the events print lists the events table, the bank's
// PCASP account closes on the bank statement's balance, the balance-update job writes each
// month's balances from the journal, and the journal check finds nothing in these books and
// finds an entry a test plants that does not balance, or that posts to an account the chart
// lacks or holds as synthetic.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "BookNotes.hpp"
#include "ScenarioYear.hpp"

namespace scenario_year {

class TrialBalanceFromJournalOnBothEnginesTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        // Both bank accounts are movement accounts of the banks' one PCASP account here.
        if (!HasFailure())
            Session->Database()->ExecuteSql(
                "UPDATE CON_CONTA_CORRENTE SET PCASP_CODIGO = '11111190000' WHERE COC_CODIGO = 4");
        // The banks' opening balances, carried in by the accountant's note of the opening
        // period, as a first year on this server starts.
        if (!HasFailure())
            book_notes::SaveNote(*Session, 1, 1,
                                 {{"11111190000", "P", "D", 20000},
                                  {"23711020000", "P", "C", 20000}},
                                 "Saldos bancários de abertura", 1);
        if (!HasFailure())
            Generate();
    }

    // Book generation of the budget, the opening load and January through its route.
    static TJson Generate(int AStatus = 2) {
        TJson months = TJson::array();
        for (int month : {99, 0, 1}) months.push_back({{"mes", month}, {"EncerrarCompetencia", false}});
        const TAnswer started =
            Send("POST", "contabilizar/?entidade=1&exercicio=2024&idusuario=1",
                 {{"entidade", 1}, {"exercicio", 2024}, {"mesSelecionado", 1}, {"ultimoMes", 1},
                  {"Geracao", 0}, {"usuario", "ana"}, {"meses", months}});
        EXPECT_EQ(started.Status, 200) << started.Body.dump();
        const TJson protocol = WaitProtocol(started.Body["data"].value("id", ""));
        EXPECT_EQ(protocol.value("status", -1), AStatus) << protocol.dump()
                                                         << Session->Server().Console();
        return protocol;
    }

    static double Number(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? 0 : row.begin()->second.AsFloat();
    }
    // The journal's lines of entity 1 / 2024 (the line table as LIVRO: P, O or C).
    static std::string Lines() {
        std::string lines;
        for (const char* book : {"P", "O", "C"})
            lines += std::string(lines.empty() ? "" : " UNION ALL ") + "SELECT '" + book +
                     "' AS LIVRO, L.ECTCE_CODIGO, L.MES, L.DEBITO, L.CREDITO"
                     " FROM CON_NCLIVROS_DIARIO_CTAS_SALDO" + book +
                     " L WHERE L.ENT_CODIGO = 1 AND L.EXE_ANO = 2024";
        return "(" + lines + ")";
    }

    // "1.234,56" as a number.
    static double Amount(std::string AText) {
        std::string plain;
        for (char c : AText)
            if (c != '.')
                plain += c == ',' ? '.' : c;
        return std::stod(plain);
    }
    // The amounts of the first line of the print that starts with "Total".
    static std::vector<double> Totals(const std::string& AText) {
        static const std::regex line("(^|\n)[ \t]*Total[^\n]*");
        static const std::regex amount("-?[0-9]{1,3}(\\.[0-9]{3})*,[0-9]{2}");
        std::smatch found;
        std::vector<double> amounts;
        if (!std::regex_search(AText, found, line))
            return amounts;
        const std::string total = found.str();
        for (auto it = std::sregex_iterator(total.begin(), total.end(), amount);
             it != std::sregex_iterator(); ++it)
            amounts.push_back(Amount(it->str()));
        return amounts;
    }
    // The text of the print's line of the account.
    // An eleven-digit account as the trial balances print it, the national chart's dotted form
    // (11111190000 is 1.1.1.1.1.19.00).
    static std::string Dotted(const std::string& AAccount) {
        const std::string c = AAccount.substr(0, 9);
        return std::string() + c[0] + '.' + c[1] + '.' + c[2] + '.' + c[3] + '.' + c[4] + '.' +
               c.substr(5, 2) + '.' + c.substr(7, 2);
    }
    // The print's line of the account, bare (the ledger) or dotted (the trial balances).
    static std::string Row(const std::string& AText, const std::string& AAccount) {
        size_t at = AText.find(AAccount);
        if (at == std::string::npos)
            at = AText.find(Dotted(AAccount));
        if (at == std::string::npos)
            return "";
        const size_t start = AText.rfind('\n', at);
        return AText.substr(start == std::string::npos ? 0 : start + 1,
                            AText.find('\n', at) - (start == std::string::npos ? 0 : start + 1));
    }

    static TJson Verification() {
        const TAnswer answer = Send("GET", "contabilizar/verificarInconsistencia/");
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body.value("data", TJson::object());
    }
    // The journal check's findings of entity 1 / 2024: "kind|description".
    static std::vector<std::string> Findings() {
        std::vector<std::string> findings;
        auto data = Session->Database()->GetDataSet(
            "SELECT CODIGO_ERRO || '|' || DESCRICAO AS V FROM CON_NCLIVROS_INCONSISTENCIAS"
            " WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024 AND CODIGO > 0 ORDER BY ID");
        for (auto& rows = data->DataSet(); !rows.Eof(); rows.Next())
            findings.push_back(rows.ValueByName("V").AsString());
        return findings;
    }
};

TEST_F(TrialBalanceFromJournalOnBothEnginesTest, TheTrialBalancesListTheJournalsAccountsWithEqualDebitsAndCredits) {
    ASSERT_GT(Number("SELECT COUNT(*) FROM " + Lines() + " X WHERE X.MES = 1"), 0);
    struct TCase {
        const char* What;
        int Tag;
        TJson Options;
        const char* Books;  // the line tables the print sums
        int Month;          // the month of the movement
    } cases[] = {
        {"por conta do tribunal", 213, {{"tipoBalancete", 0}, {"mes1", 1}}, "POC", 1},
        {"por conta do tribunal, orçamento", 213, {{"tipoBalancete", 2}}, "POC", 99},
        {"PCASP", 280, {{"mes2", 1}, {"tipoBalancete", 0}}, "POC", 1},
        {"PCASP, orçamento", 280, {{"tipoBalancete", 2}}, "POC", 99},
        {"PCASP patrimonial", 280, {{"mes2", 1}, {"tipoBalancete", 0}, {"tiposistematce", "P"}}, "P", 1},
        {"PCASP orçamentário", 280, {{"mes2", 1}, {"tipoBalancete", 0}, {"tiposistematce", "O"}}, "O", 1},
        {"PCASP de controle", 280, {{"mes2", 1}, {"tipoBalancete", 0}, {"tiposistematce", "C"}}, "C", 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TResult printed = PrintOf(c.Tag, c.Options);
        ASSERT_EQ(printed.Status, 2) << printed.Message << Session->Server().Console();
        // The month's movement of the books printed: its debits, equal to its credits.
        std::string books;
        for (const char* b = c.Books; *b; ++b)
            books += std::string(books.empty() ? "'" : ", '") + *b + "'";
        const std::string where =
            " X WHERE X.MES = " + std::to_string(c.Month) + " AND X.LIVRO IN (" + books + ")";
        const double debits = Number("SELECT SUM(X.DEBITO) FROM " + Lines() + where);
        EXPECT_GT(debits, 0);
        EXPECT_EQ(debits, Number("SELECT SUM(X.CREDITO) FROM " + Lines() + where));
        const std::vector<double> totals = Totals(printed.Text);
        ASSERT_GE(totals.size(), 2u) << printed.Text;
        // Tag 213 totals each balance on its side around the movement: the balances before, the
        // debits and credits, the balances after; debit balances equal credit balances.
        const size_t movement = c.Tag == 213 ? 2 : totals.size() - 2;
        ASSERT_GE(totals.size(), movement + 2) << printed.Text;
        EXPECT_EQ(totals[movement], debits) << printed.Text;
        EXPECT_EQ(totals[movement + 1], debits) << printed.Text;
        if (c.Tag == 213) {
            ASSERT_EQ(totals.size(), 6u) << printed.Text;
            EXPECT_NEAR(totals[0], totals[1], 0.001) << printed.Text;
            EXPECT_NEAR(totals[4], totals[5], 0.001) << printed.Text;
        }
        // Every account the journal moved in those books up to the month is listed.
        auto accounts = Session->Database()->GetDataSet(
            "SELECT DISTINCT X.ECTCE_CODIGO FROM " + Lines() + " X WHERE X.LIVRO IN (" + books +
            ") AND (X.MES = 99 OR X.MES <= " + std::to_string(c.Month == 99 ? -1 : c.Month) + ")");
        for (auto& rows = accounts->DataSet(); !rows.Eof(); rows.Next())
            EXPECT_NE(printed.Text.find(Dotted(rows.ValueByName("ECTCE_CODIGO").AsString())),
                      std::string::npos)
                << rows.ValueByName("ECTCE_CODIGO").AsString() << "\n" << printed.Text;
        EXPECT_EQ(printed.Text.find("Livros Inconsistentes"), std::string::npos) << printed.Text;
    }
    // The appropriations' available credit in both trial balances and the ledger: opening (the
    // budget law), January's debits (the commitments and the decree's reduction), credits (the
    // decree's credit and the annulment) and closing, by its nature.
    for (int tag : {213, 280, 257}) {
        SCOPED_TRACE(tag);
        const TResult trial = PrintOf(tag, {{"mes1", 1}, {"mes2", 1}, {"tipoBalancete", 0}, {"tipo", 0},
                                            {"contatce1", tag == 257 ? "6221" : ""},
                                            {"superavitF", "T"}});
        ASSERT_EQ(trial.Status, 2) << trial.Message;
        const std::string row = Row(trial.Text, "62211000000");
        for (const char* figure : {"150.000,00", "63.000,00", "21.245,79", "108.245,79"})
            EXPECT_NE(row.find(figure), std::string::npos) << figure << "\n" << trial.Text;
    }
}

// The events print lists every shipped event with its debit and credit accounts and their titles.
TEST_F(TrialBalanceFromJournalOnBothEnginesTest, TheEventsPrintListsTheShippedEventsWithTheirAccounts) {
    const TResult printed = PrintOf(269);
    ASSERT_EQ(printed.Status, 2) << printed.Message;
    auto events = Session->Database()->GetDataSet(
        "SELECT CDEVENTOCONTABIL, CONTA_DEBITO, CONTA_CREDITO FROM TORVANE_EVENTO_CONTABIL"
        " WHERE ENT_CODIGO IS NULL");
    int count = 0;
    for (auto& rows = events->DataSet(); !rows.Eof(); rows.Next(), ++count)
        for (const char* column : {"CDEVENTOCONTABIL", "CONTA_DEBITO", "CONTA_CREDITO"})
            EXPECT_NE(printed.Text.find(rows.ValueByName(column).AsString()), std::string::npos)
                << column << " " << rows.ValueByName(column).AsString();
    EXPECT_GT(count, 10);
    for (const char* title : {"PREVISAO INICIAL DA RECEITA BRUTA", "Conta PCASP da conta bancária do"})
        EXPECT_NE(printed.Text.find(title), std::string::npos) << title << "\n" << printed.Text;
}

// Accounts 3 and 4 are both booked on 1.1.1.1.1.19 (banks' movement accounts), whose
// opening load is their opening balances, whose January is what their statements moved, and
// whose closing is their two statements' balances.
TEST_F(TrialBalanceFromJournalOnBothEnginesTest, TheBanksPcaspAccountClosesOnTheBankStatementsBalance) {
    const double closing =
        Number("SELECT SUM(S.SALDO) FROM CON_CONTA_CORRENTE C, TORVANE_SALDO_CONTA(2024, 1,"
               " C.COC_CODIGO, '2024-01-31') S WHERE C.ENT_CODIGO = 1 AND C.COC_CODIGO IN (3, 4)");
    const double opening =
        Number("SELECT SUM(SALDO_INICIAL) FROM CON_CONTA_CORRENTE_FONTE WHERE ENT_CODIGO = 1 AND"
               " EXE_ANO = 2024 AND COC_CODIGO IN (3, 4)");
    EXPECT_NEAR(closing, 45543.21, 0.001);
    EXPECT_EQ(opening, 20000);
    const std::string bank = " X WHERE X.ECTCE_CODIGO = '11111190000'";
    EXPECT_EQ(Number("SELECT SUM(X.DEBITO) - SUM(X.CREDITO) FROM " + Lines() + bank + " AND X.MES = 1"),
              closing - opening);
    EXPECT_EQ(Number("SELECT SUM(X.DEBITO) - SUM(X.CREDITO) FROM " + Lines() + bank + " AND X.MES = 0"),
              opening);
    const TResult trial = PrintOf(280, {{"mes2", 1}, {"tipoBalancete", 0}, {"tiposistematce", "P"}});
    ASSERT_EQ(trial.Status, 2) << trial.Message;
    EXPECT_NE(Row(trial.Text, "11111190000").find("45.543,21"), std::string::npos) << trial.Text;
}

// The balance-update job writes each month's balances again from the journal: lost balance rows
// come back as the per-account sums of the month's lines.
TEST_F(TrialBalanceFromJournalOnBothEnginesTest, TheBalanceUpdateWritesEachMonthsBalancesFromTheJournal) {
    auto db = Session->Database();
    const std::string sums =
        "(SELECT X.MES, X.ECTCE_CODIGO, SUM(X.DEBITO) AS DEBITO, SUM(X.CREDITO) AS CREDITO FROM " +
        Lines() + " X GROUP BY X.MES, X.ECTCE_CODIGO)";
    db->ExecuteSql("DELETE FROM CON_NCLIVROS_DIARIO_SALDO WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024");
    const TAnswer started = Send("POST", "atualizarsaldos/?entidade=1&exercicio=2024&idusuario=1",
                                 {{"entidade", 1}, {"exercicio", 2024}, {"mesSelecionado", 1}});
    ASSERT_EQ(started.Status, 200) << started.Body.dump();
    EXPECT_EQ(WaitProtocol(started.Body["data"].value("id", "")).value("status", -1), 2);
    EXPECT_GT(Number("SELECT COUNT(*) FROM " + sums + " L"), 0);
    // Every account of every month's lines has its row with the same sums, and no other row.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM " + sums +
                     " L JOIN CON_NCLIVROS_DIARIO_SALDO S ON S.ENT_CODIGO = 1 AND S.EXE_ANO = 2024"
                     " AND S.MES = L.MES AND S.ECTE_CODIGO = L.ECTCE_CODIGO AND S.DEBITO = L.DEBITO"
                     " AND S.CREDITO = L.CREDITO"),
              Number("SELECT COUNT(*) FROM " + sums + " L"));
    EXPECT_EQ(Number("SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO_SALDO WHERE ENT_CODIGO = 1 AND"
                     " EXE_ANO = 2024"),
              Number("SELECT COUNT(*) FROM " + sums + " L"));
}

// The check reports nothing on the year's books; an entry planted in January (no route writes a
// broken one) is found with the catalogue's text until a regeneration of the month replaces it.
TEST_F(TrialBalanceFromJournalOnBothEnginesTest, TheJournalCheckFindsNothingInTheYearAndFindsAPlantedEntry) {
    EXPECT_EQ(Verification().value("possuiInconsistencia", true), false);
    EXPECT_TRUE(Findings().empty());
    struct TLine {
        const char* Account;
        double Debit, Credit;
    };
    struct TCase {
        const char* What;
        std::vector<TLine> Lines;
        std::string Finding;
    } cases[] = {
        {"a line without its counterpart",
         {{"11111190000", 100, 0}, {"21311010100", 0, 90}},
         "30|O lançamento 990001 de Janeiro não fecha no livro Patrimonial: débitos 100.00,"
         " créditos 90.00."},
        {"an account the chart lacks",
         {{"11111990000", 100, 0}, {"21311010100", 0, 100}},
         "31|A conta 11111990000, lançada em Janeiro, não existe no plano de contas PCASP do"
         " exercício."},
        {"a synthetic account",
         {{"11100000000", 100, 0}, {"21311010100", 0, 100}},
         "32|A conta 11100000000, lançada em Janeiro, é sintética no plano de contas PCASP do"
         " exercício."},
    };
    auto db = Session->Database();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        db->ExecuteSql(
            "INSERT INTO CON_NCLIVROS_DIARIO (ID_NCLIVRO, EXE_ANO, ENT_CODIGO, MES, DATA, TABELA,"
            " ID_TABELA, ID_LIVROSEQ) VALUES (990001, 2024, 1, 1, '2024-01-31', 'CON_EMPENHO', 11,"
            " 990001)");
        int line = 0;
        for (const TLine& l : c.Lines)
            db->ExecuteSql(
                "INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDOP (ID_NCLIVROCONTA, ID_NCLIVRO, EXE_ANO,"
                " ENT_CODIGO, MES, MCC_DATA, ECTCE_CODIGO, DEBITO, CREDITO, TIPO_LIVRO, ID_TABELA)"
                " VALUES (?, 990001, 2024, 1, 1, '2024-01-31', ?, ?, ?, 'P', 11)",
                {990001 + line++, std::string(l.Account), l.Debit, l.Credit});
        EXPECT_EQ(Verification().value("possuiInconsistencia", false), true);
        EXPECT_EQ(Findings(), std::vector<std::string>{c.Finding});
        // The trial balance flags the unbalanced entry itself.
        const TResult trial = PrintOf(280, {{"mes2", 1}, {"tipoBalancete", 0}});
        ASSERT_EQ(trial.Status, 2) << trial.Message;
        EXPECT_EQ(trial.Text.find("*** Livros Inconsistentes ***") != std::string::npos,
                  c.Finding.rfind("30|", 0) == 0)
            << trial.Text;
        // A regeneration of January replaces the planted entry, and the check after it finds
        // nothing.
        Generate();
        EXPECT_EQ(Number("SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO WHERE ID_NCLIVRO = 990001"), 0);
        EXPECT_TRUE(Findings().empty());
        EXPECT_EQ(Verification().value("possuiInconsistencia", true), false);
    }
    // A sent entry is kept by the regeneration, so the run that finds it unbalanced ends as
    // failed instead of done.
    db->ExecuteSql(
        "INSERT INTO CON_NCLIVROS_DIARIO (ID_NCLIVRO, EXE_ANO, ENT_CODIGO, MES, DATA, TABELA,"
        " ID_TABELA, ID_LIVROSEQ, PROTOCOLO) VALUES (990002, 2024, 1, 1, '2024-01-31',"
        " 'CON_EMPENHO', 11, 990002, 'R1')");
    db->ExecuteSql(
        "INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDOC (ID_NCLIVROCONTA, ID_NCLIVRO, EXE_ANO,"
        " ENT_CODIGO, MES, MCC_DATA, ECTCE_CODIGO, DEBITO, CREDITO, TIPO_LIVRO, ID_TABELA)"
        " VALUES (990002, 990002, 2024, 1, 1, '2024-01-31', '82111010000', 50, 0, 'C', 11)");
    Generate(4);
    WaitJobsEnded();  // the failed run's child hands the client the findings report last
    EXPECT_EQ(Findings(), std::vector<std::string>{
                              "30|O lançamento 990002 de Janeiro não fecha no livro Controle:"
                              " débitos 50.00, créditos 0.00."});
    db->ExecuteSql("DELETE FROM CON_NCLIVROS_DIARIO_CTAS_SALDOC WHERE ID_NCLIVRO = 990002");
    db->ExecuteSql("DELETE FROM CON_NCLIVROS_DIARIO WHERE ID_NCLIVRO = 990002");
    Generate();
    EXPECT_TRUE(Findings().empty());
}

}  // namespace scenario_year
