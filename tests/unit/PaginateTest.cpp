/*
 * Checks how the paging headers of a request become a TKvpaginate, then the FIRST/SKIP text put
 * into a SELECT, and finally the page and row totals. The totals go back into the request's own
 * total and totalReg headers, so the tests read results there rather than from return values.
 * Several cases run on both a live THorseRequest and a TRequestContent made from it, because the
 * two read the same headers by different rules. The database part pages a table of 45 rows on the
 * embedded and the server engine, with and without a window count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TestRequests.hpp"
#include "framework/Connection.hpp"
#include "framework/Paginate.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"
#include "support/TestDatabase.hpp"

// Named, not anonymous: the test sources are compiled together in unity builds.
namespace paginateTest {

using test_database::TEngine;
using test_database::TTestDatabase;
using test_requests::LiveRequest;
using test_requests::THeaders;

// Compares field by field with EXPECT, so one run shows every field that differs.
void ExpectPaginate(const TKvpaginate& AActual, const TKvpaginate& AExpected) {
    EXPECT_EQ(AActual.Fpaginate, AExpected.Fpaginate);
    EXPECT_EQ(AActual.Ftotal, AExpected.Ftotal);
    EXPECT_EQ(AActual.Fpage, AExpected.Fpage);
    EXPECT_EQ(AActual.Foffset, AExpected.Foffset);
    EXPECT_EQ(AActual.FtotalReg, AExpected.FtotalReg);
}

// One set of headers with the result expected from each reader. The results are brace-initialised
// by position: {true, 7, 3, 20, 0} is total 7, page 3, offset 20 and no row total.
struct TPaginateCase {
    std::string name;
    std::string path;
    THeaders headers;
    TKvpaginate live;  // Fpaginate, Ftotal, Fpage, Foffset, FtotalReg
    TKvpaginate snapshot;
};

TEST(PaginateTest, HeadersOfLiveRequestAndSnapshot) {
    // The live reader pages on the word true in any letter case, while the snapshot reader pages
    // on any of the non-empty values tried here, even "false". Both turn a missing, zero or
    // non-numeric page into 1 but keep a negative one, and an offset with trailing text such as
    // "20x" counts as 0. The path "/" gives the defaults whatever the headers say.
    const std::vector<TPaginateCase> cases = {
        {"sem cabeçalhos: ausentes valem 0, página 1",
         "/api/empenhos",
         {},
         {false, 0, 1, 0, 0},
         {false, 0, 1, 0, 0}},
        {"caminho / nunca pagina",
         "/",
         {{"KV-Paginate", "true"}, {"offset", "20"}, {"page", "3"}},
         TKvpaginate::New(),
         TKvpaginate::New()},
        {"TRUE pagina nos dois",
         "/api/empenhos",
         {{"KV-Paginate", "TRUE"}, {"offset", "20"}, {"page", "3"}, {"total", "7"}},
         {true, 7, 3, 20, 0},
         {true, 7, 3, 20, 0}},
        {"yes só pagina na cópia",
         "/api/empenhos",
         {{"kv-paginate", "yes"}},
         {false, 0, 1, 0, 0},
         {true, 0, 1, 0, 0}},
        {"até false pagina na cópia",
         "/api/empenhos",
         {{"KV-PAGINATE", "false"}},
         {false, 0, 1, 0, 0},
         {true, 0, 1, 0, 0}},
        {"vazio não pagina",
         "/api/empenhos",
         {{"KV-Paginate", ""}},
         {false, 0, 1, 0, 0},
         {false, 0, 1, 0, 0}},
        {"página 0 vira 1, offset inválido vale 0",
         "/api/empenhos",
         {{"page", "0"}, {"offset", "20x"}},
         {false, 0, 1, 0, 0},
         {false, 0, 1, 0, 0}},
        {"página não numérica vale 1",
         "/api/empenhos",
         {{"page", "três"}},
         {false, 0, 1, 0, 0},
         {false, 0, 1, 0, 0}},
        {"página negativa fica negativa",
         "/api/empenhos",
         {{"page", "-2"}},
         {false, 0, -2, 0, 0},
         {false, 0, -2, 0, 0}},
        {"totalReg do cliente não é visto na cópia",
         "/api/empenhos",
         {{"totalReg", "45"}},
         {false, 0, 1, 0, 45},
         {false, 0, 1, 0, 0}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The snapshot is built from the address of live and can write back to it, so live is
        // declared first and outlives it.
        THorseRequest live = LiveRequest(testCase.headers, testCase.path);
        TRequestContent snapshot(&live);
        ExpectPaginate(GetPaginate(live), testCase.live);
        ExpectPaginate(GetPaginate(snapshot), testCase.snapshot);
    }
}

TEST(PaginateTest, NoRequestGivesNew) {
    ExpectPaginate(GetPaginate(nullptr), TKvpaginate::New());
}

TEST(PaginateTest, SetTotalPageOnLiveRequestReplacesClientValues) {
    // The names differ in letter case from the ones written, so the header count of 2 below shows
    // that the old entries were replaced and no second pair was added.
    THorseRequest live = LiveRequest({{"TOTAL", "9"}, {"totalreg", "90"}});
    TKvpaginate totals = TKvpaginate::New();
    totals.Ftotal = 3;
    totals.FtotalReg = 45;

    TmakePaginate::SetTotalPage(live, totals);

    EXPECT_EQ(live.Header("total"), "3");
    EXPECT_EQ(live.Header("totalReg"), "45");
    EXPECT_EQ(live.Headers.size(), 2u);
}

TEST(PaginateTest, SetTotalPageOnSnapshotReachesTheLiveRequestWhileReferenced) {
    struct TCase {
        std::string name;
        bool keepsReference;
    };
    for (const TCase& testCase :
         std::vector<TCase>{{"com referência", true}, {"sem referência", false}}) {
        SCOPED_TRACE(testCase.name);
        THorseRequest live = LiveRequest({{"KV-Paginate", "true"}});
        TRequestContent snapshot(&live);
        // Clearing the reference cuts the snapshot off from the live request: the totals still
        // land in the snapshot, but the live headers stay absent and read as empty text.
        if (!testCase.keepsReference)
            snapshot.RequestReference = nullptr;
        TKvpaginate totals = TKvpaginate::New();
        totals.Ftotal = 2;
        totals.FtotalReg = 40;

        TmakePaginate::SetTotalPage(snapshot, totals);

        // Written under the camel-case name, which the snapshot reader looks up as such.
        TKvpaginate read = GetPaginate(snapshot);
        EXPECT_EQ(read.Ftotal, 2);
        EXPECT_EQ(read.FtotalReg, 40);
        EXPECT_EQ(live.Header("totalReg"), testCase.keepsReference ? "40" : "");
        EXPECT_EQ(live.Header("total"), testCase.keepsReference ? "2" : "");
    }
}

// ---------------------------------------------------------------------------------------------
// The paging SQL and the totals

using namespace TLibFunctionsDatabase;

// An empty argument leaves the header out altogether instead of sending it with an empty value.
THeaders PagingHeaders(const std::string& AOffset, const std::string& APage) {
    THeaders headers = {{"KV-Paginate", "true"}};
    if (!AOffset.empty())
        headers.emplace_back("offset", AOffset);
    if (!APage.empty())
        headers.emplace_back("page", APage);
    return headers;
}

// The skip is offset * (page - 1): page 3 of 20 skips 40, and page -1 of 10 gives 10 * -2 = -20.
// The product needs more than 32 bits, as 1000 * 2147483646 shows. Without a positive offset the
// whole prefix is empty, DISTINCT and count included.
TEST(PaginateTest, SelectPrefix) {
    struct TCase {
        std::string name;
        THeaders headers;
        std::string path;
        bool count;
        bool distinct;
        // Firebird has window functions from version 3 on, so version 2 gets the same FIRST/SKIP
        // without the count column.
        int version;
        std::string expected;
    };
    // The spaces and the closing comma are part of the contract: the text goes straight between
    // SELECT and the column list. After "DISTINCT " this leaves two spaces.
    const std::string window = " COUNT(*) OVER() QTD_REGISTROS, ";
    const std::vector<TCase> cases = {
        {"página 3 de 20, Firebird 3", PagingHeaders("20", "3"), "/api/x", true, false, 3,
         " first 20 skip 40" + window},
        {"Firebird 5", PagingHeaders("20", "3"), "/api/x", true, false, 5,
         " first 20 skip 40" + window},
        {"Firebird 2 sem contagem", PagingHeaders("20", "3"), "/api/x", true, false, 2,
         " first 20 skip 40"},
        {"sem pedir contagem", PagingHeaders("20", "3"), "/api/x", false, false, 3,
         " first 20 skip 40"},
        {"DISTINCT antes da contagem", PagingHeaders("20", "1"), "/api/x", true, true, 3,
         " first 20 skip 0 DISTINCT " + window},
        {"sem página", PagingHeaders("10", ""), "/api/x", false, false, 3, " first 10 skip 0"},
        {"página negativa", PagingHeaders("10", "-1"), "/api/x", false, false, 3,
         " first 10 skip -20"},
        {"página enorme não dá a volta", PagingHeaders("1000", "2147483647"), "/api/x", false,
         false, 3, " first 1000 skip 2147483646000"},
        {"sem offset", PagingHeaders("", "3"), "/api/x", true, true, 3, ""},
        {"offset negativo", PagingHeaders("-5", "3"), "/api/x", true, false, 3, ""},
        {"sem paginação", {{"offset", "20"}, {"page", "3"}}, "/api/x", true, true, 3, ""},
        {"yes não pagina",
         {{"KV-Paginate", "yes"}, {"offset", "20"}},
         "/api/x",
         true,
         false,
         3,
         ""},
        {"caminho /", PagingHeaders("20", "3"), "/", true, false, 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        THorseRequest live = LiveRequest(c.headers, c.path);
        EXPECT_EQ(getpaginateHeader(live, c.count, c.distinct, c.version), c.expected);
    }

    // With the optional arguments left out, no count is asked for.
    THorseRequest live = LiveRequest(PagingHeaders("20", "3"));
    EXPECT_EQ(getpaginateHeader(live), " first 20 skip 40");
    // "yes" pages here because the request is read through a snapshot; the same value on a live
    // request gives an empty prefix in the cases above.
    THorseRequest yes = LiveRequest({{"KV-Paginate", "yes"}, {"offset", "5"}, {"page", "2"}});
    TRequestContent snapshot(&yes);
    EXPECT_EQ(getpaginateHeader(snapshot, true, false, 3), " first 5 skip 5" + window);
    EXPECT_EQ(getpaginateHeader(nullptr, true, true, 3), "");
}

// The total is the row count divided by the page size, rounded up: 45 rows by 20 give 3, 40 give 2
// and 0 give 0. With a missing, zero or negative offset there is no page size, and total is the
// row count itself.
TEST(PaginateTest, TotalsForARowCount) {
    struct TCase {
        std::string offset;
        int rows;
        std::string total;
        std::string totalReg;
    };
    const std::vector<TCase> cases = {
        {"20", 45, "3", "45"}, {"20", 40, "2", "40"}, {"20", 1, "1", "1"}, {"20", 0, "0", "0"},
        {"", 45, "45", "45"},  {"0", 7, "7", "7"},    {"-5", 7, "7", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset + " por página, " + std::to_string(c.rows) + " linhas");
        THorseRequest live = LiveRequest(PagingHeaders(c.offset, "1"));
        getpaginateCount(live, c.rows);
        EXPECT_EQ(live.Header("total"), c.total);
        EXPECT_EQ(live.Header("totalReg"), c.totalReg);
    }

    // Without KV-Paginate nothing is written: the client's own total stays and no totalReg
    // appears.
    THorseRequest unpaged = LiveRequest({{"offset", "20"}, {"total", "9"}});
    getpaginateCount(unpaged, 45);
    EXPECT_EQ(unpaged.Header("total"), "9");
    EXPECT_FALSE(unpaged.HasHeader("totalReg"));
}

// On both engines: 45 rows, pages of 20.
class PaginateDb : public ::testing::TestWithParam<TEngine> {};

TEST_P(PaginateDb, PagesAndTotalsOfARealTable) {
    if (GetParam() == TEngine::Server && !test_database::ServerConfigured())
        GTEST_SKIP() << "TORVANE_TEST_FB_SERVER não definido";
    auto database = TTestDatabase::Create(GetParam(), "paginate");
    auto connection = database->Connect();
    connection->ExecuteSql("CREATE TABLE PAG_T (ID INTEGER NOT NULL, NOME VARCHAR(20))");
    // With pages of 20 these rows make two full pages and a last one of 5, IDs 41 to 45.
    for (int id = 1; id <= 45; ++id)
        connection->ExecuteSql("INSERT INTO PAG_T VALUES (?, ?)", {id, "n" + std::to_string(id)});
    const std::string inner = "SELECT ID, NOME FROM PAG_T ORDER BY ID";

    // The version is passed in, not taken from the engine, so both ways of counting run on each
    // engine.
    for (int version : {3, 2}) {
        SCOPED_TRACE("versão " + std::to_string(version));
        THorseRequest live = LiveRequest(PagingHeaders("20", "3"));
        const auto page = getpaginateList(live, *connection, inner, version);
        // A reference into the object that page owns, so page must stay alive while rows is read.
        TClientDataSet& rows = page->DataSet();
        ASSERT_EQ(rows.RecordCount(), 5);
        EXPECT_EQ(rows.ValueByName("ID").AsInteger(), 41);
        // The window count arrives as an extra first column of the page. For version 2 the rows
        // hold just the query's own columns, yet the totals must come out the same.
        EXPECT_EQ(rows.FieldDefs().front().Name, version == 3 ? "QTD_REGISTROS" : "ID");
        EXPECT_EQ(live.Header("total"), "3");
        EXPECT_EQ(live.Header("totalReg"), "45");

        // A page past the end counts anyway: the client's old totals are replaced.
        THeaders stale = PagingHeaders("20", "9");
        // Page 9 skips 160 rows and returns none, so no row can carry QTD_REGISTROS and the count
        // has to come some other way.
        stale.push_back({"totalReg", "99"});
        THorseRequest beyond = LiveRequest(stale);
        EXPECT_EQ(getpaginateList(beyond, *connection, inner, version)->DataSet().RecordCount(), 0);
        EXPECT_EQ(beyond.Header("total"), "3");
        EXPECT_EQ(beyond.Header("totalReg"), "45");

        // An offset alone does not page: all 45 rows come back.
        THorseRequest unpaged = LiveRequest({{"offset", "20"}});
        EXPECT_EQ(getpaginateList(unpaged, *connection, inner, version)->DataSet().RecordCount(),
                  45);
        EXPECT_FALSE(unpaged.HasHeader("totalReg"));
    }

    struct TCount {
        std::string campo;
        std::string tabela;
        std::string where;
        std::string total;
        std::string totalReg;
    };
    // The table argument may be a table name or a whole SELECT, also one with a leading space or
    // an ORDER BY. The condition applies to a plain table: ID > 5 leaves 40 rows, 2 pages of 20.
    const std::vector<TCount> counts = {
        {"ID", "PAG_T", "ID > 5", "2", "40"},
        {"*", " select ID from PAG_T where ID <= 20", "", "1", "20"},
        {"*", inner, "", "3", "45"},
    };
    for (const auto& c : counts) {
        SCOPED_TRACE(c.tabela);
        THorseRequest live = LiveRequest(PagingHeaders("20", "1"));
        getpaginateCount(live, *connection, c.campo, c.tabela, c.where);
        EXPECT_EQ(live.Header("total"), c.total);
        EXPECT_EQ(live.Header("totalReg"), c.totalReg);
    }

    // This overload counts the rows of a complete SELECT. No offset is sent, so total equals the
    // 12 rows.
    THorseRequest unlimited = LiveRequest(PagingHeaders("", "1"));
    getpaginateCount(unlimited, *connection, "SELECT ID FROM PAG_T WHERE ID <= 12");
    EXPECT_EQ(unlimited.Header("total"), "12");
    EXPECT_EQ(unlimited.Header("totalReg"), "12");

    // An unknown column must reach the caller as a database error, not as a count of zero.
    THorseRequest badWhere = LiveRequest(PagingHeaders("20", "1"));
    EXPECT_THROW(getpaginateCount(badWhere, *connection, "*", "PAG_T", "NAO_EXISTE = 1"),
                 TDatabaseError);
}

INSTANTIATE_TEST_SUITE_P(Paginate, PaginateDb,
                         ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             // GoogleTest adds this text to each test's name, so it must be unique
                             // per engine and hold just letters, digits and underscores.
                             return std::string(test_database::EngineName(info.param));
                         });

}  // namespace paginateTest
