/*
 * Checks that `getFilter` and the paging helpers, when handed a `TBoundValues`, write named
 * parameters into the SQL text and leave the request's operands in that object. The first three
 * tests need no database: they compare the generated text and collected values with exact expected
 * strings. The fixture tests then run the same model's conditions on a real table, once as
 * literals and once bound, and count the statements an attachment holds prepared. A `TBoundValues`
 * is filled while the text is built, so it belongs to that text alone and must be bound before the
 * dataset is opened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "TestRequests.hpp"
#include "framework/Connection.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelBase.hpp"
#include "framework/Paginate.hpp"
#include "framework/PoolManager.hpp"
#include "server/http/HorseRequest.hpp"
#include "support/TestDatabase.hpp"

// Named, not anonymous: the test sources are compiled together in unity builds.
namespace boundFilterTest {

using namespace TLibFunctionsDatabase;
using test_database::TEngine;
using test_database::TTestDatabase;
using test_requests::LiveRequest;

// The date field has two different names on purpose: a request filters it as `dataEmissao`, while
// the SQL must say `data`. Exchanging the two would go unnoticed on the other fields, where both
// names are equal.
struct TBoundModel : TModel<TBoundModel> {
    int Fcodigo = kNullInt;
    std::string Fnome;
    std::string Fdata;
    double Fvalor = 0;
    static const TModelTable& ModelTable() {
        // Built on the first call and kept for the whole run, so the returned reference stays
        // valid for every test.
        static const TModelTable table = MakeModelTable<TBoundModel>(
            "TBoundModel", TTableName{"CON_TESTE"}, std::nullopt,
            {Field(&TBoundModel::Fcodigo, "codigo", "codigo", fstInteger, pfKey | pfRequired),
             Field(&TBoundModel::Fnome, "nome", "nome", fstString),
             Field(&TBoundModel::Fdata, "data", "dataEmissao", fstDate),
             Field(&TBoundModel::Fvalor, "valor", "valor", fstDouble)});
        return table;
    }
};

// The tails close the parenthesis opened by `p1`, `p2` and `p3` in the first test, so an expected
// operand is always a prefix plus a tail: `CAST(:FLT_1` and ` AS BIGINT)`.
const std::string kText = " AS VARCHAR(8191))";
const std::string kBigint = " AS BIGINT)";

struct TBound {
    std::string Text;
    std::vector<std::string> Values;  // in name order FLT_1, FLT_2, ...
};

// Turns a refusal into data: an `invalid_argument` comes back as `error: ` plus its message with
// no values, so refused queries sit in the same case table as accepted ones. Other exceptions
// escape and fail the test.
TBound BoundFilter(const TQueryDict& AQuery, int AVersion) {
    TBoundValues values;
    TBound result;
    try {
        result.Text = getFilter(TBoundModel::ModelTable(), &AQuery, true, values, AVersion);
    } catch (const std::invalid_argument& error) {
        result.Text = std::string("error: ") + error.what();
        return result;
    }
    int n = 0;
    for (const auto& [name, value] : values.Values()) {
        // The names must run from 1 without gaps in iteration order, since the values are returned
        // without them and the cases identify a value by position alone.
        EXPECT_EQ(name, "FLT_" + std::to_string(++n));
        result.Values.push_back(value.AsString());
    }
    return result;
}

// The cast follows how the operand is written, not just the column. On the integer column a lone
// `123` is cast as text, the range `1-9` as BIGINT, and `c-a` as text again. Decimals keep their
// scale: `-3.5` gives NUMERIC(18,1) and `-1.50` gives NUMERIC(18,2). An integer of 38 digits
// becomes DOUBLE PRECISION.
TEST(BoundFilterTest, OperandsBecomeParametersOfTheirLiteralsType) {
    struct TCase {
        TQueryDict query;
        int version;
        std::string text;
        std::vector<std::string> values;
    };
    const std::string p1 = "CAST(:FLT_1", p2 = "CAST(:FLT_2", p3 = "CAST(:FLT_3";
    // Parameters are numbered as the operands are read, not as they appear in the SQL. In `c-a;-5`
    // the range takes FLT_1 and FLT_2 and `-5` takes FLT_3, yet the IN list with FLT_3 is written
    // first. A leading minus is a sign, a minus between operands makes a range, and `*` excludes.
    // Version 2 compares through UPPER and uppercases the value too (`joão` binds as `JOÃO`);
    // version 3 leaves the value as sent and relies on the collation. 1706659200 is midnight UTC
    // of 31 January 2024, hence `01/31/2024`.
    const std::vector<TCase> cases = {
        {{{"codigo", "123"}}, 3, "( codigo IN (" + p1 + kText + "))", {"123"}},
        {{{"codigo", "1-9;*8"}},
         3,
         "( codigo BETWEEN " + p1 + kBigint + " AND " + p2 + kBigint + ") AND  NOT codigo IN (" +
             p3 + kText + ")",
         {"1", "9", "8"}},
        {{{"codigo", "c-a;-5"}},
         3,
         "( codigo IN (" + p3 + kText + ") OR  codigo BETWEEN " + p1 + kText + " AND " + p2 +
             kText + ")",
         {"c", "a", "-5"}},
        {{{"nome", "EQUALS('O''BRIEN')"}}, 3, "nome COLLATE PT_BR = " + p1 + kText, {"O'BRIEN"}},
        {{{"nome", "EQUALS('o''brien')"}}, 2, "UPPER(nome) = " + p1 + kText, {"O'BRIEN"}},
        {{{"nome", "NOT_EQUALS('a')"}}, 3, "nome COLLATE PT_BR <> " + p1 + kText, {"a"}},
        {{{"nome", "CONTAINING('joão')"}},
         3,
         "nome COLLATE PT_BR CONTAINING (" + p1 + kText + ")",
         {"joão"}},
        {{{"nome", "CONTAINING('joão')"}}, 2, "UPPER(nome) CONTAINING (" + p1 + kText + ")",
         {"JOÃO"}},
        {{{"nome", "STARTING_WITH('ação')"}},
         3,
         "nome COLLATE PT_BR STARTING WITH (" + p1 + kText + ")",
         {"ação"}},
        {{{"nome", "NOT_STARTING_WITH('ab')"}}, 3, "nome NOT STARTING WITH (" + p1 + kText + ")",
         {"ab"}},
        {{{"codigo", "NUMBER_CONTAINING('12')"}}, 3, "codigo CONTAINING (" + p1 + kText + ")",
         {"12"}},
        {{{"codigo", "NUMBER_STARTING_WITH('12')"}},
         3,
         "codigo STARTING WITH (" + p1 + kText + ")",
         {"12"}},
        {{{"codigo", "NUMBER_EQUALS(7)"}}, 3, "codigo = " + p1 + kBigint, {"7"}},
        {{{"codigo", "NUMBER_EQUALS(" + std::string(38, '9') + ")"}},
         3,
         "codigo = " + p1 + " AS DOUBLE PRECISION)",
         {std::string(38, '9')}},
        {{{"codigo", "NUMBER_IN(1, 2,-3.5)"}},
         3,
         "codigo IN (" + p1 + kBigint + "," + p2 + kBigint + "," + p3 + " AS NUMERIC(18,1)))",
         {"1", "2", "-3.5"}},
        {{{"valor", "NUMBER_NULL(0)"}},
         3,
         "((valor IS NULL) OR (COALESCE(valor, 0) = " + p1 + kBigint + "))",
         {"0"}},
        {{{"valor", "GREATER_EQUALS(-1.50)"}}, 3, "valor >= " + p1 + " AS NUMERIC(18,2))",
         {"-1.50"}},
        {{{"nome", "LESS('abc')"}}, 3, "nome < " + p1 + kText, {"abc"}},
        {{{"dataEmissao", "31/01/2024"}}, 3, "data = " + p1 + kText, {"01/31/2024"}},
        {{{"dataEmissao", "LESS_EQUALS_DATE_NULL(1706659200)"}},
         2,
         "((data IS NULL) OR (data <= " + p1 + kText + "))",
         {"01/31/2024"}},
        {{{"dataEmissao", "DATE_NULL"}}, 3, "data IS NULL", {}},
        {{{"nome", "IS_NOT_EMPTY"}}, 3, "(nome IS NOT NULL)", {}},
        // Outside text is only ever a value: quotes, ";" and "--" included.
        {{{"nome", "EQUALS('x'';--')"}}, 3, "nome COLLATE PT_BR = " + p1 + kText, {"x';--"}},
        {{{"nome", "CONTAINING('a'';--b')"}},
         3,
         "nome COLLATE PT_BR CONTAINING (" + p1 + kText + ")",
         {"a';--b"}},
        // Keys in the query's order, the ordering after them without values.
        {{{"codigo", "5"}, {"nome", "EQUALS('a')"}, {"orderBy", "nome desc"}},
         3,
         "( codigo IN (" + p1 + kText + ")) and nome COLLATE PT_BR = " + p2 + kText +
             " ORDER BY nome COLLATE PT_BR desc ",
         {"5", "a"}},
        // The value the connection would bind as null stays the literal it always was.
        {{{"nome", "NOT_EQUALS('-987654321')"}}, 3, "nome COLLATE PT_BR <> '-987654321'", {}},
        {{{"codigo", "NUMBER_EQUALS(-987654321)"}}, 3, "codigo = -987654321", {}},
        // Refused as the literal form refuses.
        {{{"codigo", "1-" + std::string(39, '9')}}, 3, "error: Parâmetros inválidos", {}},
        {{{"nome", "x;DROP TABLE"}}, 3, "error: Parâmetros inválidos", {}},
    };
    for (const auto& c : cases) {
        // Reads the first entry of the query, so a case needs at least one key.
        SCOPED_TRACE(c.query.begin()->second + " on Firebird " + std::to_string(c.version));
        const TBound bound = BoundFilter(c.query, c.version);
        EXPECT_EQ(bound.Text, c.text);
        EXPECT_EQ(bound.Values, c.values);
    }
}

// Equal text is what lets a prepared statement be reused, so nothing about the operands may leak
// into it. The pairs vary the number of digits and the text length; they keep clear of decimals,
// whose scale is part of the cast.
TEST(BoundFilterTest, RequestsOfOneShapeGiveOneText) {
    const std::vector<std::pair<TQueryDict, TQueryDict>> shapes = {
        {{{"codigo", "5"}}, {{"codigo", "123456"}}},
        {{{"nome", "CONTAINING('a')"}, {"orderBy", "nome"}},
         {{"nome", "CONTAINING('ensino fundamental')"}, {"orderBy", "nome"}}},
        {{{"codigo", "1-9;*8"}}, {{"codigo", "100-200;*150"}}},
        {{{"dataEmissao", "31/01/2024"}}, {{"dataEmissao", "01/02/2024"}}},
    };
    for (const auto& [first, second] : shapes) {
        SCOPED_TRACE(first.begin()->second);
        const TBound a = BoundFilter(first, 3);
        const TBound b = BoundFilter(second, 3);
        EXPECT_EQ(a.Text, b.Text);
        // Also keeps the text check honest: if both queries were refused, their error texts would
        // match, but both value lists would be empty and this would fail.
        EXPECT_NE(a.Values, b.Values);
    }
}

// The entry called `offset` carries the page size, and the rows skipped are size times (page - 1):
// 20 and page 3 skip 40, 50 and page 1 skip 0. The largest page, 1000 * 2147483646 =
// 2147483646000, shows that the product needs 64 bits. An empty size turns paging off, leaving
// neither text nor values.
TEST(BoundFilterTest, PagingValuesAreParameters) {
    struct TCase {
        std::string offset;
        std::string page;
        bool count;
        bool distinct;
        int version;
        std::string text;
        std::vector<std::pair<std::string, int64_t>> values;
    };
    const std::string paged = " first (:FLT_FIRST) skip (:FLT_SKIP)";
    // Expected for version 3 only, and only when a count is asked for, because Firebird 2 has no
    // window functions. Spaces count in the comparison: after ` DISTINCT ` this leading space
    // makes two.
    const std::string window = " COUNT(*) OVER() QTD_REGISTROS, ";
    const std::vector<TCase> cases = {
        {"20", "3", true, false, 3, paged + window, {{"FLT_FIRST", 20}, {"FLT_SKIP", 40}}},
        {"20", "3", true, false, 2, paged, {{"FLT_FIRST", 20}, {"FLT_SKIP", 40}}},
        {"50", "1", true, true, 3, paged + " DISTINCT " + window,
         {{"FLT_FIRST", 50}, {"FLT_SKIP", 0}}},
        {"1000", "2147483647", false, false, 3, paged,
         {{"FLT_FIRST", 1000}, {"FLT_SKIP", 2147483646000}}},
        {"", "3", true, false, 3, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset + " por página, página " + c.page + ", Firebird " +
                     std::to_string(c.version));
        THorseRequest live =
            LiveRequest({{"KV-Paginate", "true"}, {"offset", c.offset}, {"page", c.page}});
        TBoundValues values;
        EXPECT_EQ(getpaginateHeader(live, c.count, c.distinct, values, c.version), c.text);
        std::vector<std::pair<std::string, int64_t>> actual;
        // Copied into a vector of pairs, so the names, the numbers and their order are all
        // compared.
        for (const auto& [name, value] : values.Values()) actual.emplace_back(name, value.AsInteger());
        EXPECT_EQ(actual, c.values);
    }
}

// ---------------------------------------------------------------------------------------------
// Against real databases: the bound form selects what the literal form selected, and a shape
// repeated on a pooled attachment is prepared once.

class BoundFilterDb : public ::testing::TestWithParam<TEngine> {
protected:
    void SetUp() override {
        // The skip leaves SetUp at once, but gtest still calls TearDown, which is then reached
        // with both members null.
        if (GetParam() == TEngine::Server && !test_database::ServerConfigured())
            GTEST_SKIP() << "TORVANE_TEST_FB_SERVER não definido";
        FDatabase = TTestDatabase::Create(GetParam(), "boundfilter");
        FConnection = FDatabase->Connect(true);
        // NOME is kept to 10 characters so that the 40-character operands overflow it, and the
        // other columns accept null so that the null-aware filters have rows to find.
        FConnection->ExecuteSql(
            "CREATE TABLE CON_TESTE (CODIGO INTEGER NOT NULL, NOME VARCHAR(10), DATA DATE, "
            "VALOR NUMERIC(15,2))");
        // Each row serves some case: 1 and 2 hold quotes and SQL punctuation inside a name, 3 has
        // an accent, 4 a name made of digits, and 12 has nulls everywhere else while sharing
        // digits with codes 1 and 2. A new row changes the expected code lists below.
        const std::vector<std::vector<TFieldValue>> rows = {
            {1, "O'BRIEN", TDateTime::Encode(2024, 1, 31), 1.5},
            {2, "x';--", nullptr, 2.0},
            {3, "João", TDateTime::Encode(2024, 2, 1), 3.25},
            {4, "12", TDateTime::Encode(2023, 12, 1), -4.0},
            {12, nullptr, nullptr, nullptr},
        };
        for (const auto& row : rows)
            FConnection->ExecuteSql("INSERT INTO CON_TESTE VALUES (?, ?, ?, ?)", row);
    }

    void TearDown() override {
        // The pooled attachment goes before its database is dropped.
        TPoolManager::RemoveAll(FConnection);
        FDatabase.reset();
    }

    // Runs one condition and returns the codes it selects; a null `AValues` means the literal
    // form, with nothing to bind. Ordering by code is added unless the condition brings its own,
    // as a second ORDER BY would be a syntax error and no ordering would make the lists
    // unpredictable.
    std::vector<int64_t> Codes(const std::string& ACondition, const TBoundValues* AValues) {
        std::shared_ptr<IDataSet> data = FConnection->GetDataSet(
            "SELECT CODIGO FROM CON_TESTE WHERE " + ACondition +
                (ACondition.find("ORDER BY") == std::string::npos ? " ORDER BY CODIGO" : ""),
            false);
        // Parameters must have their values before `open` executes the query.
        if (AValues != nullptr)
            AValues->BindTo(*data);
        data->open();
        std::vector<int64_t> codes;
        for (TClientDataSet& rows = data->DataSet(); !rows.Eof(); rows.Next())
            codes.push_back(rows.Value(0).AsInteger());
        return codes;
    }

    // Counts the statements of the current attachment whose text contains `APart`. The searched
    // text travels as a parameter, so this query's own text does not contain it and is not
    // counted.
    int64_t Prepared(const std::string& APart) {
        auto ds = FConnection->GetDataSet(
            "SELECT COUNT(*) AS N FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID = "
            "CURRENT_CONNECTION AND MON$SQL_TEXT CONTAINING :P",
            false);
        ds->addParameter("P", APart).open();
        return ds->DataSet().ValueByName("N").AsInteger();
    }

    std::unique_ptr<TTestDatabase> FDatabase;
    std::shared_ptr<IConnection> FConnection;
};

// The version picks the form of the SQL, not the engine: version 2 texts run on the same database
// as version 3 ones. Both forms are held to one explicit list of codes, so they cannot agree on a
// wrong result.
TEST_P(BoundFilterDb, BoundConditionsSelectTheRowsOfTheirLiterals) {
    struct TCase {
        TQueryDict query;
        int version;
        std::vector<int64_t> codes;
    };
    const std::string longText(40, 'a');
    // Null rows explain several lists. NOT_EQUALS leaves out 12 because comparing a null name is
    // not true, while NUMBER_NULL(2) returns 2 for its value and 12 for its null. `*2;*3-4` has
    // exclusions only and starts from all rows, leaving 1 and 12. Operands the integer column
    // cannot hold, 1.5 and 99999999999, must match nothing rather than be rounded or raise an
    // error.
    const std::vector<TCase> cases = {
        {{{"nome", "EQUALS('O''BRIEN')"}}, 3, {1}},
        {{{"nome", "EQUALS('o''brien')"}}, 2, {1}},
        {{{"nome", "EQUALS('x'';--')"}}, 3, {2}},
        {{{"nome", "CONTAINING('joão')"}}, 3, {3}},
        {{{"nome", "CONTAINING('joão')"}}, 2, {3}},
        {{{"nome", "STARTING_WITH('jo')"}}, 3, {3}},
        {{{"nome", "NOT_EQUALS('-987654321')"}}, 3, {1, 2, 3, 4}},
        // Longer than the column: no row, as the literal, where a bare parameter would be
        // refused as a truncation.
        {{{"nome", "EQUALS('" + longText + "')"}}, 3, {}},
        {{{"nome", "CONTAINING('" + longText + "')"}}, 3, {}},
        {{{"nome", "GREATER('" + longText + "')"}}, 3, {1, 2, 3}},
        {{{"nome", "LESS('2a')"}}, 3, {4}},
        // Texts and numbers on the integer column, converted as Firebird converted the literal.
        {{{"codigo", "3;12"}}, 3, {3, 12}},
        {{{"codigo", "1-9;*2"}}, 3, {1, 3, 4}},
        {{{"codigo", "*2;*3-4"}}, 3, {1, 12}},
        {{{"codigo", "NUMBER_IN(4,1)"}}, 3, {1, 4}},
        {{{"codigo", "NUMBER_EQUALS(1.5)"}}, 3, {}},
        {{{"codigo", "NUMBER_EQUALS(99999999999)"}}, 3, {}},
        {{{"codigo", "NUMBER_STARTING_WITH('1')"}}, 3, {1, 12}},
        {{{"codigo", "NUMBER_CONTAINING('2')"}}, 3, {2, 12}},
        {{{"valor", "GREATER_EQUALS(3.25)"}}, 3, {3}},
        {{{"valor", "LESS(-3.999)"}}, 3, {4}},
        {{{"valor", "NUMBER_NULL(2)"}}, 3, {2, 12}},
        {{{"dataEmissao", "LESS_EQUALS_DATE_NULL('31/01/2024')"}}, 3, {1, 2, 4, 12}},
        {{{"dataEmissao", "01/02/2024"}}, 3, {3}},
        {{{"dataEmissao", "GREATER_DATE(1706659200)"}}, 2, {3}},
        {{{"valor", "GREATER_EQUALS(2)"}, {"orderBy", "nome desc"}}, 3, {2, 3}},
    };
    for (const auto& c : cases) {
        TBoundValues values;
        const std::string bound = getFilter(TBoundModel::ModelTable(), &c.query, true, values,
                                            c.version);
        SCOPED_TRACE(bound);
        // The overload without `TBoundValues` writes the operands into the text itself.
        const std::string literal = getFilter(TBoundModel::ModelTable(), &c.query, true, c.version);
        EXPECT_EQ(Codes(literal, nullptr), c.codes) << literal;
        EXPECT_EQ(Codes(bound, &values), c.codes);
    }
}

TEST_P(BoundFilterDb, APagedListShapeIsPreparedOnceAndCountsItsRows) {
    const std::string inner = "SELECT CODIGO, NOME FROM CON_TESTE";
    // Both the page query and the separate count wrap the inner select this way, so this fragment
    // finds them and passes over the fixture's other statements.
    const std::string marker = "FROM (SELECT CODIGO, NOME FROM CON_TESTE)";
    struct TRequestCase {
        std::string key;
        std::string page;
        int64_t first;
        std::string totalReg;
    };
    // One shape (a range less a value, pages of one row): different values and pages.
    const std::vector<TRequestCase> requests = {{"1-4;*2", "1", 1, "3"},
                                                {"1-4;*2", "2", 3, "3"},
                                                {"3-12;*4", "2", 12, "2"},
                                                {"1-12;*3", "3", 4, "4"}};
    for (int version : {3, 2}) {
        SCOPED_TRACE("Firebird " + std::to_string(version));
        for (const auto& r : requests) {
            SCOPED_TRACE(r.key + " página " + r.page);
            THorseRequest live =
                LiveRequest({{"KV-Paginate", "true"}, {"offset", "1"}, {"page", r.page}});
            const TQueryDict query = {{"codigo", r.key}};
            // One object per request collects the filter's numbered values and then the paging
            // ones, FLT_FIRST and FLT_SKIP, whose names cannot clash with the numbers.
            TBoundValues values;
            const std::string condition =
                getFilter(TBoundModel::ModelTable(), &query, false, values, version);
            auto page = getpaginateList(live, *FConnection, inner, condition, " ORDER BY CODIGO",
                                        values, version);
            // Fatal, because the next check reads the current row and needs one to exist.
            ASSERT_EQ(page->DataSet().RecordCount(), 1);
            EXPECT_EQ(page->DataSet().ValueByName("CODIGO").AsInteger(), r.first);
            // The total covers all filtered rows, not the single row of the page, and is read back
            // from the same request object that was passed in.
            EXPECT_EQ(live.Header("totalReg"), r.totalReg);
        }
    }
    // The page of each version (with and without the window count) and the count of version
    // 2: three texts, one each, whatever the keys and pages.
    EXPECT_EQ(Prepared(marker), 3);

    // The literal form prepares a text per key and page.
    for (const auto& r : requests) {
        THorseRequest live =
            LiveRequest({{"KV-Paginate", "true"}, {"offset", "1"}, {"page", r.page}});
        const TQueryDict query = {{"codigo", r.key}};
        getpaginateList(live, *FConnection, inner,
                        getFilter(TBoundModel::ModelTable(), &query, false, 3), " ORDER BY CODIGO",
                        3);
        EXPECT_EQ(live.Header("totalReg"), r.totalReg);
    }
    // The count is cumulative: the three bound texts are still prepared, and the four requests add
    // one each. The first two share a key and differ by page alone, which is enough for a new
    // literal text.
    EXPECT_EQ(Prepared(marker), 3 + 4);
}

INSTANTIATE_TEST_SUITE_P(BoundFilter, BoundFilterDb,
                         ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             // gtest accepts only letters, digits and underscores here, and each
                             // engine's name must be unique.
                             return std::string(test_database::EngineName(info.param));
                         });

}  // namespace boundFilterTest
