// The national registers a new database ships, seen through the lookups over HTTP: the
// functions and sub-functions of government, the expense elements, sub-elements and natures and
// the standard funding sources of an exercise entered through the exercise route, against the
// Treasury's lists (their sizes and titles as published); and an upgrade of a database that
// holds rows of its own, which keeps them and adds only what is missing.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Session.hpp"
#include "framework/Connection.hpp"

namespace national_registers_tests {

using TJson = nlohmann::ordered_json;

const std::string kSearch = "/api/v1/torvane/contabil/pesquisas/";

class NationalRegistersTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        // The state version is read once, at start.
        Session->Database()->ExecuteSql(
            "UPDATE INFO_CLIENTE SET VERSAO_ESTADO = 'MS' WHERE ID = 1");
        Restart();
    }

    static void Restart() {
        Session->Server().Signal(SIGTERM);
        ASSERT_EQ(Session->Server().WaitExit(), 0);
        ASSERT_TRUE(Session->Server().StartListening()) << Session->Server().Console();
    }

    static TAnswer Search(const std::string& APath, int AYear, const std::string& AQuery = "") {
        httplib::Client client = Session->Client();
        const httplib::Headers context = {{"entidade", "1"}, {"idusuario", "1"},
                                          {"exercicio", std::to_string(AYear)},
                                          {"competencia", "1"}};
        return Answer(client.Get(kSearch + APath + AQuery, context));
    }

    // Opens an exercise through the exercise route, as a new installation does.
    // AYear opened as new: the test servers start with their years' rows, so its row goes first.
    static void OpenExercise(int AYear) {
        Session->Database()->ExecuteSql("DELETE FROM CON_EXERCICIO WHERE EXE_ANO = ?", {AYear});
        const TJson body = {{"exeAno", AYear}, {"exeFechado", 0}, {"exeOrcAtivo", 0}};
        const TAnswer saved = Answer(Session->Client().Post(
            "/api/v1/torvane/contabil/exercicio", body.dump(), "application/json"));
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    }

    static int Count(const std::string& ASql) {
        return static_cast<int>(
            Session->Database()->GetValueFromSql(ASql).at("N").AsInteger());
    }

    // The first element of the array AMember of an answer whose AKey is AValue.
    static TJson Find(const TAnswer& AAnswer, const std::string& AMember, const std::string& AKey,
                      const TJson& AValue) {
        for (const TJson& row : AAnswer.Body["data"][AMember])
            if (row[AKey] == AValue)
                return row;
        return TJson();
    }
};

TEST_F(NationalRegistersTest, ANewDatabaseListsTheFunctionsAndSubFunctions) {
    const TAnswer functions = Search("funcao/", 2024, "?funFuncao=12");
    ASSERT_EQ(functions.Status, 200) << functions.Body.dump();
    const TJson education = Find(functions, "tboFuncaos", "funFuncao", "12");
    EXPECT_EQ(education["funDescricao"], "Educação") << functions.Body.dump();
    EXPECT_EQ(education["funCodigo"], 12);
    // Functions 01 to 28 of the list and 99 of the reserves, with their 110 sub-functions.
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TBO_FUNCAO"), 29);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TBO_SUBFUNCAO"), 110);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TBO_FUNCAO WHERE FUN_FUNCAO = '99'"
                    " AND FUN_DESCRICAO = 'Reservas'"),
              1);

    // The sub-functions through their generic route, each under its function.
    struct TCase {
        const char* Code;
        const char* Description;
        int Function;
        const char* Schooling;
    };
    const TCase cases[] = {{"122", "Administração Geral", 4, ""},
                           {"301", "Atenção Básica", 10, ""},
                           {"245", "Serviços Socioassistenciais", 8, ""},
                           {"241", "Assistência à Pessoa Idosa", 8, ""},
                           {"242", "Assistência à Pessoa com Deficiência", 8, ""},
                           {"246", "Segurança e Renda", 8, ""},
                           {"784", "Transporte Aquaviário", 26, ""},
                           {"999", "Reserva de Contingência", 99, ""},
                           {"365", "Educação Infantil", 12, "I"},
                           {"846", "Outros Encargos Especiais", 28, ""}};
    for (const TCase& c : cases) {
        const TAnswer listed = Answer(Session->Client().Get(
            std::string("/api/v2/torvane/contabil/tbo_subfuncao?subSubfuncao=") + c.Code));
        ASSERT_EQ(listed.Status, 200) << c.Code << " " << listed.Body.dump();
        ASSERT_EQ(listed.Body["data"]["modelArray"].size(), 1u) << listed.Body.dump();
        const TJson& row = listed.Body["data"]["modelArray"][0];
        EXPECT_EQ(row["subDescricao"], c.Description) << c.Code;
        EXPECT_EQ(row["funCodigo"], c.Function) << c.Code;
        EXPECT_EQ(row["tipoEnsino"], c.Schooling) << c.Code;
    }
}

TEST_F(NationalRegistersTest, AnExerciseOpenedThroughTheRouteListsTheStandardSources) {
    ASSERT_NO_FATAL_FAILURE(OpenExercise(2026));
    const TAnswer sources = Search("fonterecursos/", 2026, "?codFonte=500");
    ASSERT_EQ(sources.Status, 200) << sources.Body.dump();
    const TJson current = Find(sources, "tboFonterecursoss", "iduso", 1);
    EXPECT_EQ(current["descricao"], "Recursos não Vinculados de Impostos") << sources.Body.dump();
    EXPECT_EQ(current["fonteRecursos"], "1500.0000000");
    EXPECT_EQ(current["versaoEstado"], "MS");
    EXPECT_EQ(current["ativo"], "S");
    EXPECT_EQ(Find(sources, "tboFonterecursoss", "iduso", 2)["fonte"], "2500");

    // The national classification gives every source its description.
    const TAnswer stn = Search("fonterecursosstn/", 2026, "?fonteRecursos=1540");
    ASSERT_EQ(stn.Status, 200) << stn.Body.dump();
    const TJson fundeb = Find(stn, "tboFonterecursosStns", "fonteRecursos", "1540");
    EXPECT_EQ(fundeb["fonteDescricao"],
              "Transferências do FUNDEB - Impostos e Transferências de Impostos")
        << stn.Body.dump();
    EXPECT_EQ(fundeb["drgrpCodigo"], 1);
    EXPECT_EQ(fundeb["drespCodigo"], 540);

    // The list's 277 codes and the 4 of later consolidations; the three state versions ("MS",
    // "MT", none), each source of both uses, once; and once more under each national breakdown
    // that splits it.
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TBO_FONTERECURSOS_PADRAO"), 281);
    const int split = Count("SELECT COUNT(*) * 6 N FROM TORVANE_DESD_PADRAO_FONTE");
    EXPECT_EQ(split, 30);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TBO_FONTERECURSOS WHERE EXE_ANO = 2026"),
              Count("SELECT COUNT(*) * 6 N FROM TBO_FONTERECURSOS_PADRAO") + split);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TBO_FONTERECURSOS_STN WHERE EXE_ANO = 2026"),
              Count("SELECT COUNT(*) * 6 N FROM TBO_FONTERECURSOS_PADRAO") + split);
    // A year before the national standard gets none.
    ASSERT_NO_FATAL_FAILURE(OpenExercise(2022));
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TBO_FONTERECURSOS WHERE EXE_ANO = 2022"), 0);
}

TEST_F(NationalRegistersTest, TheExpenseNaturesReachTheExerciseThatReadsThem) {
    // Up to 2024 the elements, per state version.
    ASSERT_NO_FATAL_FAILURE(OpenExercise(2024));
    const TAnswer elements = Search("tielemento/", 2024, "?eldeCodigo=30");
    ASSERT_EQ(elements.Status, 200) << elements.Body.dump();
    const TJson material = Find(elements, "tiElementoArray", "eldeCodigo", "30");
    EXPECT_EQ(material["eldeDescricao"], "MATERIAL DE CONSUMO") << elements.Body.dump();
    EXPECT_EQ(material["versaoEstado"], "MS");
    const TAnswer management = Search("tielemento/", 2024, "?eldeCodigo=85");
    ASSERT_EQ(management.Status, 200) << management.Body.dump();
    EXPECT_EQ(Find(management, "tiElementoArray", "eldeCodigo", "85")["eldeDescricao"],
              "CONTRATO DE GESTÃO")
        << management.Body.dump();
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TI_ELEMENTO WHERE EXE_ANO = 2024 AND"
                    " VERSAO_ESTADO = 'MT' AND ELDE_CODIGO = '39'"),
              1);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TI_ELEMENTO WHERE EXE_ANO = 2024"), 85 * 3);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TI_DESPESA WHERE EXE_ANO = 2024"), 0);
    // ... and the element and sub-element pairs, which the sub-element search reads up to 2024.
    const TAnswer fuel = Search("tisubelemento/", 2024, "?subElemento=30&subSubelemento=01");
    ASSERT_EQ(fuel.Status, 200) << fuel.Body.dump();
    ASSERT_EQ(fuel.Body["data"]["tiSubelementos"].size(), 1u) << fuel.Body.dump();
    EXPECT_EQ(fuel.Body["data"]["tiSubelementos"][0]["subDescricao"],
              "COMBUSTÍVEIS E LUBRIFICANTES AUTOMOTIVOS");
    EXPECT_EQ(fuel.Body["data"]["tiSubelementos"][0]["versaoEstado"], "MS");
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TI_SUBELEMENTO WHERE EXE_ANO = 2024"), 340 * 3);

    // From 2025 the natures, by category, group, modality and element, sub-element '00', and
    // their sub-elements.
    ASSERT_NO_FATAL_FAILURE(OpenExercise(2025));
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TI_DESPESA WHERE EXE_ANO = 2025 AND DES_C1 = '3'"
                    " AND DES_C2 = '3' AND DES_C3 = '90' AND DES_C4 = '39' AND DES_C5 = '00'"
                    " AND DESCRICAO = 'OUTROS SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA'"),
              1);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TI_DESPESA WHERE EXE_ANO = 2025 AND DES_C1 = '3'"
                    " AND DES_C2 = '3' AND DES_C3 = '50' AND DES_C4 = '85' AND DES_C5 = '00'"
                    " AND DESCRICAO = 'CONTRATO DE GESTÃO'"),
              1);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TI_DESPESA WHERE EXE_ANO = 2025 AND DES_C1 = '4'"
                    " AND DES_C2 = '4' AND DES_C3 = '00' AND DES_C4 = '00'"
                    " AND DESCRICAO = 'INVESTIMENTOS'"),
              1);
    // The list's 1,222 natures and the 7 earlier ones it lacks (the contingency reserve's four
    // levels, 3.1.90.05, 3.1.90.34, 3.3.71.70), 490 of them sub-elements.
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TI_DESPESA WHERE EXE_ANO = 2025"), 1229);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TI_DESPESA WHERE EXE_ANO = 2025 AND DES_C5 <> '00'"),
              490);
    // The elements reach every exercise.
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TI_ELEMENTO WHERE EXE_ANO = 2025"), 85 * 3);
    const TAnswer generic = Search("tielemento/", 2025, "?eldeCodigo=99");
    ASSERT_EQ(generic.Status, 200) << generic.Body.dump();
    EXPECT_EQ(Find(generic, "tiElementoArray", "eldeCodigo", "99")["eldeDescricao"],
              "ELEMENTO GENÉRICO")
        << generic.Body.dump();
    // From 2025 the sub-element lookup reads the natures' sub-elements.
    const TAnswer subElements = Search("tisubelemento/", 2025, "?subElemento=52&subSubelemento=42");
    ASSERT_EQ(subElements.Status, 200) << subElements.Body.dump();
    const TJson furniture = Find(subElements, "tiSubelementos", "natureza", "449052");
    EXPECT_EQ(furniture["subDescricao"], "MOBILIÁRIO EM GERAL") << subElements.Body.dump();
    EXPECT_EQ(furniture["usuario"], nullptr);
}

// An older database: rows of the entity's own, and national rows it lacks. The schema goes in
// again at the next start, as after an update of the program.
TEST_F(NationalRegistersTest, AnUpgradeKeepsTheEntitysRowsAndAddsWhatIsMissing) {
    ASSERT_NO_FATAL_FAILURE(OpenExercise(2027));
    auto db = Session->Database();
    // The entity's own function of administration, under a key of its own, in place of ours.
    db->ExecuteSql("DELETE FROM TBO_SUBFUNCAO WHERE FUN_CODIGO = 4");
    db->ExecuteSql("DELETE FROM TBO_FUNCAO WHERE FUN_CODIGO = 4");
    db->ExecuteSql("INSERT INTO TBO_FUNCAO (FUN_CODIGO, FUN_FUNCAO, FUN_DESCRICAO)"
                   " VALUES (904, '04', 'Administração do Município')");
    // Its own sub-function of general administration, saved through its route.
    const TJson own = {{"subCodigo", 122}, {"subSubfuncao", "122"},
                       {"subDescricao", "Gestão da Prefeitura"}, {"funCodigo", 904},
                       {"mde", "N"}, {"tipoEnsino", ""}, {"relatorioGastos", "N"},
                       {"demonstraDemMde", "N"}};
    const TAnswer saved = Answer(Session->Client().Post("/api/v2/torvane/contabil/tbo_subfuncao",
                                                        own.dump(), "application/json"));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // Its own description of a source; and a source and an element the database lacks.
    db->ExecuteSql("UPDATE TBO_FONTERECURSOS SET DESCRICAO = 'Recursos livres'"
                   " WHERE EXE_ANO = 2027 AND IDUSO = 1 AND COD_FONTE = '500'");
    db->ExecuteSql("DELETE FROM TBO_FONTERECURSOS WHERE EXE_ANO = 2027 AND COD_FONTE = '802'");
    db->ExecuteSql("DELETE FROM TI_DESPESA WHERE EXE_ANO = 2027 AND DES_C4 = '30'");
    // Its own title of a sub-element and of an element; the pairs of an element it lacks.
    db->ExecuteSql("UPDATE TI_SUBELEMENTO SET SUB_DESCRICAO = 'Combustíveis da frota'"
                   " WHERE EXE_ANO = 2027 AND SUB_ELEMENTO = '30' AND SUB_SUBELEMENTO = '01'");
    db->ExecuteSql("UPDATE TI_ELEMENTO SET ELDE_DESCRICAO = 'Material' WHERE EXE_ANO = 2027"
                   " AND ELDE_CODIGO = '30'");
    db->ExecuteSql("DELETE FROM TI_SUBELEMENTO WHERE EXE_ANO = 2027 AND SUB_ELEMENTO = '39'");
    // Sub-function titles: one still as an earlier version shipped it, one the entity's own.
    db->ExecuteSql("UPDATE TBO_SUBFUNCAO SET SUB_DESCRICAO = 'Segurança de Renda'"
                   " WHERE SUB_SUBFUNCAO = '246'");
    db->ExecuteSql("UPDATE TBO_SUBFUNCAO SET SUB_DESCRICAO = 'Hidrovias do município'"
                   " WHERE SUB_SUBFUNCAO = '784'");
    db->ExecuteSql("DELETE FROM TORVANE_ESQUEMA");
    db.reset();
    ASSERT_NO_FATAL_FAILURE(Restart());

    // The entity's function stays the only one of its code; its sub-function stays as saved,
    // and the other sub-functions of administration come back under the entity's function.
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TBO_FUNCAO WHERE FUN_FUNCAO = '04'"), 1);
    const TAnswer functions = Search("funcao/", 2027, "?funFuncao=04");
    ASSERT_EQ(functions.Status, 200) << functions.Body.dump();
    EXPECT_EQ(Find(functions, "tboFuncaos", "funFuncao", "04")["funDescricao"],
              "Administração do Município");
    const TAnswer general = Answer(
        Session->Client().Get("/api/v2/torvane/contabil/tbo_subfuncao?subCodigo=122"));
    ASSERT_EQ(general.Status, 200) << general.Body.dump();
    EXPECT_EQ(general.Body["data"]["modelArray"][0]["subDescricao"], "Gestão da Prefeitura");
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TBO_SUBFUNCAO WHERE SUB_SUBFUNCAO = '123'"
                    " AND FUN_CODIGO = 904"),
              1);

    const TAnswer sources = Search("fonterecursos/", 2027, "?codFonte=500&iduso=1");
    ASSERT_EQ(sources.Status, 200) << sources.Body.dump();
    EXPECT_EQ(Find(sources, "tboFonterecursoss", "versaoEstado", "MS")["descricao"],
              "Recursos livres");
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TBO_FONTERECURSOS WHERE EXE_ANO = 2027"
                    " AND COD_FONTE = '500' AND COD_DESDOBRAMENTO = 0"),
              6);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TBO_FONTERECURSOS WHERE EXE_ANO = 2027"
                    " AND COD_FONTE = '802'"),
              6);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM (SELECT ID FROM TBO_FONTERECURSOS"
                    " GROUP BY ID HAVING COUNT(*) > 1)"),
              0);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TI_DESPESA WHERE EXE_ANO = 2027 AND DES_C4 = '30'"),
              Count("SELECT COUNT(*) N FROM TI_DESPESA_PADRAO WHERE DES_C4 = '30'") +
                  Count("SELECT COUNT(*) N FROM TI_DESPESA_SUBELEMENTO_PADRAO WHERE DES_C4 = '30'"));
    // The schema applied again adds nothing twice: natures, elements, pairs, the nature view and
    // its categories.
    struct TKeyCase {
        const char* Table;
        const char* Key;
    };
    const TKeyCase keys[] = {
        {"TI_DESPESA", "EXE_ANO, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5"},
        {"TI_ELEMENTO", "EXE_ANO, VERSAO_ESTADO, ELDE_CODIGO"},
        {"TI_SUBELEMENTO", "EXE_ANO, VERSAO_ESTADO, SUB_ELEMENTO, SUB_SUBELEMENTO"},
        {"TI_CATEGORIA_VIEW", "CODIGO_FORMATADO"},
        {"TBO_FONTERECURSOS", "EXE_ANO, VERSAO_ESTADO, IDUSO, COD_FONTE, COD_DESDOBRAMENTO"},
        {"TBO_FONTERECURSOS_STN", "EXE_ANO, VERSAO_ESTADO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE"},
        {"TBO_SUBFUNCAO", "SUB_SUBFUNCAO"}};
    for (const TKeyCase& k : keys)
        EXPECT_EQ(Count(std::string("SELECT COUNT(*) N FROM (SELECT 1 X FROM ") + k.Table +
                        " GROUP BY " + k.Key + " HAVING COUNT(*) > 1)"),
                  0)
            << k.Table;
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TI_DESPESA WHERE EXE_ANO = 2027"), 1229);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TI_SUBELEMENTO WHERE EXE_ANO = 2027"), 340 * 3);
    struct TTitle {
        const char* Sql;
        const char* Title;
    };
    const TTitle titles[] = {
        {"SELECT MIN(SUB_DESCRICAO) T FROM TI_SUBELEMENTO WHERE EXE_ANO = 2027"
         " AND SUB_ELEMENTO = '30' AND SUB_SUBELEMENTO = '01'",
         "Combustíveis da frota"},
        {"SELECT MAX(SUB_DESCRICAO) T FROM TI_SUBELEMENTO WHERE EXE_ANO = 2027"
         " AND SUB_ELEMENTO = '30' AND SUB_SUBELEMENTO = '01'",
         "Combustíveis da frota"},
        {"SELECT MIN(ELDE_DESCRICAO) T FROM TI_ELEMENTO WHERE EXE_ANO = 2027"
         " AND ELDE_CODIGO = '30'",
         "Material"},
        {"SELECT SUB_DESCRICAO T FROM TBO_SUBFUNCAO WHERE SUB_SUBFUNCAO = '246'",
         "Segurança e Renda"},
        {"SELECT SUB_DESCRICAO T FROM TBO_SUBFUNCAO WHERE SUB_SUBFUNCAO = '784'",
         "Hidrovias do município"}};
    for (const TTitle& t : titles)
        EXPECT_EQ(Session->Database()->GetValueFromSql(t.Sql).at("T").AsString(), t.Title)
            << t.Sql;
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TI_CATEGORIA_VIEW V WHERE NOT EXISTS (SELECT 1"
                    " FROM TI_CATEGORIA C WHERE C.CAT_CODREDUZIDO = V.CAT_CODREDUZIDO)"),
              0);
}

// A fresh install of no configured state: the exercise opened through its route, the lookups a
// front-end calls answer the current lists.
class FreshInstallListsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        Session->Database()->ExecuteSql("DELETE FROM CON_EXERCICIO WHERE EXE_ANO = 2025");
        const TJson body = {{"exeAno", 2025}, {"exeFechado", 0}, {"exeOrcAtivo", 0}};
        const TAnswer saved = Answer(Session->Client().Post(
            "/api/v1/torvane/contabil/exercicio", body.dump(), "application/json"));
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    }

    static TAnswer Search(const std::string& APath) {
        const httplib::Headers context = {{"entidade", "1"}, {"idusuario", "1"},
                                          {"exercicio", "2025"}, {"competencia", "1"}};
        return Answer(Session->Client().Get(kSearch + APath, context));
    }

    static TJson Rows(const TAnswer& AAnswer, const std::string& AMember) {
        const TJson& data = AAnswer.Body["data"];
        return data.contains(AMember) ? data[AMember] : TJson::array();
    }
};

TEST_F(FreshInstallListsTest, TheLookupsAnswerTheCurrentLists) {
    struct TCase {
        const char* Path;
        const char* Member;
        std::size_t Minimum;
    };
    // Sources: the 281 codes, uses 1 and 2 (a page of them at least); natures: the categories,
    // groups, modalities, elements and sub-elements of the year-less list; the elements and the
    // natures' sub-elements of the exercise; the eSocial and EFD-Reinf lists whole.
    const TCase cases[] = {{"fonterecursos/", "tboFonterecursoss", 20},
                           {"fonterecursos/somentefonte", "tboFonterecursoss", 20},
                           {"fonterecursosstn/", "tboFonterecursosStns", 20},
                           {"naturezadespesa/", "tiCategoriaViewArray", 20},
                           {"tielemento/", "tiElementoArray", 20},
                           {"tisubelemento/", "tiSubelementos", 20},
                           {"funcao/", "tboFuncaos", 20},
                           {"tipologradouro/", "srvTipoLogradouros", 179},
                           {"reinf/pais/", "reinfTiPaisArray", 244},
                           {"reinfnatureza/", "reinfTiNaturezaArray", 234},
                           {"reinf/fontepagadora/", "reinfTiRendimentosExtArray", 9}};
    for (const TCase& c : cases) {
        const TAnswer listed = Search(c.Path);
        ASSERT_EQ(listed.Status, 200) << c.Path << " " << listed.Body.dump();
        EXPECT_GE(Rows(listed, c.Member).size(), c.Minimum) << c.Path << " " << listed.Body.dump();
    }
}

TEST_F(FreshInstallListsTest, NamedRowsFollowTheList) {
    // 502, absent from the first seed, in both uses and in the national classification.
    const TAnswer sources = Search("fonterecursos/?codFonte=502");
    ASSERT_EQ(sources.Status, 200) << sources.Body.dump();
    const TJson rows = Rows(sources, "tboFonterecursoss");
    ASSERT_EQ(rows.size(), 2u) << sources.Body.dump();
    EXPECT_EQ(rows[0]["descricao"], "Recursos não vinculados da compensação de impostos.");
    EXPECT_EQ(rows[0]["versaoEstado"], "");
    // The sources added after the first consolidated list.
    for (const char* code : {"546", "762", "763"}) {
        const TAnswer added = Search(std::string("fonterecursos/?codFonte=") + code);
        ASSERT_EQ(added.Status, 200) << code << " " << added.Body.dump();
        EXPECT_EQ(Rows(added, "tboFonterecursoss").size(), 2u) << code << " " << added.Body.dump();
    }
    const TAnswer stn = Search("fonterecursosstn/?fonteRecursos=2880");
    ASSERT_EQ(stn.Status, 200) << stn.Body.dump();
    ASSERT_EQ(Rows(stn, "tboFonterecursosStns").size(), 1u) << stn.Body.dump();
    EXPECT_EQ(Rows(stn, "tboFonterecursosStns")[0]["drgrpCodigo"], 2);

    // Named sources of the list, the Union's among them, in both uses of the blank version.
    struct TSource {
        const char* Code;
        const char* Title;
    };
    const TSource named[] = {
        {"001", "Recursos Livres da Seguridade Social"},
        {"660", "Transferência de Recursos do Fundo Nacional de Assistência Social - FNAS"},
        {"759", "Recursos Vinculados a Fundos"},
        {"899", "Outros Recursos Vinculados"}};
    for (const TSource& n : named) {
        const TAnswer listed = Search(std::string("fonterecursos/?codFonte=") + n.Code);
        ASSERT_EQ(listed.Status, 200) << n.Code << " " << listed.Body.dump();
        const TJson found = Rows(listed, "tboFonterecursoss");
        ASSERT_EQ(found.size(), 2u) << n.Code << " " << listed.Body.dump();
        EXPECT_EQ(found[0]["descricao"], n.Title) << n.Code;
    }
    // A title longer than the columns (250 characters) is cut at a word, marked.
    auto titles = Session->Database();
    const std::string cut = titles->GetValueFromSql("SELECT DESCRICAO T FROM"
                                                    " TBO_FONTERECURSOS_PADRAO WHERE COD_FONTE = '072'")
                                .at("T")
                                .AsString();
    EXPECT_EQ(cut.rfind("Desenvolvimento de Atividades de Gestão Ambiental", 0), 0u) << cut;
    EXPECT_EQ(cut.substr(cut.size() - 3), "...") << cut;
    std::size_t characters = 0;
    for (unsigned char c : cut)
        characters += (c & 0xC0) != 0x80;
    EXPECT_LE(characters, 250u) << cut;
    EXPECT_GT(characters, 200u) << cut;
    titles.reset();

    // The nature view: an element row and its group.
    const TAnswer natures = Search("naturezadespesa/?codigoFormatado=3.3.90.39.00");
    ASSERT_EQ(natures.Status, 200) << natures.Body.dump();
    const TJson services = Rows(natures, "tiCategoriaViewArray");
    ASSERT_EQ(services.size(), 1u) << natures.Body.dump();
    EXPECT_EQ(services[0]["catDescricao"], "OUTROS SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA");
    EXPECT_EQ(services[0]["catAnalitica"], "S");
    EXPECT_EQ(services[0]["codigoFormatado2"], "33903900");

    // A sub-element in the view, analytic, and in its categories under the same reduced code.
    const TAnswer fuel = Search("naturezadespesa/?codigoFormatado=3.3.90.30.01");
    ASSERT_EQ(fuel.Status, 200) << fuel.Body.dump();
    const TJson fuels = Rows(fuel, "tiCategoriaViewArray");
    ASSERT_EQ(fuels.size(), 1u) << fuel.Body.dump();
    EXPECT_EQ(fuels[0]["catDescricao"], "COMBUSTÍVEIS E LUBRIFICANTES AUTOMOTIVOS");
    EXPECT_EQ(fuels[0]["catSubelemento"], "01");
    EXPECT_EQ(fuels[0]["catAnalitica"], "S");
    auto db = Session->Database();
    EXPECT_EQ(db->GetValueFromSql("SELECT CAT_CATECONOMICA || CAT_SUBCATECONOMICA ||"
                                  " CAT_ELEMENTO || CAT_SUBELEMENTO || CAT_ITEM T FROM"
                                  " TI_CATEGORIA WHERE CAT_CODREDUZIDO = " +
                                  std::to_string(fuels[0]["catCodreduzido"].get<int>()))
                  .at("T")
                  .AsString(),
              "339030" "01");

    // Elements: 98 is the investment budget's, the compensations to the pension regimes are 86.
    EXPECT_EQ(db->GetValueFromSql("SELECT ELDE_DESCRICAO T FROM TI_ELEMENTO_PADRAO"
                                  " WHERE ELDE_CODIGO = '98'").at("T").AsString(),
              "DESPESA DO ORÇAMENTO DE INVESTIMENTO");
    EXPECT_EQ(db->GetValueFromSql("SELECT ELDE_DESCRICAO T FROM TI_ELEMENTO_PADRAO"
                                  " WHERE ELDE_CODIGO = '86'").at("T").AsString(),
              "COMPENSAÇÕES A REGIMES DE PREVIDÊNCIA");
    // Counts of the year-less lists: 85 elements (83 of the list, 05 and 70 kept), 340 element
    // and sub-element pairs.
    EXPECT_EQ(db->GetValueFromSql("SELECT COUNT(*) N FROM TI_ELEMENTO_PADRAO").at("N").AsInteger(),
              85);
    EXPECT_EQ(
        db->GetValueFromSql("SELECT COUNT(*) N FROM TI_SUBELEMENTO_PADRAO").at("N").AsInteger(),
        340);

    // Sub-functions: 997 of the RPPS's reserve under function 99; agriculture's 601 is gone.
    const TAnswer reserve = Answer(
        Session->Client().Get("/api/v2/torvane/contabil/tbo_subfuncao?subSubfuncao=997"));
    ASSERT_EQ(reserve.Status, 200) << reserve.Body.dump();
    ASSERT_EQ(reserve.Body["data"]["modelArray"].size(), 1u) << reserve.Body.dump();
    EXPECT_EQ(reserve.Body["data"]["modelArray"][0]["subDescricao"],
              "Reserva do RPPS");
    EXPECT_EQ(reserve.Body["data"]["modelArray"][0]["funCodigo"], 99);
    const TAnswer gone = Answer(
        Session->Client().Get("/api/v2/torvane/contabil/tbo_subfuncao?subSubfuncao=601"));
    ASSERT_EQ(gone.Status, 200) << gone.Body.dump();
    EXPECT_TRUE(!gone.Body["data"].contains("modelArray") ||
                gone.Body["data"]["modelArray"].empty())
        << gone.Body.dump();
}

}  // namespace national_registers_tests
