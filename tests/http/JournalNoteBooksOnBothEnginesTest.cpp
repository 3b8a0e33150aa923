// A PCASP journal note entered by hand posts its own lines: book generation gives the note one
// journal entry (posting code 33, or 3 under the opening load for a note of the opening period)
// whose account lines are the note's lines, each on its account and book, a debit or a credit of
// its value. A rerun keeps the entry once; a note's reversal posts the reverse.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace journal_note_books_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/";

class JournalNoteBooksOnBothEnginesTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        // The exercise takes the federal chart as it is opened.
        StartSession("", {testing_support::OpenedExercise(2024)});
        if (HasFatalFailure())
            return;
        for (const char* sql :
             {"UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
              " MATCHING (ENT_CODIGO)",
              "UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, IMPORTACAO)"
              " VALUES (1, 'Prefeitura', 'N') MATCHING (ENT_CODIGO)"})
            Session->Database()->ExecuteSql(sql);
    }

    static TAnswer Send(const std::string& ARoute, const TJson& ABody) {
        auto client = Session->Client();
        client.set_read_timeout(30, 0);
        const TAnswer answer =
            Answer(client.Post(kRoot + ARoute, ABody.dump(), "application/json"));
        EXPECT_EQ(answer.Status, 200) << ARoute << " " << answer.Body.dump()
                                      << Session->Server().Console();
        return answer;
    }
    static TJson Generate(const TJson& ARequest) {
        const TAnswer started =
            Send("contabilizar/?entidade=1&exercicio=2024&idusuario=1", ARequest);
        const TJson protocol = WaitProtocol(started.Body["data"].value("id", ""));
        EXPECT_EQ(protocol.value("status", -1), 2) << protocol.dump()
                                                   << Session->Server().Console();
        return protocol;
    }
    // A full run of the budget, the opening load and January; with AGeracao 1, the queue.
    static void Run(int AGeracao = 0) {
        TJson months = TJson::array();
        for (int month : AGeracao == 0 ? std::vector<int>{99, 0, 1} : std::vector<int>{1})
            months.push_back({{"mes", month}, {"EncerrarCompetencia", false}});
        Generate({{"entidade", 1}, {"exercicio", 2024}, {"mesSelecionado", 1}, {"ultimoMes", 1},
                  {"Geracao", AGeracao}, {"usuario", "ana"}, {"meses", months}});
    }

    static TJson Line(const char* AAccount, const char* ABook, const char* ANature,
                      const char* ASide, double AValue) {
        return {{"etceCodigo", AAccount}, {"tipoConta", ABook}, {"tipoSaldo", ANature},
                {"tipoLancamento", ASide}, {"valor", AValue}};
    }
    // A patrimonial line, with the audit-court code and the source that give a note its balance
    // for a reversal (the whole note: 600, the credits of both books).
    static TJson Patrimonial(const char* AAccount, const char* ASide) {
        TJson line = Line(AAccount, "P", ASide, ASide, 300);
        line["tceCodigo"] = 3;
        line["fonteRecursos"] = "1500000";
        line["desdobramentoFonte"] = 0;
        return line;
    }
    // A note of 300: material used (patrimonial) and the availability it takes (control).
    static TJson Note(int APeriodo, int AMovimento, const char* ADate, const char* ADescription) {
        return {{"codigo", 0}, {"dataLancamento", ADate}, {"tipoPeriodo", APeriodo},
                {"tipoCaixa", 1}, {"tmcCodigo", AMovimento}, {"descricao", ADescription},
                {"observacao", "Ajuste manual"},
                {"conNotasDet",
                 TJson::array({Patrimonial("33111990000", "D"), Patrimonial("21311010100", "C"),
                               Line("82111010000", "C", "C", "D", 300),
                               Line("82114010000", "C", "C", "C", 300)})}};
    }

    static double Number(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? 0 : row.begin()->second.AsFloat();
    }
    // The journal entries of a posting code: "month tmc history" each.
    static std::vector<std::string> Entries(int ACode) {
        std::vector<std::string> entries;
        auto data = Session->Database()->GetDataSet(
            "SELECT MES, HISTORICO FROM CON_NCLIVROS_DIARIO WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024"
            " AND ID_TABELA = " + std::to_string(ACode) + " ORDER BY ID_NCLIVRO");
        auto& rows = data->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next())
            entries.push_back(rows.ValueByName("MES").AsString() + " " +
                              rows.ValueByName("HISTORICO").AsString());
        return entries;
    }
    // The account lines of a posting code's entries: "book account debit credit tmc" each, in
    // the order of the entries and of their lines.
    static std::vector<std::string> Lines(int ACode) {
        std::vector<std::string> lines;
        for (const char* book : {"P", "C", "O"}) {
            auto data = Session->Database()->GetDataSet(
                std::string("SELECT L.ECTCE_CODIGO, CAST(L.DEBITO AS INTEGER) AS D,"
                            " CAST(L.CREDITO AS INTEGER) AS C, L.TMC_CODIGO, L.MES"
                            " FROM CON_NCLIVROS_DIARIO_CTAS_SALDO") +
                book + " L WHERE L.ENT_CODIGO = 1 AND L.EXE_ANO = 2024 AND L.ID_TABELA = " +
                std::to_string(ACode) + " ORDER BY L.ID_NCLIVRO, L.ID_NCLIVROCONTA");
            auto& rows = data->DataSet();
            for (rows.First(); !rows.Eof(); rows.Next())
                lines.push_back(std::string(book) + " " +
                                rows.ValueByName("ECTCE_CODIGO").AsString() + " " +
                                rows.ValueByName("D").AsString() + " " +
                                rows.ValueByName("C").AsString() + " " +
                                rows.ValueByName("TMC_CODIGO").AsString() + " " +
                                rows.ValueByName("MES").AsString());
        }
        return lines;
    }
    // Entries of the journal whose debits and credits differ in one of their books.
    static double Unbalanced() {
        std::string lines;
        for (const char* book : {"P", "C", "O"})
            lines += std::string(lines.empty() ? "" : " UNION ALL ") + "SELECT '" + book +
                     "' AS B, ID_NCLIVRO, DEBITO, CREDITO FROM CON_NCLIVROS_DIARIO_CTAS_SALDO" +
                     book + " WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024";
        return Number("SELECT COUNT(*) FROM (SELECT X.B, X.ID_NCLIVRO FROM (" + lines +
                      ") X GROUP BY X.B, X.ID_NCLIVRO HAVING SUM(X.DEBITO) <> SUM(X.CREDITO))");
    }
};

TEST_F(JournalNoteBooksOnBothEnginesTest, ANoteEntersTheJournalOnceWithItsLinesAndItsReversalPostsTheReverse) {
    const TAnswer monthly = Send("notalancamento/", Note(1, 2, "15/01/2024", "Consumo de material"));
    ASSERT_TRUE(monthly.Body["data"].contains("processoContabilizacao")) << monthly.Body.dump();
    const int codigo = monthly.Body["data"].value("codigo", 0);
    ASSERT_GT(codigo, 0);
    const TAnswer opening = Send("notalancamento/", Note(0, 1, "02/01/2024", "Saldo de abertura"));
    ASSERT_EQ(opening.Status, 200);

    // The monthly note is one entry of January, the opening note one of the opening load; the
    // lines are the note's, on their books and accounts, in its order.
    Run();
    const std::vector<std::string> noteLines = {
        "P 33111990000 300 0 2 1", "P 21311010100 0 300 2 1",
        "C 82111010000 300 0 2 1", "C 82114010000 0 300 2 1"};
    EXPECT_EQ(Entries(33), std::vector<std::string>{"1 Consumo de material"});
    EXPECT_EQ(Lines(33), noteLines);
    EXPECT_EQ(Entries(3), std::vector<std::string>{"0 Saldo de abertura"});
    EXPECT_EQ(Lines(3), (std::vector<std::string>{
                            "P 33111990000 300 0 1 0", "P 21311010100 0 300 1 0",
                            "C 82111010000 300 0 1 0", "C 82114010000 0 300 1 0"}));
    EXPECT_EQ(Unbalanced(), 0);
    // The month's balances hold the note.
    EXPECT_EQ(Number("SELECT SUM(DEBITO) FROM CON_NCLIVROS_DIARIO_SALDO WHERE ENT_CODIGO = 1"
                     " AND EXE_ANO = 2024 AND MES = 1 AND ECTE_CODIGO = '33111990000'"),
              300);

    // A rerun keeps it once.
    Run();
    EXPECT_EQ(Entries(33), std::vector<std::string>{"1 Consumo de material"});
    EXPECT_EQ(Lines(33), noteLines);
    EXPECT_EQ(Entries(3).size(), 1u);

    // The reversal of the whole note, queued by its route, posts the lines with the sides
    // exchanged, as a reversal (6): the note and its reversal leave nothing on the accounts.
    const TAnswer reversed = Send("notalancamento/estorno?codigoestorno=" +
                                      std::to_string(codigo) +
                                      "&dataestorno=20/01/2024&valorestorno=600",
                                  TJson::object());
    ASSERT_EQ(reversed.Body.value("data", ""), "Nota de lançamento estornada.")
        << reversed.Body.dump();
    Run(1);
    EXPECT_EQ(Entries(33), (std::vector<std::string>{"1 Consumo de material",
                                                     "1 Nota de Estorno Consumo de material"}));
    std::vector<std::string> both = noteLines;
    for (const char* line : {"P 33111990000 0 300 6 1", "P 21311010100 300 0 6 1",
                                    "C 82111010000 0 300 6 1", "C 82114010000 300 0 6 1"})
        both.push_back(line);
    std::vector<std::string> stored = Lines(33);
    std::sort(stored.begin(), stored.end());
    std::sort(both.begin(), both.end());
    EXPECT_EQ(stored, both);
    EXPECT_EQ(Unbalanced(), 0);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM CON_NCLISTA_GERACAO WHERE ENT_CODIGO = 1"), 0);
    // A full rerun keeps the note and its reversal once each.
    Run();
    EXPECT_EQ(Entries(33).size(), 2u);
    EXPECT_EQ(Number("SELECT SUM(L.DEBITO - L.CREDITO) FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP L"
                     " WHERE L.ENT_CODIGO = 1 AND L.EXE_ANO = 2024 AND L.ID_TABELA = 33"
                     " AND L.ECTCE_CODIGO = '33111990000'"),
              0);
}

}  // namespace journal_note_books_tests
