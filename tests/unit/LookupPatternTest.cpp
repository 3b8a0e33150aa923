// The lookup frame (statement shapes, paging, counting, the detail guard) and the lookups whose
// rules are their own: funding-source codes by exercise, the sub-element union, the revenue
// lot's source split; and the support-code check against the daily-password library.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestRequests.hpp"
#include "domain/registries/EscolaridadeDAO.hpp"
#include "domain/registries/FonterecursosDAO.hpp"
#include "domain/registries/Pesquisas.hpp"
#include "domain/registries/TboReceitaLoteDAO.hpp"
#include "domain/registries/TiSubelementoDAO.hpp"
#include "framework/DailyPassword.hpp"
#include "framework/DateTime.hpp"
#include "framework/SystemConfig.hpp"
#include "server/http/HorseResponse.hpp"
#include "support/BuildPaths.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace lookup_pattern_tests {

using test_database::TEngine;
using test_requests::LiveRequest;

// One row of the statement table. Each text in Contains must occur somewhere in the listing's SQL
// and each in Lacks must not; they are searched one by one, so their order in the SQL is not
// checked. Counts says whether a counting statement must come along with the listing.
struct TStatementCase {
    const char* Name;
    TLookupSpec Spec;
    test_requests::THeaders Headers;
    std::string Path;
    TQueryDict Query;
    int Version;
    std::vector<std::string> Contains;
    std::vector<std::string> Lacks;
    bool Counts;
};

// Makes a lookup over one small table in either shape. A Plain lookup hands over its columns and
// source apart, so that the frame can put paging words between SELECT and the columns; a Derived
// one hands over a whole SELECT, which the frame wraps in parentheses under the alias. The lambda
// captures the shape by value because it is called after this function has returned.
TLookupSpec Spec(TLookupShape AShape, const char* AAlias, bool ADetailGuard = true) {
    return TLookupSpec{
        .Member = "rows",
        .Shape = AShape,
        .Alias = AAlias,
        .DetailGuard = ADetailGuard,
        .CountKey = "ID",
        .Build = [AShape](const TLookupContext&) {
            const char* table = "TI_TIPO_ESCOLARIDADE";
            if (AShape == TLookupShape::Plain)
                return TLookupSql{.Columns = "ID, DESCRICAO", .Source = table};
            return TLookupSql{.Source = std::string("SELECT ID, DESCRICAO FROM ") + table};
        }};
}

// The offset header is the page size and page is the page number counted from 1, so these three
// headers give "first 20 skip 40": (3 - 1) * 20 rows are passed over.
const test_requests::THeaders kPaged = {{"KV-Paginate", "true"}, {"offset", "20"}, {"page", "3"}};

TEST(LookupStatements, ShapesPagingAndDetailGuard) {
    // A number after a dash in a query key, as in "id-2", lets one field be filtered twice, and
    // the two conditions are joined by "and". A key that matches no field is dropped without an
    // error. An order with no filter still gets "WHERE 1=1" before it. A separate count is
    // expected even where the listing already carries the window count.
    const TStatementCase cases[] = {
        {"plain unpaged",
         Spec(TLookupShape::Plain, "TMP"),
         {},
         "/p/escolaridade",
         {},
         3,
         {"SELECT  ID, DESCRICAO FROM TI_TIPO_ESCOLARIDADE"},
         {"first"},
         true},
        {"plain page 3 of 20",
         Spec(TLookupShape::Plain, "TMP"),
         kPaged,
         "/p/x",
         {},
         3,
         {" first 20 skip 40 ID, DESCRICAO"},
         {"QTD_REGISTROS"},
         true},
        {"derived window count on Firebird 3",
         Spec(TLookupShape::Derived, "TMP"),
         kPaged,
         "/p/x",
         {},
         3,
         {"COUNT(*) OVER() QTD_REGISTROS,  TMP.* FROM (", ") AS TMP "},
         {},
         true},
        {"derived without window count on Firebird 2",
         Spec(TLookupShape::Derived, "TMP"),
         kPaged,
         "/p/x",
         {},
         2,
         {" first 20 skip 40 ", " TMP.* FROM ("},
         {"QTD_REGISTROS"},
         true},
        {"alias T",
         Spec(TLookupShape::Derived, "T"),
         {},
         "/p/x",
         {},
         3,
         {" T.* FROM (", ") T "},
         {" AS T"},
         true},
        {"detail path: no paging, no count",
         Spec(TLookupShape::Derived, "TMP"),
         kPaged,
         "/api/x/detalhe/1",
         {},
         3,
         {"SELECT  TMP.*"},
         {"first"},
         false},
        {"no guard: a detail path pages",
         Spec(TLookupShape::Derived, "TMP", false),
         kPaged,
         "/api/x/detalhe/1",
         {},
         3,
         {" first 20 skip 40"},
         {},
         true},
        {"filter by JSON name with a suffix, twice",
         Spec(TLookupShape::Plain, "TMP"),
         {},
         "/p/x",
         {{"id", "1-9"}, {"id-2", "*5"}, {"naoExiste", "3"}},
         3,
         {" WHERE ", "ID", " and "},
         {"naoExiste", "NAOEXISTE"},
         true},
        {"orderBy alone",
         Spec(TLookupShape::Derived, "TMP"),
         {},
         "/p/x",
         {{"orderBy", "descricao desc"}},
         3,
         {" WHERE 1=1 ORDER BY"},
         {},
         true},
    };
    for (const auto& c : cases) {
        THorseRequest request = LiveRequest(c.Headers, c.Path);
        request.Query = c.Query;
        // The context is read from the request, so the query has to be set before this call.
        const TLookupContext context = TLookup::MakeContext(request);
        // The last argument is the Firebird major version: with 3 a paged Derived listing carries
        // COUNT(*) OVER(), with 2 it must not.
        const TLookupStatements statements =
            TLookup::Statements(c.Spec, TTiTipoEscolaridade::ModelTable(), context, c.Version);
        for (const auto& text : c.Contains)
            EXPECT_NE(statements.List.find(text), std::string::npos)
                << c.Name << ": " << statements.List << " lacks " << text;
        for (const auto& text : c.Lacks)
            EXPECT_EQ(statements.List.find(text), std::string::npos)
                << c.Name << ": " << statements.List << " has " << text;
        // In this table only the guarded detail path expects an empty count. The same path with
        // the guard off pages and counts like any other.
        EXPECT_EQ(!statements.Count.empty(), c.Counts) << c.Name;
        // The count covers the listing's conditions and never its order.
        EXPECT_EQ(statements.Count.find("ORDER BY"), std::string::npos) << c.Name;
    }
}

// The value is refused while the statement is being built, before any SQL could reach a database;
// this test needs no connection at all.
TEST(LookupStatements, AnInvalidFilterValueIsRefused) {
    THorseRequest request = LiveRequest({}, "/p/escolaridade");
    request.Query = {{"descricao", "x;DROP TABLE"}};
    EXPECT_THROW(
        TLookup::Statements(Spec(TLookupShape::Plain, "TMP"), TTiTipoEscolaridade::ModelTable(),
                            TLookup::MakeContext(request), 3),
        std::invalid_argument);
}

// Runs the lookups on a real schema, with the installation's state set to MS. The state lives in
// the shared settings, so it is put back after each test; otherwise tests that run later in the
// same process would see it.
class LookupDatabase : public test_database::TSchemaDatabaseTest {
protected:
    void SetUp() override {
        TSchemaDatabaseTest::SetUp();
        // The exchange stores the new code and returns the old one in one step, which is what
        // TearDown needs to restore.
        FSavedState = Settings().ClientStateCode.exchange(50);  // MS
    }
    void TearDown() override {
        Settings().ClientStateCode = FSavedState;
        TSchemaDatabaseTest::TearDown();
    }
    // Adds the exercise and entity headers to those of the test. The headers are taken by value,
    // so a constant list passed by several calls is not changed by the additions.
    static THorseRequest Request(int AExercicio, const std::string& APath,
                                 test_requests::THeaders AHeaders = {}) {
        AHeaders.push_back({"exercicio", std::to_string(AExercicio)});
        AHeaders.push_back({"entidade", "1"});
        return LiveRequest(AHeaders, APath);
    }
    int FSavedState = 0;
};

TEST_P(LookupDatabase, PlainPagingCountsTheMatchingRowsOnly) {
    // Seven rows, of which ids 1 to 5 match the filter below and ids 6 and 7 do not, so a total of
    // 7 would show that the count had ignored the filter.
    for (int id = 1; id <= 7; ++id)
        Db().ExecuteSql("INSERT INTO TI_TIPO_ESCOLARIDADE (ID, DESCRICAO) VALUES (?, ?)",
                        {id, id <= 5 ? "Ensino " + std::to_string(id) : "Outro"});
    THorseRequest request = Request(2024, "/api/v1/torvane/contabil/pesquisas/escolaridade",
                                    {{"KV-Paginate", "true"}, {"offset", "2"}, {"page", "2"}});
    // CONTAINING ignores case in Firebird, so 'ensino' finds "Ensino 1" to "Ensino 5". The order
    // makes the page predictable: with two rows a page, page 2 holds ids 3 and 4.
    request.Query = {{"descricao", "CONTAINING('ensino')"}, {"orderBy", "id"}};
    auto list = TEscolaridadeDAO(Db()).getEscolaridade(request);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Items[0]->Fid, 3);
    // The lookup writes its totals back into the request's headers: totalReg is the number of
    // matching rows and total the number of pages, here 5 rows by 2 rounded up to 3.
    EXPECT_EQ(request.Header("totalReg"), "5");
    EXPECT_EQ(request.Header("total"), "3");

    // Paging asked without an offset: every row, and the totals still come.
    THorseRequest noOffset = Request(2024, "/p/escolaridade", {{"KV-Paginate", "true"}});
    EXPECT_EQ(TEscolaridadeDAO(Db()).getEscolaridade(noOffset)->Count(), 7);
    EXPECT_EQ(noOffset.Header("totalReg"), "7");

    // When nothing matches, the lookup returns a null list rather than an empty one, and no total
    // is written, so callers must test the pointer before reading it.
    THorseRequest nothing = Request(2024, "/p/escolaridade", {{"KV-Paginate", "true"}});
    nothing.Query = {{"id", "99"}};
    EXPECT_FALSE(TEscolaridadeDAO(Db()).getEscolaridade(nothing));
    EXPECT_FALSE(nothing.HasHeader("totalReg"));
}

// A source of each exercise, breakdown 1, plus one of 2023 with a breakdown of 7 digits.
void SeedFontes(IConnection& ADb) {
    // IDUSO is fixed at 1, and that digit leads the codes expected later: 1 and "500" give "1500".
    // The parameters are id, exercise, source, breakdown, state version, withholding flag and
    // detail.
    const char* sql =
        "INSERT INTO TBO_FONTERECURSOS (ID, EXE_ANO, IDUSO, COD_FONTE, COD_DESDOBRAMENTO,"
        " VERSAO_ESTADO, DESCRICAO, DESC_DESDOBRAMENTO, RETENCAO_EXTRA, ATIVO, DETALHAMENTO)"
        " VALUES (?, ?, 1, ?, ?, ?, 'Recursos livres', 'Desdobramento', ?, 'S', ?)";
    ADb.ExecuteSql(sql, {1, 2021, "500", 1, "MS", "N", 0});
    ADb.ExecuteSql(sql, {2, 2022, "500", 1, "MS", "N", 0});
    ADb.ExecuteSql(sql, {3, 2023, "500", 1, "MS", "N", 0});
    ADb.ExecuteSql(sql, {4, 2023, "500", 1001000, "MS", "S", 0});
    // The one seeded row with source 501. The commitment and withholding checks both rely on
    // finding it.
    ADb.ExecuteSql(sql, {5, 2023, "501", 7000, "MS", "S", 5});
    ADb.ExecuteSql(sql, {6, 2023, "500", 2, "MT", "N", 0});
}

TEST_P(LookupDatabase, FundingSourceCodesFollowTheExercise) {
    SeedFontes(Db());
    const struct {
        int Exercicio;
        const char* FonteRecursos;
    } cases[] = {{2021, "1500.001"}, {2022, "1500.1"}, {2023, "1500.0000001"}};
    // The same breakdown 1 is written with three digits in 2021, without padding in 2022 and with
    // seven digits in 2023, while the TCE form stays "1500.1" in all three.
    for (const auto& c : cases) {
        THorseRequest request =
            Request(c.Exercicio, "/api/v1/torvane/contabil/pesquisas/fonterecursos/");
        // Needed for 2023, where three MS rows exist; breakdown 1 leaves just one of them, as in
        // the other two exercises.
        request.Query = {{"codDesdobramento", "1"}};
        auto list = TFonterecursosDAO(Db()).getTboFonterecursos(request);
        ASSERT_TRUE(list) << c.Exercicio;
        ASSERT_EQ(list->Count(), 1) << c.Exercicio;
        EXPECT_EQ(list->Items[0]->Ffonte_recursos, c.FonteRecursos) << c.Exercicio;
        EXPECT_EQ(list->Items[0]->Ffonte_tce, "1500.1") << c.Exercicio;
        EXPECT_EQ(list->Items[0]->Ffonte, "1500") << c.Exercicio;
    }
    // Only the installation's state version: the MT row of 2023 is not offered.
    THorseRequest all = Request(2023, "/p/fonterecursos/");
    EXPECT_EQ(TFonterecursosDAO(Db()).getTboFonterecursos(all)->Count(), 3);
}

TEST_P(LookupDatabase, FundingSourceVariantsAndTheDetailGuard) {
    SeedFontes(Db());
    // A page size of one row, so that the count of the page and the total cannot be mistaken for
    // each other.
    const test_requests::THeaders paged = {{"KV-Paginate", "true"}, {"offset", "1"}};
    // One row per source (and active flag), counted by rows: there is no ID to count.
    THorseRequest fontes = Request(2023, "/p/fonterecursos/somentefonte", paged);
    auto list = TFonterecursosDAO(Db()).getTboFonterecursos(fontes);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), 1);
    // The three MS rows of 2023 fall into two sources, 500 and 501. The total is therefore 2,
    // though the page holds a single row.
    EXPECT_EQ(fontes.Header("totalReg"), "2");
    // This variant does not select the breakdown, so its fields keep the null marks: kNullInt for
    // the number and an empty text for the description.
    EXPECT_EQ(list->Items[0]->Fcod_desdobramento, kNullInt);
    EXPECT_EQ(list->Items[0]->Fdesc_desdobramento, "");

    // A detail answer reads every row and writes no totals.
    THorseRequest detail = Request(2023, "/api/v1/torvane/contabil/liquidacao/detalhe/", paged);
    EXPECT_EQ(TFonterecursosDAO(Db()).getTboFonterecursos(detail)->Count(), 3);
    EXPECT_FALSE(detail.HasHeader("totalReg"));

    // The commitment variant needs the appropriation from 2022 on, not before.
    THorseRequest emp = Request(2023, "/p/fonterecursos/desdobramentoemp/");
    // The query has no idDespesa yet. The same request is used again further down, once the
    // appropriation exists, and then succeeds.
    EXPECT_THROW(TFonterecursosDAO(Db()).getTboFonterecursos(emp), std::invalid_argument);
    THorseRequest emp2021 = Request(2021, "/p/fonterecursos/desdobramentoemp/");
    EXPECT_EQ(TFonterecursosDAO(Db()).getTboFonterecursos(emp2021)->Count(), 1);
    // The appropriation points at source 501, so the listing for it must shrink from the three MS
    // rows of 2023 to the one with that source.
    Db().ExecuteSql(
        "INSERT INTO TBO_DESPESA (ID, EXE_ANO, ENT_CODIGO, FONTE_IDUSO, FONTE_RECURSOS,"
        " DESDOBRAMENTO_FONTE) VALUES (9, 2023, 1, 1, '501', 5)");
    emp.Query = {{"idDespesa", "9"}};
    auto committed = TFonterecursosDAO(Db()).getTboFonterecursos(emp);
    ASSERT_TRUE(committed);
    ASSERT_EQ(committed->Count(), 1);
    EXPECT_EQ(committed->Items[0]->Fcod_fonte, "501");

    // Withholdings: breakdown 0 or 7000 for the liquidations, 0 alone for the lots.
    THorseRequest retencao = Request(2023, "/p/x");
    auto found = TFonterecursosDAO(Db()).getFonteRetencao(retencao, 1);
    ASSERT_TRUE(found);
    // Row 4 also has the withholding flag, but its breakdown is 1001000, so row 5 with 7000 comes
    // first. No seeded row has breakdown 0, which is why the lots' variant below returns a null
    // list.
    EXPECT_EQ(found->Items[0]->Fcod_desdobramento, 7000);
    EXPECT_EQ(found->Items[0]->Fdrgrp_codigo, kNullInt);
    EXPECT_FALSE(TFonterecursosDAO(Db()).getFonteRetencaoLote(retencao, 1));
}

// Up to 2024 the sub-elements are read from their own table; from 2025 on they are built from the
// expense natures. Each exercise gets a row in the old table, so that the choice of source shows
// in the result.
TEST_P(LookupDatabase, SubElementsComeFromTheExpenseNaturesFrom2025) {
    Db().ExecuteSql(
        "INSERT INTO TI_SUBELEMENTO (SUB_ELEMENTO, SUB_SUBELEMENTO, EXE_ANO,"
        " VERSAO_ESTADO, SUB_DESCRICAO, USUARIO, CONTRATO_LICITACAO)"
        " VALUES ('339030', '01', ?, 'MS', 'Combustíveis', 4, 1)",
        {2024});
    // This row must not come back: the 2025 listing has to show the nature's description, not
    // "Velho".
    Db().ExecuteSql(
        "INSERT INTO TI_SUBELEMENTO (SUB_ELEMENTO, SUB_SUBELEMENTO, EXE_ANO,"
        " VERSAO_ESTADO, SUB_DESCRICAO) VALUES ('339030', '01', 2025, 'MS', 'Velho')");
    Db().ExecuteSql(
        "INSERT INTO TI_DESPESA (EXE_ANO, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5,"
        " DESCRICAO) VALUES (2025, '3', '3', '90', '30', '01', 'Combustíveis')");
    // A fifth level of "00" is the element itself and not a sub-element, so this row has to be
    // left out; with it the count would be 2.
    Db().ExecuteSql(
        "INSERT INTO TI_DESPESA (EXE_ANO, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5,"
        " DESCRICAO) VALUES (2025, '3', '3', '90', '30', '00', 'Material')");

    THorseRequest y2024 = Request(2024, "/p/tisubelemento/");
    auto old = TTiSubelementoDAO(Db()).getTiSubelemento(y2024);
    ASSERT_TRUE(old);
    ASSERT_EQ(old->Count(), 1);
    EXPECT_EQ(old->Items[0]->Fnatureza, "339030");
    EXPECT_EQ(old->Items[0]->Fcontrato_licitacao, 1);

    THorseRequest y2025 = Request(2025, "/p/tisubelemento/");
    // The filter takes the element alone, "30", the fourth level of the nature, although the
    // answer's nature is the joined "339030" (3, 3, 90 and 30).
    y2025.Query = {{"subElemento", "30"}};
    auto natures = TTiSubelementoDAO(Db()).getTiSubelemento(y2025);
    ASSERT_TRUE(natures);
    ASSERT_EQ(natures->Count(), 1);
    EXPECT_EQ(natures->Items[0]->Fsub_descricao, "Combustíveis");
    EXPECT_EQ(natures->Items[0]->Fnatureza, "339030");
    // The inserted nature names no state, so the value comes from elsewhere than that row. The
    // user and contract fields have no counterpart among the natures and stay null.
    EXPECT_EQ(natures->Items[0]->Fversao_estado, "MS");
    EXPECT_EQ(natures->Items[0]->Fusuario, kNullInt);
    EXPECT_EQ(natures->Items[0]->Fcontrato_licitacao, kNullInt);
}

TEST_P(LookupDatabase, RevenueLotSplitsTheSources) {
    // The eight levels are stored in separate columns and joined with dots for the listing, here
    // "1.1.1.2.5.0.0.0".
    const char* rubrica =
        "INSERT INTO TBO_RECEITA (REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_ANAL, REO_CATECONOMICA,"
        " REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA, REO_SUBALINEA, REO_SUBALINEA1,"
        " REO_SUBALINEA2, REO_DESCRICAO) VALUES (?, 1, 2024, 'S', '1', '1', '1', '2', '5', '0',"
        " '0', '0', ?)";
    Db().ExecuteSql(rubrica, {10, "IPTU"});
    Db().ExecuteSql(rubrica, {11, "Taxas"});
    const char* fonte =
        "INSERT INTO TBO_RECEITA_FONTE (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, FONTE_IDUSO,"
        " FONTE_RECURSOS, DESDOBRAMENTO_FONTE, PERC_FONTE) VALUES (?, ?, 1, 2024, 1, ?, ?, ?)";
    // Rubric 10 gets the three split breakdowns 0, 1001000 and 1002000, and rubric 11 a single
    // source. The stored shares are 30, 30 and 40, so that the fixed 60, 25 and 15 expected below
    // cannot come from them.
    Db().ExecuteSql(fonte, {1, 10, "500", 0, 30});
    Db().ExecuteSql(fonte, {2, 10, "500", 1001000, 30});
    Db().ExecuteSql(fonte, {3, 10, "500", 1002000, 40});
    Db().ExecuteSql(fonte, {4, 11, "759", 0, 100});

    THorseRequest request = Request(2024, "/p/receitaslote/");
    // The checks read the items by position, so the order has to be fixed: rubric 10 first, then
    // rubric 11.
    request.Query = {{"orderBy", "cdrubrica"}};
    auto list = TTboReceitaLoteDAO(Db()).getTboReceitaLote(request);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 2);
    const auto& iptu = *list->Items[0];
    EXPECT_EQ(iptu.Frubrica, "1.1.1.2.5.0.0.0");
    // A split source shows the first four digits of its seven-digit breakdown: 0 gives "0000" and
    // 1001000 gives "1001". The IDUSO digit is left out here, unlike in Ffonte100, where source
    // 759 becomes "1759".
    EXPECT_EQ(iptu.Ffonte, "500.0000");
    EXPECT_EQ(iptu.Ffonte1, "500.1001");
    EXPECT_EQ(iptu.Ffonte2, "500.1002");
    EXPECT_DOUBLE_EQ(iptu.Fperc_fonte, 60);
    EXPECT_DOUBLE_EQ(iptu.Fperc_fonte1, 25);
    EXPECT_DOUBLE_EQ(iptu.Fperc_fonte2, 15);
    EXPECT_EQ(iptu.Ffonte100, "");
    EXPECT_EQ(list->Items[1]->Ffonte100, "1759");

    // One further split source and no rubric is split any more.
    Db().ExecuteSql(fonte, {5, 11, "500", 1003000, 0});
    // Both new rows belong to rubric 11, yet it is rubric 10 that is checked next and now shows
    // "XXX". Whether to split is thus decided over all the rubrics, not for each one alone.
    Db().ExecuteSql(fonte, {6, 11, "101", 0, 0});
    auto unsplit = TTboReceitaLoteDAO(Db()).getTboReceitaLote(request);
    ASSERT_TRUE(unsplit);
    EXPECT_EQ(unsplit->Items[0]->Ffonte, "XXX");
    EXPECT_EQ(unsplit->Items[0]->Ffonte2, "XXX");
}

// Each TEST_P above runs once per engine, and the engine's name becomes the suffix of the test's
// name.
INSTANTIATE_TEST_SUITE_P(Lookups, LookupDatabase,
                         ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

// Finds the route by its handler's name, because the handler takes its route as an argument. The
// reference returned points into the collection given by Routes(), so that collection has to
// outlive the call.
const TSearchRoute& SenhaPelvoRoute() {
    for (const auto& route : TPesquisas::Routes())
        if (route.Handler == "doListSenhaPelvo")
            return route;
    // Reached if the handler is renamed in the route table; the test then stops with this text
    // instead of calling the handler with a wrong route.
    throw std::logic_error("no senhaPelvo route");
}

struct TPelvoAnswer {
    int Status;
    TJson Body;
};

// Calls the handler directly, with no router in between, so the path parameter that a router would
// fill is set by hand; the path's last part is not the code checked. An answer without JSON
// content becomes an empty value, which keeps the status readable.
TPelvoAnswer CheckSenha(const std::string& ACode) {
    THorseRequest request = LiveRequest({}, "/api/v1/torvane/contabil/pesquisas/senhaPelvo/x");
    request.Params["senhaPelvo"] = ACode;
    THorseResponse response;
    TPesquisas::doListSenhaPelvo(SenhaPelvoRoute(), request, response);
    return {response.StatusCode, response.JsonContent.value_or(TJson())};
}

class SenhaPelvo : public ::testing::Test {
protected:
    // The provider is static and outlives the test object, so it is cleared here; otherwise the
    // next test would still find the library loaded by this one.
    void TearDown() override { TLibFunctions::SetDailyPasswordProvider(nullptr); }
};

TEST_F(SenhaPelvo, ComparesWithTheLibrarysCodeOfTheDayInUpperCase) {
    TLibFunctions::SetDailyPasswordProvider(
        std::make_shared<TLibraryDailyPassword>(test_build::DailyPasswordLibrary()));
    // The test library's code is this prefix with the current date, so the expected value is made
    // anew at each run.
    const std::string today = "SENHA-" + FormatDateTime("dd/mm/yyyy", TDateTime::Now());
    std::string lower = today;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char may hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const struct {
        std::string Code;
        bool Expected;
    } cases[] = {{today, true}, {lower, false}, {" " + today, false}, {"outra", false}};
    // A wrong code is still a valid question: it is answered with status 200 and false. The code
    // is compared exactly, so neither a lower-case form nor a leading blank is forgiven.
    for (const auto& c : cases) {
        const TPelvoAnswer answer = CheckSenha(c.Code);
        EXPECT_EQ(answer.Status, 200) << c.Code;
        EXPECT_EQ(answer.Body["data"]["Senha Pelvo"], c.Expected) << c.Code;
    }
    // A code of blanks alone is not compared at all; it is refused as invalid input with status
    // 400.
    const TPelvoAnswer blank = CheckSenha("   ");
    EXPECT_EQ(blank.Status, 400);
    EXPECT_EQ(blank.Body["data"], "Falha ao validar a senha pelvo ");
    EXPECT_EQ(blank.Body["error"], "O valor informado no campo senhaPelvo não é válido.");
}

TEST_F(SenhaPelvo, WithoutTheLibraryTheCheckFailsWithItsText) {
    // The provider and the maker settings are both emptied before the call, so that the handler
    // has no library to ask. It must then fail with status 400 and not answer that the code is
    // wrong.
    TLibFunctions::SetDailyPasswordProvider(nullptr);
    Settings().SetMakerSettings("", "", "");
    const TPelvoAnswer answer = CheckSenha("SENHA");
    EXPECT_EQ(answer.Status, 400);
    EXPECT_EQ(answer.Body["status"], false);
    EXPECT_EQ(answer.Body["data"], "Falha ao validar a senha pelvo ");
    EXPECT_EQ(answer.Body["error"], "A Pelvo.dll não foi encontrada.");
}

}  // namespace
