// The month balances of the books (CON_NCLIVROS_DIARIO_SALDO) against the account lines they
// sum: after a full run of a quarter, after a queued regeneration of one note in a month that is
// not the run's last and of one in the last, each month's balance of each account is the sum of
// its lines in that month, with no row for an account without lines; and a full rerun leaves
// balances and lines as they were. The notes are entered and edited through their route.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BookNotes.hpp"
#include "Session.hpp"

namespace month_balances_tests {

using TJson = nlohmann::ordered_json;
using book_notes::TNoteLine;

const std::string kRoot = "/api/v1/torvane/contabil/";

class MonthBalancesOfTheBooksTest : public testing_support::TSessionSuite {
protected:
    // Exercise 2024 opened in the database the server starts on; each test opens it again.
    static void SetUpTestSuite() { StartSession("", {testing_support::OpenedExercise(2024)}); }
    void SetUp() override {
        auto db = Session->Database();
        db->ExecuteSql("DELETE FROM REGISTRO_GERACAO");
        db->ExecuteSql("DELETE FROM CON_NCGERACAO_LIVROS");
        book_notes::OpenExercise(*Session);
        for (const char* table :
             {"CON_NOTAS_LANCAMENTOS_PCASP_DET", "CON_NOTAS_LANCAMENTOS_PCASP", "CON_NCLISTA_GERACAO",
              "CON_NCLIVROS_DIARIO_CTAS_SALDOC", "CON_NCLIVROS_DIARIO_CTAS_SALDOO",
              "CON_NCLIVROS_DIARIO_CTAS_SALDOP", "CON_NCLIVROS_DIARIO", "CON_NCLIVROS_DIARIO_SALDO"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
    }

    // Saves a note of ALines dated the 10th of AMonth (a new one when ANote is null, else ANote
    // edited); the note as the route answers it.
    // A note of the opening period (ATipoPeriodo 0, an opening movement) is the opening load's,
    // month 0.
    static TJson Save(int AMonth, const std::vector<TNoteLine>& ALines, const std::string& AText,
                      const TJson& ANote = TJson(), int ATipoPeriodo = 1) {
        TJson lines = TJson::array();
        for (const TNoteLine& line : ALines) {
            const char group = line.Account[0];
            const bool debitNature = group == '1' || group == '3' || group == '5' || group == '7';
            lines.push_back({{"etceCodigo", line.Account}, {"tipoConta", line.Book},
                             {"tipoSaldo", debitNature ? "D" : "C"}, {"tipoLancamento", line.Side},
                             {"valor", line.Value}});
        }
        char date[11];
        snprintf(date, sizeof date, "10/%02d/2024", AMonth);
        TJson note = {{"codigo", 0},        {"dataLancamento", date}, {"tipoPeriodo", ATipoPeriodo},
                      {"tipoCaixa", 1},     {"tmcCodigo", ATipoPeriodo == 0 ? 1 : 2},         {"descricao", AText},
                      {"observacao", AText}, {"conNotasDet", lines}};
        if (!ANote.is_null())
            for (const char* key : {"codigo", "id"})
                if (ANote.contains(key))
                    note[key] = ANote[key];
        auto client = Session->Client();
        client.set_read_timeout(60, 0);
        client.set_default_headers({{"entidade", "1"},
                                    {"idusuario", "1"},
                                    {"exercicio", "2024"},
                                    {"competencia", std::to_string(AMonth)}});
        const TAnswer answer =
            Answer(client.Post(kRoot + "notalancamento/", note.dump(), "application/json"));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        const TJson data = answer.Body.value("data", TJson::object());
        return data.is_object() ? data : TJson::object();
    }

    // A run of the months AMonths (the last the run's last), full or of the queue (AGeracao 1).
    static void Run(const std::vector<int>& AMonths, int AGeracao) {
        TJson months = TJson::array();
        for (int month : AMonths) months.push_back({{"mes", month}, {"EncerrarCompetencia", false}});
        const TJson body = {{"entidade", 1},        {"exercicio", 2024},
                            {"mesSelecionado", AMonths.back()}, {"ultimoMes", AMonths.back()},
                            {"Geracao", AGeracao},  {"usuario", "ana"},
                            {"meses", months}};
        auto client = Session->Client();
        client.set_read_timeout(60, 0);
        const TAnswer started = Answer(client.Post(
            kRoot + "contabilizar/?entidade=1&exercicio=2024&idusuario=1", body.dump(),
            "application/json"));
        ASSERT_EQ(started.Status, 200) << started.Body.dump();
        const TJson protocol = WaitProtocol(started.Body["data"].value("id", ""));
        ASSERT_EQ(protocol.value("status", -1), 2) << protocol.dump() << Session->Server().Console();
    }

    // "month account debit credit" rows of ASql, in its order.
    static std::vector<std::string> Rows(const std::string& ASql) {
        std::vector<std::string> rows;
        auto data = Session->Database()->GetDataSet(ASql);
        auto& set = data->DataSet();
        for (set.First(); !set.Eof(); set.Next())
            rows.push_back(set.ValueByName("MES").AsString() + " " +
                           TAscii::Trim(set.ValueByName("CONTA").AsString()) + " " +
                           set.ValueByName("D").AsString() + " " + set.ValueByName("C").AsString());
        return rows;
    }
    // The balance table of entity 1 / 2024, by month and account.
    static std::vector<std::string> Balances() {
        return Rows("SELECT MES, ECTE_CODIGO AS CONTA, CAST(COALESCE(DEBITO, 0) * 100 AS BIGINT) D,"
                    " CAST(COALESCE(CREDITO, 0) * 100 AS BIGINT) C FROM CON_NCLIVROS_DIARIO_SALDO"
                    " WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024 ORDER BY MES, ECTE_CODIGO");
    }
    // The per-account sums of the three line tables, by month and account.
    static std::vector<std::string> LineSums() {
        std::string lines;
        for (const char* book : {"C", "O", "P"})
            lines += std::string(lines.empty() ? "" : " UNION ALL ") +
                     "SELECT MES, ECTCE_CODIGO, DEBITO, CREDITO FROM CON_NCLIVROS_DIARIO_CTAS_SALDO" +
                     book + " WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024";
        return Rows("SELECT L.MES, L.ECTCE_CODIGO AS CONTA,"
                    " CAST(SUM(COALESCE(L.DEBITO, 0)) * 100 AS BIGINT) D,"
                    " CAST(SUM(COALESCE(L.CREDITO, 0)) * 100 AS BIGINT) C FROM (" + lines +
                    ") L GROUP BY L.MES, L.ECTCE_CODIGO ORDER BY 1, 2");
    }
    // Every line of the journal in the order of its entries: "book line month account debit
    // credit" (a full run numbers its entries anew).
    static std::vector<std::string> AllLines() {
        std::vector<std::string> all;
        for (const char* book : {"C", "O", "P"}) {
            auto data = Session->Database()->GetDataSet(
                std::string("SELECT ID_NCLIVRO, ID_NCLIVROCONTA, MES, ECTCE_CODIGO, DEBITO, CREDITO"
                            " FROM CON_NCLIVROS_DIARIO_CTAS_SALDO") +
                book + " WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024 ORDER BY ID_NCLIVRO, ID_NCLIVROCONTA");
            auto& set = data->DataSet();
            for (set.First(); !set.Eof(); set.Next()) {
                std::string row = book;
                for (const char* column :
                     {"ID_NCLIVROCONTA", "MES", "ECTCE_CODIGO", "DEBITO", "CREDITO"})
                    row += " " + set.ValueByName(column).AsString();
                all.push_back(row);
            }
        }
        return all;
    }
};

// Lines of a note of value AValue on the three books; AVariant moves the patrimonial pair to
// other accounts, so that an edit takes lines off some accounts and puts them on others.
std::vector<TNoteLine> NoteLines(double AValue, int AVariant) {
    std::vector<TNoteLine> lines =
        AVariant == 0 ? book_notes::Patrimonial(AValue)
                      : std::vector<TNoteLine>{{"33231990000", "P", "D", AValue},
                                               {"23711020000", "P", "C", AValue}};
    for (const TNoteLine& line : book_notes::Control(AValue)) lines.push_back(line);
    lines.push_back({"62213030000", "O", "D", AValue});
    lines.push_back({"62213040000", "O", "C", AValue});
    return lines;
}

TEST_F(MonthBalancesOfTheBooksTest, BalancesAreTheSumsOfTheLinesAfterRunsAndQueuedRegenerations) {
    // Two notes in each month of the quarter.
    std::vector<std::vector<TJson>> notes(4);
    for (int month = 1; month <= 3; ++month)
        for (int n = 0; n < 2; ++n) {
            notes[month].push_back(Save(month, NoteLines(100 * month + 10 * n + 0.25, n),
                                        "Nota " + std::to_string(month) + "." + std::to_string(n)));
            ASSERT_GT(notes[month].back().value("codigo", 0), 0) << notes[month].back().dump();
        }
    Run({1, 2, 3}, 0);
    ASSERT_FALSE(LineSums().empty());
    EXPECT_EQ(Balances(), LineSums()) << "after the full run";

    // One note edited and its queue row regenerated: its value changes and, for variant 1, its
    // patrimonial pair moves to other accounts (the old accounts' rows lose their lines).
    struct TCase {
        const char* Name;
        int Month;
        int Note;
        double Value;
        int Variant;
    };
    const TCase cases[] = {
        {"a month before the run's last, the same accounts", 1, 0, 77.5, 0},
        {"a month before the run's last, other accounts", 2, 0, 55.75, 1},
        {"the run's last month, the same accounts", 3, 1, 12.5, 1},
        {"the run's last month, other accounts", 3, 0, 99.0, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TJson saved =
            Save(c.Month, NoteLines(c.Value, c.Variant), "Nota editada", notes[c.Month][c.Note]);
        ASSERT_EQ(saved.value("codigo", 0), notes[c.Month][c.Note].value("codigo", -1)) << saved.dump();
        Run({c.Month}, 1);
        EXPECT_EQ(Balances(), LineSums());
        // The note's entry is written again, not doubled.
        EXPECT_EQ(Session->Database()
                      ->GetValueFromSql("SELECT COUNT(*) N FROM CON_NCLIVROS_DIARIO"
                                        " WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024")["N"]
                      .AsInteger(),
                  6);
        EXPECT_EQ(Session->Database()
                      ->GetValueFromSql("SELECT COUNT(*) N FROM CON_NCLISTA_GERACAO WHERE ENT_CODIGO = 1")["N"]
                      .AsInteger(),
                  0);
    }

    // A full rerun writes the same lines and the same balances.
    const std::vector<std::string> balances = Balances(), lines = LineSums();
    Run({1, 2, 3}, 0);
    EXPECT_EQ(Balances(), balances);
    EXPECT_EQ(LineSums(), lines);
    const std::vector<std::string> all = AllLines();
    Run({1, 2, 3}, 0);
    EXPECT_EQ(AllLines(), all) << "a second rerun";
    EXPECT_EQ(Balances(), balances);
}

// A run that writes whole months moves their balances once per month from the lines it wrote
// and removed, not line by line; a queued regeneration moves them line by line. Here the month
// updates refuse (as a customer's procedures may do nothing of the kind), so what the balances
// hold is what the run's own writes of the lines left: in the opening load's month and in
// January, with the opening note moved to other accounts and back between runs.
TEST_F(MonthBalancesOfTheBooksTest, TheLinesARunWritesMoveTheirBalancesWithoutTheMonthUpdates) {
    TJson opening = Save(1, NoteLines(40.5, 0), "Nota de abertura", TJson(), 0);
    ASSERT_GT(opening.value("codigo", 0), 0) << opening.dump();
    const TJson january = Save(1, NoteLines(310.25, 0), "Nota de janeiro");
    ASSERT_GT(january.value("codigo", 0), 0) << january.dump();
    auto db = Session->Database();
    for (const char* name : {"NCSP_ATUALIZA_CONTAS", "NCSP_ATUALIZA_CONTAS_DIARIO"})
        db->ExecuteSql("INSERT INTO TORVANE_FALHAS_SUBSTITUTAS (NOME) VALUES (?)", {std::string(name)});
    struct TCase {
        const char* Name;
        bool Opening;   // the note edited before the run: the opening one, else January's
        double Value;   // its new value, 0 none edited
        int Variant;
        int Geracao;
        std::vector<int> Months;
    };
    const TCase cases[] = {
        {"the first full run", true, 0, 0, 0, {0, 1}},
        {"a full rerun after the opening note moved to other accounts", true, 12.5, 1, 0, {0, 1}},
        {"a full rerun after it came back", true, 7.25, 0, 0, {0, 1}},
        {"a queued regeneration of the opening note", true, 66.0, 1, 1, {0}},
        {"a queued regeneration of January's", false, 18.0, 1, 1, {1}},
        {"a full rerun of January alone", false, 0, 0, 0, {1}},
        {"a full rerun of the opening load alone", true, 0, 0, 0, {0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Value != 0) {
            const TJson& note = c.Opening ? opening : january;
            const TJson saved = Save(1, NoteLines(c.Value, c.Variant),
                                     c.Opening ? "Nota de abertura" : "Nota de janeiro", note,
                                     c.Opening ? 0 : 1);
            ASSERT_EQ(saved.value("codigo", 0), note.value("codigo", -1)) << saved.dump();
        }
        Run(c.Months, c.Geracao);
        const std::vector<std::string> sums = LineSums();
        ASSERT_FALSE(sums.empty());
        ASSERT_EQ(sums.front().substr(0, 2), "0 ") << testing::PrintToString(sums);
        ASSERT_EQ(sums.back().substr(0, 2), "1 ") << testing::PrintToString(sums);
        EXPECT_EQ(Balances(), sums);
    }
    db->ExecuteSql("DELETE FROM TORVANE_FALHAS_SUBSTITUTAS");
}

}  // namespace month_balances_tests
