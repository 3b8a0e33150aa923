// The cleaning before a full book generation: unlinking the postings of the requested books,
// the month's balance, journal, queue and status rows, the annexes' generation state and the
// procedures it calls, on a real database with a posting table of the test's own.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "domain/accounting/EncerramentoBalancaoDAO.hpp"
#include "framework/SystemConfig.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace book_cleaning_tests {

using test_database::TEngine;

// Puts a client state code in the settings for the life of the object and gives the old one back
// when it goes. The settings outlive the test, so without this a code such as 51 would stay in
// force for the cases that follow. It has to be a named local: a temporary would put the old code
// back at the end of its own statement.
class StateCode {
public:
    // The exchange stores the new code and returns the one it replaces, so FSaved holds what was
    // there before this object.
    explicit StateCode(int ACode) : FSaved(Settings().ClientStateCode.exchange(ACode)) {}
    ~StateCode() { Settings().ClientStateCode = FSaved; }

private:
    int FSaved;
};

// The DAOs built here work for entity 1 in 2024, so the rows the tests add for entity 2 or for
// 2023 are there to be left alone. Each test runs once for each engine.
class BookCleaningDb : public test_database::TSchemaDatabaseTest {
protected:
    void SetUp() override {
        TSchemaDatabaseTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it is asked for again here,
        // before the first statement needs a database.
        if (IsSkipped())
            return;
        // The balance table belongs to the run's schema; a database without it gets the
        // columns the cleaning reads.
        if (Db().GetValueFromSql("SELECT COUNT(*) N FROM RDB$RELATIONS WHERE RDB$RELATION_NAME ="
                                 " 'CON_NCLIVROS_DIARIO_SALDO'")["N"]
                .AsInteger() == 0)
            Db().ExecuteSql(
                "CREATE TABLE CON_NCLIVROS_DIARIO_SALDO (EXE_ANO INTEGER,"
                " ENT_CODIGO INTEGER, MES INTEGER, MES_ENCERRAMENTO INTEGER)");
    }

    // The months keep the order given and are all of the monthly kind; an empty list gives a run
    // with no month.
    static Tmeses Months(const std::vector<int>& ACodes) {
        Tmeses meses;
        for (int code : ACodes) {
            Tmes m;
            m.mes = code;
            m.tipoGeracao = TTypeGeracao::tgMensal;
            meses.push_back(m);
        }
        return meses;
    }
    // A new DAO on the fixture's own connection, so what it changes is seen by the queries that
    // follow. With AGeracao 0 the run is the full one, which is what most tests need; 1 and 2 are
    // given where the cleaning has to hold back.
    TEncerramentoBalancaoDAO Dao(const std::vector<int>& AMonths, int AGeracao = 0,
                                 int AMesSelecionado = 12) {
        TparamsStart p;
        p.entidade = 1;
        p.ano = 2024;
        p.meses = Months(AMonths);
        p.Geracao = AGeracao;
        p.mesSelecionado = AMesSelecionado;
        return TEncerramentoBalancaoDAO(p, {}, {}, Db());
    }
    // Every value of column V of a query, in order.
    std::vector<std::string> Lines(const std::string& ASql) {
        // The query must name its column V, and the order of the lines is that of its ORDER BY.
        // The rows are a reference into dataSet, which therefore has to live until the loop ends.
        auto dataSet = Db().GetDataSet(ASql);
        std::vector<std::string> lines;
        TClientDataSet& rows = dataSet->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next())
            lines.push_back(rows.ValueByName("V").AsString());
        return lines;
    }
    std::vector<std::string> Calls() {
        return Lines(
            "SELECT NOME || '(' || ARGUMENTOS || ')' V FROM TORVANE_CHAMADAS_SUBSTITUTAS"
            " ORDER BY ID");
    }
    // Month status of entity 1 in 2024: every month unsent except those given.
    void Status(const std::vector<int>& AMonths, const std::vector<int>& ASent = {}) {
        // Unsent means no protocol; the 'S' mark is set so that a test can see the cleaning take
        // it away.
        for (int m : AMonths)
            Db().ExecuteSql(
                "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES,"
                " DATA_GERACAO, ALTERACAO) VALUES (2024, 1, ?, '2024-05-02', 'S')",
                {m});
        // A protocol makes the month a sent one, and its change mark stays null. A month belongs
        // in one of the two lists only, as each entry inserts a row of its own.
        for (int m : ASent)
            Db().ExecuteSql(
                "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES,"
                " DATA_GERACAO, PROTOCOLO) VALUES (2024, 1, ?, '2024-05-02', 'R1')",
                {m});
    }
};

// The posting table of one book: two links, the annulment link and their protocols.
class BookUnlinkDb : public BookCleaningDb {
protected:
    void SetUp() override {
        BookCleaningDb::SetUp();
        // Nothing below may run on a skipped test, as there is no database to create the table in.
        if (IsSkipped())
            return;
        Db().ExecuteSql(
            "CREATE TABLE TST_LANCAMENTOS (ID INTEGER, EXE_ANO INTEGER, ENT_CODIGO INTEGER,"
            " ENT_CODIGO2 INTEGER, ENT_CODIGO_TRANS INTEGER, MES_LANC INTEGER,"
            " TIPO_PERIODO INTEGER, NCLVR_LCTO INTEGER, NCLVR_LCTO2 INTEGER,"
            " NCLVR_LCTO_ANU INTEGER, PROTOCOLO VARCHAR(20), PROTOCOLO_ANU VARCHAR(20),"
            " PROTOCOLO2 VARCHAR(20))");
        // Month 4 is the only sent one, so posting 6, which has no protocol of its own, can only
        // be kept by the status of its month.
        Status({0, 1, 2, 3, 98, 99}, {4});
        // id, entity, entity 2, transfer entity, month, period kind, links, protocols
        const char* rows[] = {
            "1, 1, NULL, NULL, 1, 0, 101, 201, 301, NULL, NULL, NULL",
            "2, 1, NULL, NULL, 2, 1, 102, NULL, 302, NULL, 'R2', NULL",
            "3, 1, NULL, NULL, 3, 1, 103, NULL, NULL, NULL, NULL, NULL",
            "4, 1, NULL, NULL, 98, 1, 104, NULL, NULL, NULL, NULL, NULL",
            // sent, with a second link and an annulment not sent
            "5, 1, NULL, NULL, 1, 1, 105, 205, 305, 'R9', NULL, NULL",
            // a posting of a sent month
            "6, 1, NULL, NULL, 4, 1, 106, NULL, NULL, NULL, NULL, NULL",
            // postings of the other entity, two of them naming entity 1 as their second one
            "7, 2, 1, NULL, 1, 1, 107, 207, NULL, NULL, NULL, NULL",
            "8, 1, NULL, NULL, 2, 1, NULL, 208, NULL, NULL, NULL, NULL",
            "9, 1, NULL, NULL, 0, 0, 109, NULL, NULL, NULL, NULL, NULL",
            "11, 2, 1, NULL, 1, 1, NULL, 211, NULL, NULL, NULL, 'R3'",
            "12, 2, NULL, 1, 2, 1, NULL, 212, NULL, NULL, NULL, NULL",
        };
        // Each text fills the column list in its order, so a value added to the rows needs its
        // column here too.
        for (const char* row : rows)
            Db().ExecuteSql(std::string("INSERT INTO TST_LANCAMENTOS (ID, ENT_CODIGO, ENT_CODIGO2,"
                                        " ENT_CODIGO_TRANS, MES_LANC, TIPO_PERIODO, NCLVR_LCTO,"
                                        " NCLVR_LCTO2, NCLVR_LCTO_ANU, PROTOCOLO, PROTOCOLO_ANU,"
                                        " PROTOCOLO2) VALUES (") +
                            row + ")");
        // The inserts leave the year null; it is set for all the postings at once.
        Db().ExecuteSql("UPDATE TST_LANCAMENTOS SET EXE_ANO = 2024");
        // Taken last, when the postings are complete: Cleared and Restore both measure against
        // this picture.
        FBefore = Links();
    }
    // Makes the given book the only one in the catalogue, so any other code is unknown to the DAO
    // until the next call. An empty text is stored as NULL, which is how a case says that the book
    // has no second link or no month column.
    void Catalogue(int ACode, const std::string& ALink, const std::string& ALink2,
                   const std::string& AMonth) {
        Db().ExecuteSql("DELETE FROM TI_GERACAO_LIVROS");
        const auto orNull = [](const std::string& AText) {
            return AText.empty() ? TFieldValue() : TFieldValue(AText);
        };
        Db().ExecuteSql(
            "INSERT INTO TI_GERACAO_LIVROS (CODIGO, TABELA, DESC_LIVRO, DESC_LIVRO_2,"
            " DESC_MES, ENUM) VALUES (?, 'TST_LANCAMENTOS', ?, ?, ?, ?)",
            {ACode, orNull(ALink), orNull(ALink2), orNull(AMonth), ACode});
    }
    // "id.L1", "id.L2", "id.LANU": the links the cleaning cleared since the fixture was written.
    std::vector<std::string> Cleared() {
        // The keys come out in text order, since they are those of a map: 1.L1, 1.L2, 1.LANU,
        // 11.L2, 2.L1. Expected lists must be written in that order, not by number.
        std::vector<std::string> cleared;
        for (const auto& [key, value] : Links())
            if (FBefore.at(key) != value)
                cleared.push_back(key);
        return cleared;
    }
    // Rebuilds the links from the ids, which works because each was written as 100, 200 or 300
    // plus the id: posting 5 gets 105, 205 and 305. The lists of ids say which postings have each
    // link and must follow the rows of SetUp. Protocols are not touched.
    void Restore() {
        Db().ExecuteSql(
            "UPDATE TST_LANCAMENTOS SET NCLVR_LCTO = CASE WHEN ID IN (8, 11, 12)"
            " THEN NULL ELSE 100 + ID END, NCLVR_LCTO2 = CASE WHEN ID IN (1, 5, 7, 8,"
            " 11, 12) THEN 200 + ID END, NCLVR_LCTO_ANU = CASE WHEN ID IN (1, 2, 5)"
            " THEN 300 + ID END");
        // Fails if these rules and the rows of SetUp no longer agree, before a wrong start can be
        // taken for an effect of the cleaning.
        ASSERT_EQ(Links(), FBefore);
    }

private:
    // Three keys for each posting. A null link reads as 0, so a link set to null and one set to 0
    // count as the same.
    std::map<std::string, std::string> Links() {
        std::map<std::string, std::string> links;
        auto dataSet = Db().GetDataSet(
            "SELECT ID, COALESCE(NCLVR_LCTO, 0) L1, COALESCE(NCLVR_LCTO2, 0) L2,"
            " COALESCE(NCLVR_LCTO_ANU, 0) LANU FROM TST_LANCAMENTOS");
        TClientDataSet& rows = dataSet->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next())
            for (const char* column : {"L1", "L2", "LANU"})
                links[rows.ValueByName("ID").AsString() + "." + column] =
                    rows.ValueByName(column).AsString();
        return links;
    }
    // The links as SetUp left them; not changed after that.
    std::map<std::string, std::string> FBefore;
};

// Each case catalogues one book and compares the exact links lost. Which protocol protects depends
// on the link: posting 5 was sent as R9 and keeps 105, yet loses its annulment link 305, whose own
// protocol is null, while R2 keeps 302 on posting 2. Opening notes go by the period kind: with
// month 0 in the run, posting 1 is unlinked although its month is 1, and the journal notes leave
// that same posting out.
TEST_P(BookUnlinkDb, UnlinksThePostingsOfTheRunsMonthsThatAreNotSent) {
    struct Case {
        const char* Name;
        bool Second;  // ApagaSegundoLivro instead of ApagaLivro
        int Code;
        std::string Link, Link2, Month;
        std::vector<int> Months;
        std::vector<std::string> Cleared;  // in "id.column" order
    } cases[] = {
        // Both links, within the months 98, 1, 2 and 4 whose status is not sent (4 is): the sent
        // posting 5 keeps its links although it has a second one.
        {"month column",
         false,
         11,
         "NCLVR_LCTO",
         "NCLVR_LCTO2",
         "MES_LANC",
         {1, 2, 4},
         {"1.L1", "1.L2", "2.L1", "4.L1", "8.L2"}},
        {"no month column",
         false,
         12,
         "NCLVR_LCTO",
         "",
         "",
         {1},
         {"1.L1", "2.L1", "3.L1", "4.L1", "6.L1", "9.L1"}},
        // Codes 7 and 20 keep their second link for ApagaSegundoLivro.
        {"code 7",
         false,
         7,
         "NCLVR_LCTO",
         "NCLVR_LCTO2",
         "MES_LANC",
         {1, 2, 4},
         {"1.L1", "2.L1", "4.L1"}},
        {"annulment", false, 13, "NCLVR_LCTO_ANU", "", "", {1}, {"1.LANU", "5.LANU"}},
        {"budget out of the run", false, 5, "NCLVR_LCTO", "", "", {1, 2}, {}},
        {"budget in the run",
         false,
         6,
         "NCLVR_LCTO",
         "",
         "",
         {99},
         {"1.L1", "2.L1", "3.L1", "4.L1", "6.L1", "9.L1"}},
        {"opening notes", false, 3, "NCLVR_LCTO", "", "MES_LANC", {0}, {"1.L1", "9.L1"}},
        {"opening notes without month 0", false, 3, "NCLVR_LCTO", "", "MES_LANC", {1, 2}, {}},
        {"journal notes", false, 33, "NCLVR_LCTO", "", "MES_LANC", {1, 2, 4}, {"2.L1", "4.L1"}},
        {"bad column", false, 11, "NCLVR_LCTO;", "", "", {1}, {}},
        {"second link, code 7", true, 7, "NCLVR_LCTO", "NCLVR_LCTO2", "MES_LANC", {1, 2}, {"7.L2"}},
        {"second link, code 20", true, 20, "NCLVR_LCTO", "NCLVR_LCTO2", "", {1}, {"12.L2"}},
        {"second link missing", true, 7, "NCLVR_LCTO", "", "MES_LANC", {1, 2}, {}},
    };
    // Without a month column the months of the run do not narrow the postings: with only month 1
    // in the run, those of months 0, 2, 3, 4 and 98 lose their link too. In the second link cases
    // the posting is of entity 2 and names entity 1: code 7 finds it by ENT_CODIGO2 (posting 7),
    // code 20 by ENT_CODIGO_TRANS (posting 12). Posting 11 is kept by its protocol R3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one table, so each starts from the full set of links.
        Restore();
        Catalogue(c.Code, c.Link, c.Link2, c.Month);
        TEncerramentoBalancaoDAO dao = Dao(c.Months);
        const bool result = c.Second ? dao.ApagaSegundoLivro(static_cast<std::uint8_t>(c.Code))
                                     : dao.ApagaLivro(static_cast<std::uint8_t>(c.Code));
        EXPECT_EQ(Cleared(), c.Cleared);
        // In these cases the result tells whether a link was cleared; the malformed column name
        // gives false and no exception.
        EXPECT_EQ(result, !c.Cleared.empty());
    }
}

TEST_P(BookUnlinkDb, ACodeOutsideTheCatalogueOrWithoutASecondEntityChangesNothing) {
    Catalogue(11, "NCLVR_LCTO", "NCLVR_LCTO2", "MES_LANC");
    TEncerramentoBalancaoDAO dao = Dao({1, 2});
    EXPECT_FALSE(dao.ApagaLivro(40));  // not in the catalogue: the statement cannot be built
    // True with nothing changed: for a code other than 7 and 20 the result does not say that links
    // were cleared.
    EXPECT_TRUE(dao.ApagaSegundoLivro(11));
    EXPECT_TRUE(Cleared().empty());
    // The same detail serves both lookups: the unknown code leaves it at 0 and empty, and the
    // known one then fills it.
    TTabelaDetalhe detail;
    dao.getNameTable(40, detail);
    EXPECT_EQ(detail.codigo, 0);
    EXPECT_EQ(detail.tabela, "");
    dao.getNameTable(11, detail);
    EXPECT_EQ(detail.codigo, 11);
    EXPECT_EQ(detail.tabela + "|" + detail.campo1 + "|" + detail.campo2 + "|" + detail.campoMes,
              "TST_LANCAMENTOS|NCLVR_LCTO|NCLVR_LCTO2|MES_LANC");
}

TEST_P(BookCleaningDb, MonthCleaningClearsWhatTheRunWritesAgainAndLeavesSentRowsAlone) {
    // Months 4 and 5 show that only the month asked for is cleaned, and the sent month 98 that its
    // status row outlasts the removal of its unsent entries.
    Status({3, 4, 5});
    Status({}, {98});
    Db().ExecuteSql(
        "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES, DATA_GERACAO)"
        " VALUES (2024, 2, 3, '2024-05-02')");
    // The balance of month 98 is kept by the month it closes: the row with 3 goes with March, the
    // row with 12 stays.
    for (const char* row : {"2024, 1, 3, NULL", "2024, 1, 98, 3", "2024, 1, 98, 12",
                            "2024, 1, 4, NULL", "2024, 2, 3, NULL", "2023, 1, 3, NULL"})
        Db().ExecuteSql(std::string("INSERT INTO CON_NCLIVROS_DIARIO_SALDO (EXE_ANO, ENT_CODIGO,"
                                    " MES, MES_ENCERRAMENTO) VALUES (") +
                        row + ")");
    // id, month, generated mark, protocol
    for (const char* row : {"1, 3, 'N', NULL", "2, 98, 'N', NULL", "3, 3, 'S', NULL",
                            "4, 3, 'N', 'R1'", "5, 4, 'N', NULL"})
        Db().ExecuteSql(std::string("INSERT INTO CON_NCLIVROS_DIARIO (ID_NCLIVRO, MES,"
                                    " CONTA_GERADA, PROTOCOLO, EXE_ANO, ENT_CODIGO) VALUES (") +
                        row + ", 2024, 1)");
    // Queued documents of months 3, 98 and 5 of entity 1, and of month 3 of entity 2.
    for (const char* row : {"1, 3", "1, 98", "1, 5", "2, 3"})
        Db().ExecuteSql(std::string("INSERT INTO CON_NCLISTA_GERACAO (EXE_ANO, ENT_CODIGO, MES)"
                                    " VALUES (2024, ") +
                        row + ")");

    Tmes march;
    march.mes = 3;
    Dao({3}).LimpaDadosTabela(march);
    EXPECT_EQ(
        Lines(
            "SELECT EXE_ANO || '/' || ENT_CODIGO || '/' || MES || '/' ||"
            " COALESCE(CAST(MES_ENCERRAMENTO AS VARCHAR(10)), '-') V FROM CON_NCLIVROS_DIARIO_SALDO"
            " ORDER BY EXE_ANO, ENT_CODIGO, MES, MES_ENCERRAMENTO"),
        (std::vector<std::string>{"2023/1/3/-", "2024/1/4/-", "2024/1/98/12", "2024/2/3/-"}));
    // Entries 1 and 2 go, of months 3 and 98. Entry 3 is kept by its generated mark, 4 by its
    // protocol, 5 by its month.
    EXPECT_EQ(Lines("SELECT ID_NCLIVRO V FROM CON_NCLIVROS_DIARIO ORDER BY 1"),
              (std::vector<std::string>{"3", "4", "5"}));
    // The queue loses months 3 and 98 of entity 1 together, even though only March was passed.
    EXPECT_EQ(
        Lines(
            "SELECT ENT_CODIGO || '/' || MES V FROM CON_NCLISTA_GERACAO ORDER BY ENT_CODIGO, MES"),
        (std::vector<std::string>{"1/5", "2/3"}));
    // March's status row stays but loses its date and mark, so it reads as not yet generated.
    EXPECT_EQ(
        Lines("SELECT ENT_CODIGO || '/' || MES || '/' || COALESCE(CAST(DATA_GERACAO AS "
              "VARCHAR(10)), '-') || '/'"
              " || COALESCE(ALTERACAO, '-') V FROM CON_NCGERACAO_LIVROS ORDER BY ENT_CODIGO, MES"),
        (std::vector<std::string>{"1/3/-/-", "1/4/2024-05-02/S", "1/5/2024-05-02/S",
                                  "1/98/2024-05-02/-", "2/3/2024-05-02/-"}));
}

TEST_P(BookCleaningDb, EmptyingTheQueueMarksTheQueuedMonthsChanged) {
    Status({}, {5, 6, 7});
    Db().ExecuteSql("UPDATE CON_NCGERACAO_LIVROS SET ALTERACAO = NULL");
    // Month 7 is queued only for entity 2 and for 2023. Neither may mark month 7 of entity 1 in
    // 2024, nor leave the queue.
    for (const char* row : {"2024, 1, 5", "2024, 1, 6", "2024, 2, 7", "2023, 1, 7"})
        Db().ExecuteSql(std::string("INSERT INTO CON_NCLISTA_GERACAO (EXE_ANO, ENT_CODIGO, MES)"
                                    " VALUES (") +
                        row + ")");
    Dao({5}).Remove_lista_geracaoEntidade(1, 2024);
    // Sent months are marked too: the mark says the postings changed.
    EXPECT_EQ(Lines("SELECT MES || '/' || COALESCE(ALTERACAO, '-') V FROM CON_NCGERACAO_LIVROS"
                    " ORDER BY MES"),
              (std::vector<std::string>{"5/S", "6/S", "7/-"}));
    EXPECT_EQ(Lines("SELECT EXE_ANO || '/' || ENT_CODIGO V FROM CON_NCLISTA_GERACAO ORDER BY "
                    "EXE_ANO, ENT_CODIGO"),
              (std::vector<std::string>{"2023/1", "2024/2"}));
}

TEST_P(BookCleaningDb, AnnexesOfThePeriodsThatEndWithOrAfterTheMonthAreToBeGeneratedAgain) {
    const char* periods[] = {"1_BIMESTRE", "2_BIMESTRE", "3_BIMESTRE",     "4_BIMESTRE",
                             "5_BIMESTRE", "6_BIMESTRE", "1_QUADRIMESTRE", "2_QUADRIMESTRE",
                             "1_SEMESTRE", "2_SEMESTRE", "ANUAL"};
    // Writes the annexes afresh, all with a date, because a cleaned annex stays in the table with
    // a null one.
    const auto reset = [&] {
        Db().ExecuteSql("DELETE FROM LRF_GERACAO_ANEXOS");
        for (const char* period : periods)
            Db().ExecuteSql(
                "INSERT INTO LRF_GERACAO_ANEXOS (ENT_CODIGO, EXE_ANO, TIPO_ANEXO,"
                " PERIODO, DATA_GERACAO) VALUES (1, 2024, 1, ?, '2024-05-02')",
                {std::string(period)});
        // These three inserts name no columns, so they depend on the order of the table's columns.
        Db().ExecuteSql(
            "INSERT INTO LRF_GERACAO_ANEXOS VALUES (1, 2024, 4, 'ANUAL', '2024-05-02', NULL)");
        // Sent, so no case may list it, not even month 99, which reaches another kind.
        Db().ExecuteSql(
            "INSERT INTO LRF_GERACAO_ANEXOS VALUES (1, 2024, 2, 'ANUAL', '2024-05-02', 'R1')");
        // The query of the results does not filter by entity: were this row cleared, 1/ANUAL would
        // appear twice.
        Db().ExecuteSql(
            "INSERT INTO LRF_GERACAO_ANEXOS VALUES (2, 2024, 1, 'ANUAL', '2024-05-02', NULL)");
    };
    // Sorted by period as text, like the query, and not in the order of the year.
    const std::vector<std::string> allOfKind1 = {"1/1_BIMESTRE", "1/1_QUADRIMESTRE", "1/1_SEMESTRE",
                                                 "1/2_BIMESTRE", "1/2_QUADRIMESTRE", "1/2_SEMESTRE",
                                                 "1/3_BIMESTRE", "1/4_BIMESTRE",     "1/5_BIMESTRE",
                                                 "1/6_BIMESTRE", "1/ANUAL"};
    std::vector<std::string> withKind4 = allOfKind1;
    withKind4.push_back("4/ANUAL");
    struct Case {
        int State, Geracao, Mes;
        std::vector<std::string> Cleared;
    } cases[] = {
        {50, 0, 1, allOfKind1},
        {50, 0, 0, allOfKind1},
        {50, 0, 99, withKind4},
        {50,
         0,
         3,
         {"1/1_QUADRIMESTRE", "1/1_SEMESTRE", "1/2_BIMESTRE", "1/2_QUADRIMESTRE", "1/2_SEMESTRE",
          "1/3_BIMESTRE", "1/4_BIMESTRE", "1/5_BIMESTRE", "1/6_BIMESTRE", "1/ANUAL"}},
        {50,
         0,
         6,
         {"1/1_SEMESTRE", "1/2_QUADRIMESTRE", "1/2_SEMESTRE", "1/3_BIMESTRE", "1/4_BIMESTRE",
          "1/5_BIMESTRE", "1/6_BIMESTRE", "1/ANUAL"}},
        {50,
         0,
         7,
         {"1/2_QUADRIMESTRE", "1/2_SEMESTRE", "1/4_BIMESTRE", "1/5_BIMESTRE", "1/6_BIMESTRE",
          "1/ANUAL"}},
        {50, 0, 10, {"1/2_SEMESTRE", "1/5_BIMESTRE", "1/6_BIMESTRE", "1/ANUAL"}},
        {50, 0, 12, {"1/2_SEMESTRE", "1/6_BIMESTRE", "1/ANUAL"}},
        {50, 0, 98, {}},
        {51, 0, 1, {}},
        {50, 1, 1, {}},
    };
    // A period is kept when it ended before the month. For month 3 that is only 1_BIMESTRE, ended
    // in February; for month 7 the first three of two months, the first of four and the first of
    // six stay. Months 0 and 1 reach every period of kind 1, 99 adds kind 4, and 98, state 51 or a
    // run that is not full clear nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.State) + " " + std::to_string(c.Geracao) + " " +
                     std::to_string(c.Mes));
        reset();
        // Set before the cleaning is called, and put back at the end of each pass of the loop.
        StateCode state(c.State);
        Tmes month;
        month.mes = c.Mes;
        Dao({c.Mes}, c.Geracao).LimpaGeracaoLRF(month);
        EXPECT_EQ(Lines("SELECT TIPO_ANEXO || '/' || PERIODO V FROM LRF_GERACAO_ANEXOS"
                        " WHERE DATA_GERACAO IS NULL ORDER BY TIPO_ANEXO, PERIODO"),
                  c.Cleared);
    }
}

TEST_P(BookCleaningDb, TheProceduresOfAFullRunAreCalledWithTheRunsEntityAndExercise) {
    struct Case {
        int Geracao, Mes;
        std::vector<std::string> Calls;
    } cases[] = {
        {0, 12, {"SP_NOTA_INICIAL_INVESTIMENTO(1,2024,S)", "SP_CRIA_GENERATIONS(2024,1)"}},
        {0, 11, {"SP_CRIA_GENERATIONS(2024,1)"}},
        {2, 12, {"SP_CRIA_GENERATIONS(2024,1)"}},
    };
    // The investment procedure is called only for month 12 of a full run; the generators are set
    // in each case. Note the order of arguments: the first takes entity then year, the second year
    // then entity.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Geracao) + " " + std::to_string(c.Mes));
        // The log keeps growing between cases, so it is emptied for Calls to show this one alone.
        Db().ExecuteSql("DELETE FROM TORVANE_CHAMADAS_SUBSTITUTAS");
        TEncerramentoBalancaoDAO dao = Dao({c.Mes}, c.Geracao);
        Tmes month;
        month.mes = c.Mes;
        dao.encerraInvestimento(month);
        EXPECT_TRUE(dao.SetGenerators());
        EXPECT_EQ(Calls(), c.Calls);
    }
    // A failing procedure reaches the caller with the database's message.
    Db().ExecuteSql("INSERT INTO TORVANE_FALHAS_SUBSTITUTAS (NOME) VALUES ('SP_CRIA_GENERATIONS')");
    try {
        Dao({1}).SetGenerators();
        // FAIL records the failure and returns; it does not throw, so the catch below cannot take
        // it for the expected error.
        FAIL() << "no failure";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("SP_CRIA_GENERATIONS"), std::string::npos) << e.what();
    }
}

TEST_P(BookCleaningDb, JournalEntriesOfTheBookAreMarkedNotGeneratedAndLoseTheirSecondLink) {
    Status({1, 98}, {2});
    Db().ExecuteSql(
        "INSERT INTO TI_GERACAO_LIVROS (CODIGO, TABELA, DESC_LIVRO, ENUM)"
        " VALUES (11, 'CON_EMPENHO', 'NCLVR_LCTO', 11)");
    // id, entity, month, book, protocol, other entity, its entry
    for (const char* row :
         {"1, 1, 1, 11, NULL, NULL, NULL", "2, 1, 98, 11, NULL, NULL, NULL",
          "3, 1, 1, 11, 'R1', NULL, NULL", "4, 1, 3, 11, NULL, NULL, NULL",
          "5, 1, 1, 12, NULL, NULL, NULL", "6, 2, 1, 11, NULL, NULL, NULL",
          // entries of entity 3 that name entity 1 as their other entity
          "7, 3, 1, 11, NULL, 1, 70", "8, 3, 2, 11, NULL, 1, 80", "9, 3, 1, 12, NULL, 1, 90"})
        Db().ExecuteSql(std::string("INSERT INTO CON_NCLIVROS_DIARIO (ID_NCLIVRO, ENT_CODIGO, MES,"
                                    " ID_TABELA, PROTOCOLO, ENT_CODIGO2, NCLVR_LCTO2, EXE_ANO,"
                                    " CONTA_GERADA) VALUES (") +
                        row + ", 2024, 'S')");
    // Two updates are seen here. Entity 1's own unsent entries of book 11 get the mark 'N', month
    // 98 included although the run names only 1 and 2. Entry 7, of entity 3, loses its link 70 but
    // keeps its mark.
    EXPECT_TRUE(Dao({1, 2}).SetLivroNaoGerado(11));
    // Entry 3 is kept by its protocol, 4 by a month out of the run, 5 and 9 by their book, 6 by
    // its entity, and 8 by month 2 being sent.
    EXPECT_EQ(Lines("SELECT ID_NCLIVRO || '/' || CONTA_GERADA || '/' || COALESCE(CAST(NCLVR_LCTO2 "
                    "AS VARCHAR(10)), '-') V"
                    " FROM CON_NCLIVROS_DIARIO ORDER BY ID_NCLIVRO"),
              (std::vector<std::string>{"1/N/-", "2/N/-", "3/S/-", "4/S/-", "5/S/-", "6/S/-",
                                        "7/S/-", "8/S/80", "9/S/90"}));
    EXPECT_FALSE(Dao({1, 2}).SetLivroNaoGerado(11));  // no second link left to clear
}

TEST_P(BookCleaningDb, RemovingTheClosingClearsItsBooksUnlessTheRunIsNotFull) {
    struct Case {
        const char* Abrev;
        int Geracao, MesSelecionado;
        bool Result;
        std::vector<std::string> Journal, Status, Balance;
    } cases[] = {
        {"PM", 0, 12, true, {"3", "4"}, {"12/-/S", "98/-/S", "99/2024-05-02/-"}, {"5"}},
        {"RPPS", 0, 6, true, {"3", "4"}, {"12/-/S", "99/2024-05-02/-"}, {"5"}},
        {"RPPS", 0, 12, true, {"3", "4"}, {"12/-/S", "98/-/S", "99/2024-05-02/-"}, {"5"}},
        {"PM",
         1,
         12,
         true,
         {"1", "2", "3", "4"},
         {"12/2024-05-02/-", "98/2024-05-02/-", "99/2024-05-02/-"},
         {"5", "98"}},
    };
    // Entry 1 goes for its month 98 and entry 2 for its book 100, although its month is 5; the
    // protocol keeps 3. The status row of month 98 is normally emptied and marked, but for RPPS
    // with month 6 selected the row itself goes. Month 99 is never touched.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Abrev) + " " + std::to_string(c.Geracao) + " " +
                     std::to_string(c.MesSelecionado));
        // The cases share one database, so what the last one left is removed before the rows are
        // written again.
        for (const char* table : {"CON_ENTIDADE", "CON_NCGERACAO_LIVROS", "CON_NCLIVROS_DIARIO",
                                  "CON_NCLIVROS_DIARIO_SALDO"})
            Db().ExecuteSql(std::string("DELETE FROM ") + table);
        Db().ExecuteSql("INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_ABREV) VALUES (1, ?)",
                        {std::string(c.Abrev)});
        for (int m : {12, 98, 99})
            Db().ExecuteSql(
                "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES,"
                " DATA_GERACAO) VALUES (2024, 1, ?, '2024-05-02')",
                {m});
        // id, month, book, protocol: the closing's entries and those of the closing books (100+)
        for (const char* row :
             {"1, 98, 2, NULL", "2, 5, 100, NULL", "3, 98, 2, 'R1'", "4, 5, 2, NULL"})
            Db().ExecuteSql(
                std::string("INSERT INTO CON_NCLIVROS_DIARIO (ID_NCLIVRO, MES, ID_TABELA,"
                            " PROTOCOLO, EXE_ANO, ENT_CODIGO) VALUES (") +
                row + ", 2024, 1)");
        for (int m : {5, 98})
            Db().ExecuteSql(
                "INSERT INTO CON_NCLIVROS_DIARIO_SALDO (EXE_ANO, ENT_CODIGO, MES)"
                " VALUES (2024, 1, ?)",
                {m});
        // True also for the run that is not full, where nothing is removed: the result does not
        // tell whether there was a cleaning.
        EXPECT_EQ(Dao({12}, c.Geracao, c.MesSelecionado).RemoveEncerramento(), c.Result);
        EXPECT_EQ(Lines("SELECT ID_NCLIVRO V FROM CON_NCLIVROS_DIARIO ORDER BY 1"), c.Journal);
        EXPECT_EQ(
            Lines("SELECT MES || '/' || COALESCE(CAST(DATA_GERACAO AS VARCHAR(10)), '-') || '/' ||"
                  " COALESCE(ALTERACAO, '-') V FROM CON_NCGERACAO_LIVROS ORDER BY MES"),
            c.Status);
        EXPECT_EQ(Lines("SELECT MES V FROM CON_NCLIVROS_DIARIO_SALDO ORDER BY MES"), c.Balance);
    }
}

// The engine's name becomes the end of each test's name, so it has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Books, BookCleaningDb,
                         ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });
// The derived fixture needs its own instantiation, or its tests would have no engine to run on.
// The tests written for BookCleaningDb are not repeated by it.
INSTANTIATE_TEST_SUITE_P(Books, BookUnlinkDb, ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

}  // namespace book_cleaning_tests
