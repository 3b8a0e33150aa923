// torvane_books_bench: how long book generation takes for one month of N documents, for a month
// at the start of the year and one at its end (the year then holding the first month's books),
// and for the regeneration of one queued document, beside the floor: the same number of
// account lines written by one prepared INSERT in one transaction.
//
//   torvane_books_bench [--gtest_filter=...]     (TORVANE_BENCH_DOCS="1000,3000" by default)
//
// The documents are journal notes of three books (six account lines, posting code 33): one
// entered through its route, the others SQL copies of it, in January and in December 2024. It
// starts the real server (a fresh home, the embedded engine) and runs "contabilizar/" as the
// client does. The first January run also writes December, still to generate, in its
// reprocessing pass: its figure is two months' ("dec s" and "jan2 s" are one month each). A
// month's book rows are read in one copy of at most 300,000 rows, 50,000 of these notes: a
// month of more fails its run (a year of 100,000 documents holds some 8,000 a month). A benchmark, not a test: it prints its figures and fails only when a run fails.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BookNotes.hpp"
#include "Session.hpp"

namespace {

using namespace std::chrono_literals;
using TJson = nlohmann::ordered_json;

const std::string kBase = "/api/v1/torvane/contabil/";

double Seconds(std::chrono::steady_clock::time_point AStart) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - AStart).count();
}

std::vector<int> Sizes() {
    const char* text = std::getenv("TORVANE_BENCH_DOCS");
    std::vector<int> sizes;
    std::stringstream in(text && *text ? text : "1000,3000");
    for (std::string item; std::getline(in, item, ',');)
        if (const int n = std::atoi(item.c_str()); n > 0)
            sizes.push_back(n);
    return sizes;
}

class BookMonthBench : public testing_support::TSessionSuite {
protected:
    static std::shared_ptr<IConnection> Db() { return Session->Database(); }

    static int Count(const std::string& ATable, const std::string& AWhere = "1 = 1") {
        return static_cast<int>(
            Db()->GetValueFromSql("SELECT COUNT(*) N FROM " + ATable + " WHERE " + AWhere)["N"]
                .AsInteger());
    }

    // The columns of ATable, joined by commas.
    static std::string Columns(const std::string& ATable) {
        auto set = Db()->GetDataSet(
            "SELECT TRIM(RDB$FIELD_NAME) AS F FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '" +
            ATable + "' ORDER BY RDB$FIELD_POSITION");
        std::string columns;
        auto& rows = set->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next())
            columns += (columns.empty() ? "" : ", ") + rows.ValueByName("F").AsString();
        return columns;
    }
    // ASelect: the column list with the named columns replaced by expressions.
    static std::string Replaced(std::string AColumns,
                                const std::vector<std::pair<std::string, std::string>>& AWith) {
        std::string out;
        std::stringstream in(AColumns);
        for (std::string column; std::getline(in, column, ',');) {
            while (!column.empty() && column.front() == ' ') column.erase(0, 1);
            std::string value = "S." + column;
            for (const auto& [name, expression] : AWith)
                if (name == column)
                    value = expression;
            out += (out.empty() ? "" : ", ") + value;
        }
        return out;
    }

    // ACopies SQL copies of note ASource dated ADate (month AMonth), numbered from AFirst. The
    // source's lines are read by their IDs, once: reading them by note for each copy read the
    // whole line table when it had no index by note.
    static void CopyNote(int ASource, int AFirst, int ACopies, const std::string& ADate) {
        const std::string head = Columns("CON_NOTAS_LANCAMENTOS_PCASP");
        const std::string lines = Columns("CON_NOTAS_LANCAMENTOS_PCASP_DET");
        std::string ids;
        auto sourceLines = Db()->GetDataSet(
            "SELECT ID FROM CON_NOTAS_LANCAMENTOS_PCASP_DET WHERE ID_NOTA = " + std::to_string(ASource));
        auto& rows = sourceLines->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next())
            ids += (ids.empty() ? "" : ", ") + rows.ValueByName("ID").AsString();
        const std::string copyHead =
            "INSERT INTO CON_NOTAS_LANCAMENTOS_PCASP (" + head + ") SELECT " +
            Replaced(head, {{"CODIGO", ":N"}, {"ID", ":N"}, {"NCLVR_LCTO", "NULL"},
                            {"DATA_LANCAMENTO", "CAST('" + ADate + "' AS DATE)"}}) +
            " FROM CON_NOTAS_LANCAMENTOS_PCASP S WHERE S.CODIGO = " + std::to_string(ASource) + ";";
        const std::string copyLines =
            "INSERT INTO CON_NOTAS_LANCAMENTOS_PCASP_DET (" + lines + ") SELECT " +
            Replaced(lines, {{"ID_NOTA", ":N"}, {"ID", "S.ID + :N * 100"}}) +
            " FROM CON_NOTAS_LANCAMENTOS_PCASP_DET S WHERE S.ID IN (" + ids + ");";
        Db()->ExecuteSql("EXECUTE BLOCK AS DECLARE N INTEGER = " + std::to_string(AFirst) +
                         "; BEGIN WHILE (N < " + std::to_string(AFirst + ACopies) + ") DO BEGIN " +
                         copyHead + copyLines + " N = N + 1; END END");
    }

    static TJson Protocol(const std::string& AId) {
        auto res = Session->Client().Get("/api/v1/torvane/statusprotocol/" + AId);
        if (!res)
            return TJson();
        const TJson body = TJson::parse(res->body, nullptr, false);
        const TJson& list = body["data"]["protocoloRequisicoes"];
        return list.is_array() && !list.empty() ? list[0] : TJson();
    }

    // Runs a generation of AMonth (a queued regeneration when AGeracao is 1); its seconds.
    static double Generate(int AMonth, int AGeracao = 0) {
        TJson body = {{"entidade", 1},      {"exercicio", 2024},     {"mesSelecionado", AMonth},
                      {"ultimoMes", AMonth}, {"Geracao", AGeracao}, {"usuario", "bench"},
                      {"meses", TJson::array({{{"mes", AMonth}}})}};
        const auto start = std::chrono::steady_clock::now();
        auto res = Session->Client().Post(kBase + "contabilizar/?entidade=1&exercicio=2024&idusuario=1",
                                          body.dump(), "application/json");
        EXPECT_TRUE(res && res->status == 200) << (res ? res->body : "sem resposta");
        if (!res)
            return -1;
        const std::string id = TJson::parse(res->body)["data"].value("id", "");
        TJson row;
        while (Seconds(start) < 3600) {
            row = Protocol(id);
            const int status = row.value("status", -1);
            if (status == 2 || status == 4)
                break;
            std::this_thread::sleep_for(50ms);
        }
        const double seconds = Seconds(start);
        EXPECT_EQ(row.value("status", -1), 2) << row.dump();
        return seconds;
    }

    // ALines rows of the shape of an account line written by one prepared INSERT in one
    // transaction.
    static double Floor(int ALines) {
        auto db = Db();
        db->ExecuteSql("RECREATE TABLE BENCH_LINHAS (ID_NCLIVROCONTA INTEGER, ID_NCLIVRO INTEGER,"
                       " ENT_CODIGO INTEGER, EXE_ANO INTEGER, MES INTEGER, ID_TABELA VARCHAR(10),"
                       " ECTCE_CODIGO VARCHAR(100), TIPO_LIVRO VARCHAR(1), TIPO_SALDO VARCHAR(1),"
                       " MCC_DATA DATE, TMC_CODIGO VARCHAR(10), DEBITO NUMERIC(18,2),"
                       " CREDITO NUMERIC(18,2), HISTORICO VARCHAR(1000), USUARIO INTEGER)");
        const auto start = std::chrono::steady_clock::now();
        db->Starttransaction();
        for (int i = 0; i < ALines; ++i)
            db->ExecuteSql("INSERT INTO BENCH_LINHAS VALUES (?, ?, 1, 2024, 1, '33', ?, 'P', 'D',"
                           " '2024-01-15', '2', ?, NULL, 'Lancamento', 1)",
                           {i % 6 + 1, i / 6 + 1, std::string(i % 2 ? "21311010100" : "33111990000"),
                            10.25});
        db->CommitTransaction();
        const double seconds = Seconds(start);
        db->ExecuteSql("DROP TABLE BENCH_LINHAS");
        return seconds;
    }

    // The seconds of reading the book rows of AMonth as a run of the month does.
    static double Read(int AMonth) {
        const auto start = std::chrono::steady_clock::now();
        Db()->GetValueFromSql("SELECT COUNT(*) N FROM NCSP_LIVROS_DIARIO('2024-" +
                              std::string(AMonth < 10 ? "0" : "") + std::to_string(AMonth) +
                              "-01', '2024-" + std::string(AMonth < 10 ? "0" : "") +
                              std::to_string(AMonth) + "-31', 2024, 0, ',1,', 1, 0, '0', 0)");
        return Seconds(start);
    }

    // A regeneration of document ADocument of AMonth, queued as its route queues it.
    static double Requeue(int AMonth, int ADocument, const std::string& ADate) {
        Db()->ExecuteSql("INSERT INTO CON_NCLISTA_GERACAO (ID, EXE_ANO, ENT_CODIGO, ID_TABELA, FILTRO,"
                         " DATA, MES, USUARIO) VALUES (?, 2024, 1, 33, ?, ?, ?, 1)",
                         {990000 + AMonth, " and a.codigo = " + std::to_string(ADocument), ADate,
                          AMonth});
        return Generate(AMonth, 1);
    }

    static int Lines(int AMonth) {
        int lines = 0;
        for (const char* table : {"CON_NCLIVROS_DIARIO_CTAS_SALDOC", "CON_NCLIVROS_DIARIO_CTAS_SALDOO",
                                  "CON_NCLIVROS_DIARIO_CTAS_SALDOP"})
            lines += Count(table, "ENT_CODIGO = 1 AND EXE_ANO = 2024 AND MES = " + std::to_string(AMonth));
        return lines;
    }
};

TEST_F(BookMonthBench, AMonthOfNDocuments) {
    book_notes::OpenExercise(*Session);
    std::vector<book_notes::TNoteLine> lines = book_notes::Patrimonial(10.25);
    for (const auto& line : book_notes::Control(10.25)) lines.push_back(line);
    lines.push_back({"62213030000", "O", "D", 10.25});
    lines.push_back({"62213040000", "O", "C", 10.25});
    const int source = book_notes::SaveNote(*Session, 1, 15, lines, "Nota de referencia");
    ASSERT_GT(source, 0);
    int next = 1000000;
    std::printf("%7s %7s %8s %8s %8s %8s %8s %8s %8s %9s %9s\n", "docs", "lines", "read jan",
                "read dec", "jan s", "dec s", "jan2 s", "floor s", "dec/flr", "rq jan s", "rq dec s");
    for (const int docs : Sizes()) {
        auto db = Db();
        for (const char* table :
             {"CON_NCLISTA_GERACAO", "CON_NCLIVROS_DIARIO_CTAS_SALDOC", "CON_NCLIVROS_DIARIO_CTAS_SALDOO",
              "CON_NCLIVROS_DIARIO_CTAS_SALDOP", "CON_NCLIVROS_DIARIO", "CON_NCLIVROS_DIARIO_SALDO",
              "CON_NCGERACAO_LIVROS", "TORVANE_CHAMADAS_SUBSTITUTAS"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
        db->ExecuteSql("DELETE FROM CON_NOTAS_LANCAMENTOS_PCASP_DET WHERE ID_NOTA <> ?", {source});
        db->ExecuteSql("DELETE FROM CON_NOTAS_LANCAMENTOS_PCASP WHERE CODIGO <> ?", {source});
        CopyNote(source, next, docs - 1, "2024-01-20");
        next += docs;
        CopyNote(source, next, docs, "2024-12-10");
        next += docs;
        for (int month : {1, 12})
            db->ExecuteSql("INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, ?)",
                           {month});
        const double readJan = Read(1), readDec = Read(12);
        const double jan = Generate(1);
        const int janLines = Lines(1);
        const double dec = Generate(12);
        const int decLines = Lines(12);
        // January once more, the year now holding December: its position alone differs.
        const double jan2 = Generate(1);
        // One document queued again in each month (one not the run's last, and the last): its
        // entry alone is written again, in place.
        const double requeueJan = Requeue(1, next - 2 * docs, "2024-01-20");
        const double requeueDec = Requeue(12, next - 1, "2024-12-10");
        const double floor = Floor(janLines);
        std::printf("%7d %7d %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.1f %9.2f %9.2f\n", docs,
                    janLines, readJan, readDec, jan, dec, jan2, floor, dec / floor, requeueJan,
                    requeueDec);
        std::fflush(stdout);
        EXPECT_EQ(Lines(1), janLines);
        EXPECT_EQ(decLines, janLines);
        EXPECT_EQ(Lines(12), janLines);
        db->ExecuteSql("DELETE FROM TORVANE_LIVRO_DOCUMENTO");
    }
}

}  // namespace
