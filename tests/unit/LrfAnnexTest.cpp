// The fiscal-responsibility annexes' rules as data: period keys, the cleaning and rewrites of
// a stored group text, the named parameters, the filter preparation and which annex, groups and
// template a tag prints for an exercise.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "reports/ReportTags.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportTemplate.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "reports/legal/LrfAnnexGroups.hpp"
#include "reports/legal/LrfAnnexPrints.hpp"
#include "server/RegisterRouters.hpp"
#include "server/core/RequestContent.hpp"

namespace test_build {
// The folder where the build puts the report templates; the two template tests read its VelmoraWeb
// subfolder.
const char* TemplatesFolder();
}

namespace lrf_annex_tests {

using namespace lrf_annex;

// Builds the least a rule needs: a request with its headers and a filter. An empty text leaves its
// header out altogether, which is how the tests ask for a missing header. The tag is set both in
// the parameters and in the filter, and some tests then change it in the filter alone.
TReportParams Params(int ATag = 0, const std::string& AExercicio = "2024",
                     const std::string& AEntidade = "1", const std::string& ACompetencia = "6") {
    TReportParams params;
    params.TagRelatorio = ATag;
    params.request = std::make_shared<TRequestContent>();
    if (!AExercicio.empty())
        params.request->header["exercicio"] = AExercicio;
    if (!AEntidade.empty())
        params.request->header["entidade"] = AEntidade;
    if (!ACompetencia.empty())
        params.request->header["competencia"] = ACompetencia;
    params.filter = std::make_shared<TFilterReport>();
    params.filter->tag_relatorio = ATag;
    return params;
}

// Index 0 is the whole year, 1 to 6 the two-month periods, 7 to 9 the four-month ones and 10 to 12
// the half-years, where 11 and 12 share one key. Any other index tried, negative or too large,
// falls back to the monthly key instead of failing.
TEST(LrfAnnexRules, PeriodKeyPerIndex) {
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "ANUAL"},          {1, "1_BIMESTRE"},     {2, "2_BIMESTRE"},  {3, "3_BIMESTRE"},
        {4, "4_BISMESTRE"},    {5, "5_BIMESTRE"},     {6, "6_BIMESTRE"},  {7, "1_QUADRIMESTRE"},
        {8, "2_QUADRIMESTRE"}, {9, "3_QUADRIMESTRE"}, {10, "1_SEMESTRE"}, {11, "2_SEMESTRE"},
        {12, "2_SEMESTRE"},    {13, "MENSAL"},        {99, "MENSAL"},     {-1, "MENSAL"}};
    for (const auto& [index, key] : cases) EXPECT_EQ(ChavePeriodo(index), key) << index;
}

// A line break of any kind becomes one blank, and blanks and control characters at both ends are
// cut. Every " AND 1=2" goes, but only in upper case. A label in brackets is removed at the start
// of the text, while brackets inside a literal stay.
TEST(LrfAnnexRules, CleaningOfAStoredText) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"SELECT 1\r\nFROM RDB$DATABASE", "SELECT 1 FROM RDB$DATABASE"},
        {"SELECT 1\rFROM X\n", "SELECT 1 FROM X"},
        {"SELECT A FROM T WHERE B = 1 AND 1=2 AND C = 2 AND 1=2",
         "SELECT A FROM T WHERE B = 1 AND C = 2"},
        {"SELECT A FROM T WHERE B = 1 and 1=2", "SELECT A FROM T WHERE B = 1 and 1=2"},
        {"[Grupo 1: receitas] SELECT A FROM T", "SELECT A FROM T"},
        {"SELECT '[x]' FROM T", "SELECT '[x]' FROM T"},
        {"\t  SELECT A FROM T \x01", "SELECT A FROM T"},
        {"", ""}};
    for (const auto& [stored, clean] : cases) EXPECT_EQ(Limpa(stored), clean) << stored;
}

// The rewrites add columns to a stored SELECT by matching its text, so the lower-case "select"
// comes back unchanged, as does the text of a tag without a rule. Tag 352 depends on the exercise:
// in 2019 two descriptions are appended to the columns, in 2018 the programme is put first and an
// order is added at the end.
TEST(LrfAnnexRules, RewritesOfGroupOneByTagAndExercise) {
    struct TCase {
        int Tag, Exercicio;
        std::string Sql, Expected;
    };
    const std::vector<TCase> cases = {
        {298, 2024, "SELECT A FROM T", "SELECT NATUREZA, A FROM T"},
        {303, 2024, "SELECT A FROM T", "SELECT NLEI \"colunaDado__NLEI\", A FROM T"},
        {352, 2019, "SELECT FUNCAO, V FROM ( SELECT 1 )",
         "SELECT FUNCAO, V , FUN_DESCRICAO, SUB_DESCRICAO FROM ( SELECT 1 )"},
        {352, 2018, "SELECT FUNCAO , V FROM ( SELECT 1 )",
         "SELECT PROGRAMA, FUNCAO , V FROM ( SELECT 1 ) order by 2,3,1 "},
        {300, 2024, "SELECT A FROM T", "SELECT A FROM T"},
        {298, 2024, "select A from T", "select A from T"}};
    for (const auto& c : cases)
        EXPECT_EQ(Reescreve(c.Sql, c.Tag, c.Exercicio), c.Expected) << c.Tag << " " << c.Exercicio;
}

TEST(LrfAnnexRules, NamedParametersAndTheirValues) {
    // A name counts only outside quotes and comments, and a double colon as in B::INT is not a
    // parameter. Each name is listed once, where it first appears and in the letter case of the
    // text, so the second :EXE_ANO adds nothing.
    EXPECT_EQ(Parametros("SELECT ':NAO' AS T, \":X\" FROM P(:EXE_ANO, :mes2, :EXE_ANO) -- :NAO\n"
                         "WHERE A = :ENTIDADES /* :NAO */ AND B::INT = 1"),
              (std::vector<std::string>{"EXE_ANO", "mes2", "ENTIDADES"}));

    TReportParams params = Params(300, "2024", "1", "6");
    // A reference to the filter held by params: each change to f below is seen by the next call
    // that receives params.
    TFilterReport& f = *params.filter;
    f.mes1 = 3;
    f.mes2 = 4;
    f.contabilizacao = "S";
    f.strentidadesselecionadas = "1, 3";
    struct TCase {
        const char* Name;
        std::string Expected;
    };
    // Names are matched without regard to case and several share one value. The months come from
    // the filter, the year and the entity from the headers. The selected list "1, 3" loses its
    // blank and gains a comma at both ends, so that one entity can be searched as ",3," without
    // also matching 13.
    const std::vector<TCase> cases = {
        {"EXE_ANO", "2024"},    {"anoreferencia", "2024"}, {"ANO", "2024"},
        {"MES1", "3"},          {"MES_INICIAL", "3"},      {"MES2", "4"},
        {"mes_final", "4"},     {"ENTIDADES", ",1,3,"},    {"ENT_CODIGO", "1"},
        {"CONTABILIZADO", "S"}, {"IMPRIME_DESC", "1"}};
    for (const auto& c : cases)
        EXPECT_EQ(ValorParametro(params, c.Name).AsString(), c.Expected) << c.Name;
    EXPECT_EQ(ValorParametro(params, "DATA_INICIAL_ANO").AsDateTime(),
              TDateTime::Encode(2024, 1, 1));
    // The closing date follows the competência header, 6, and not the filter's last month, 4. It
    // is the last millisecond of June, so that times within the final day are still included.
    EXPECT_EQ(ValorParametro(params, "DATA_FINAL_ANO").AsDateTime(),
              TDateTime::Encode(2024, 6, 30, 23, 59, 59, 999));
    try {
        // An unknown name raises an error that shows the name in upper case, whatever case it was
        // asked in.
        ValorParametro(params, "unidade");
        FAIL() << "UNIDADE has no value";
    } catch (const TReportError& e) {
        EXPECT_STREQ(e.what(), "Parâmetro : \"UNIDADE\" não encontrado");
    }
    // Tags 294 and 318 read the competência, or 12 in the annual-accounts menu.
    for (int tag : {294, 318}) {
        // Only the filter's tag is changed, while the one in params stays 300, so this rule reads
        // the filter. The filter's mes2 is still 4, which shows that neither answer is taken from
        // it.
        f.tag_relatorio = tag;
        f.grupo_menu = 0;
        EXPECT_EQ(ValorParametro(params, "MES2").AsInteger(), 6) << tag;
        f.grupo_menu = 27;
        EXPECT_EQ(ValorParametro(params, "MES2").AsInteger(), 12) << tag;
    }
    // The list is refused in the one wording; a blank one is the header entity.
    f.strentidadesselecionadas = "1,3) OR (1=1";
    try {
        ListaDelimitada(params);
        FAIL() << "a list of other than integers";
    } catch (const TReportError& e) {
        EXPECT_STREQ(e.what(), "Lista de entidades inválida: 1,3) OR (1=1");
    }
    f.strentidadesselecionadas = " ";
    EXPECT_EQ(ListaDelimitada(params), ",1,");
    // A header missing fails in its wording.
    for (const auto& [params2, message] : std::vector<std::pair<TReportParams, const char*>>{
             {Params(300, "", "1", "6"), "exercicio não informado."},
             {Params(300, "2024", "", "6"), "entidade não informada."},
             {Params(300, "2024", "1", ""), "competencia não informada."}}) {
        try {
            // Only the year is asked for, yet a missing entity or competência also fails: the
            // three headers are checked before the name is looked up.
            ValorParametro(params2, "EXE_ANO");
            // Records the failure and lets the loop go on; FAIL would leave the test and skip the
            // remaining headers.
            ADD_FAILURE() << message;
        } catch (const TReportError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

TEST(LrfAnnexRules, FilterPreparation) {
    // The fields up to PeriodoRecebido are what the filter holds on arrival; Periodo, Envio and
    // Mes2Final are what it must hold after the preparation.
    struct TCase {
        int Tag, GrupoMenu, Mes1, Mes2, TipoEntidade;
        bool Quadrimestral;
        int PeriodoRecebido;
        int Periodo, Envio, Mes2Final;
    };
    // The pair of months picks the period index that ChavePeriodo names: 7-8 gives 4, 11-12 gives
    // 6, 1-4 gives 7, 9-12 gives 9 and 7-12 gives 11. Menu 23 is an exception, where 1-2 stays at
    // 0. Unless a tag has its own rule, the send flag is 1 when the last month received is 12.
    const std::vector<TCase> cases = {
        // The annual-accounts menu: period 0, the send flag of the month received, month 12.
        {300, 27, 1, 6, 0, false, 0, 0, 0, 12},
        {300, 27, 1, 12, 0, false, 5, 0, 1, 12},
        {26, 0, 7, 12, 0, false, 0, 11, 1, 12},
        {26, 0, 7, 8, 0, false, 0, 4, 0, 8},
        {26, 0, 1, 12, 0, false, 3, 3, 1, 12},  // a pair of no period keeps the index received
        {26, 23, 1, 2, 0, false, 0, 0, 0, 2},
        // Tag 53: never sent for December, sent when four-monthly.
        {53, 0, 9, 12, 0, false, 0, 9, 0, 12},
        {53, 0, 9, 12, 0, true, 0, 9, 1, 12},
        {55, 0, 9, 12, 0, false, 0, 9, 0, 12},
        {148, 0, 11, 12, 0, false, 0, 6, 0, 12},
        // Tag 56: sent for the executive only.
        {56, 0, 1, 4, 1, false, 0, 7, 1, 4},
        {56, 0, 9, 12, 2, false, 0, 9, 0, 12},
        // Tag 57 is prepared as any other; its own print clears the flag.
        {57, 0, 9, 12, 0, false, 0, 9, 1, 12}};
    for (const auto& c : cases) {
        // The preparation changes the filter in place, so each case starts from new parameters.
        TReportParams params = Params(c.Tag);
        TFilterReport& f = *params.filter;
        f.grupo_menu = c.GrupoMenu;
        f.mes1 = c.Mes1;
        f.mes2 = c.Mes2;
        f.tipo_entidade = c.TipoEntidade;
        f.quadrimestral = c.Quadrimestral;
        f.periodo_anexo = c.PeriodoRecebido;
        // Any value but 0 would do; it makes the reset to 0 visible afterwards.
        f.numero_anexo = 9;
        PrepararFiltro(params, c.Tag);
        EXPECT_EQ(f.periodo_anexo, c.Periodo) << c.Tag << " " << c.Mes1 << "-" << c.Mes2;
        EXPECT_EQ(f.envio_anexo, c.Envio) << c.Tag << " " << c.Mes1 << "-" << c.Mes2;
        EXPECT_EQ(f.mes2, c.Mes2Final) << c.Tag;
        EXPECT_EQ(f.numero_anexo, 0);
        // No list was selected, so the preparation fills it with the header's entity, here without
        // the surrounding commas that ListaDelimitada adds.
        EXPECT_EQ(f.strentidadesselecionadas, "1");
    }
    TReportParams params = Params(26, "2024", "", "6");
    try {
        PrepararFiltro(params, 26);
        FAIL();
    } catch (const TReportError& e) {
        // The ending differs from the "entidade não informada." that ValorParametro raises for the
        // same missing header; both wordings are compared exactly.
        EXPECT_STREQ(e.what(), "entidade não informado.");
    }
}

TEST(LrfAnnexRules, TagAndExerciseChooseAnnexGroupsAndTemplate) {
    // Mes2, Grupos, TipoEntidade, Quadrimestral and Ms are the options the choice may look at,
    // besides the tag and the exercise; the last two fields are the answer expected.
    struct TCase {
        int Tag, Exercicio;
        int Mes2 = 6, Grupos = 0, TipoEntidade = 0;
        bool Quadrimestral = false, Ms = false;
        int ExpectedGrupos;
        std::string Modelo;
    };
    // The exercise moves both the groups and the template: tag 32 has 16 groups in 2012, 17 in
    // 2014, 20 in 2023 and 16 again in 2051. Options matter for some tags only: 241 changes its
    // template in month 12, and 322 needs both the MS flag and a late enough exercise. Tag 288
    // takes its 7 groups from the filter in 2018. An unknown tag gives 0 groups and an empty name
    // instead of an error.
    const std::vector<TCase> cases = {
        {26, 2022, 6, 0, 0, false, false, 12, "Rel_LRF_RREO_ANEXO6.fr3"},
        {26, 2023, 6, 0, 0, false, false, 12, "Rel_LRF_RREO_ANEXO6_V1.fr3"},
        {32, 2012, 6, 0, 0, false, false, 16, "Rel_LRF_RREO_ANEXO8.fr3"},
        {32, 2014, 6, 0, 0, false, false, 17, "Rel_LRF_RREO_ANEXO8.fr3"},
        {32, 2023, 6, 0, 0, false, false, 20, "Rel_LRF_RREO_ANEXO8.fr3"},
        {32, 2051, 6, 0, 0, false, false, 16, "Rel_LRF_RREO_ANEXO8.fr3"},
        {241, 2024, 10, 0, 0, false, false, 14, "Rel_LRF_RREO_ANEXO12.fr3"},
        {241, 2024, 12, 0, 0, false, false, 14, "Rel_LRF_RREO_ANEXO12_6BIM.fr3"},
        {242, 2023, 6, 0, 0, false, false, 20, "Rel_LRF_RREO_ANEXO8_v2.fr3"},
        {242, 2024, 6, 0, 0, false, false, 20, "Rel_LRF_RREO_ANEXO8_v3.fr3"},
        {53, 2024, 4, 0, 0, true, false, 3, "Rel_LRF_RGF_ANEXO2_QD.fr3"},
        {56, 2024, 6, 0, 2, false, false, 1, "Rel_LRF_RGF_ANEXO5_CM.fr3"},
        {31, 2021, 6, 0, 0, false, false, 17, "Rel_LRF_RREO_ANEXO4_v1.fr3"},
        {288, 2024, 6, 0, 0, false, false, 1, "Rel_BG_XML35_v1.fr3"},
        {288, 2018, 6, 7, 0, false, false, 7, "Rel_BG_XML35_v2.fr3"},
        {314, 2021, 6, 0, 0, false, false, 19, "Rel_BG_XML30_v3.fr3"},
        {314, 2022, 6, 0, 0, false, false, 14, "Rel_BG_XML30_v2.fr3"},
        {314, 2024, 6, 0, 0, false, false, 20, "Rel_BG_XML30_v5.fr3"},
        {322, 2024, 6, 0, 0, false, true, 4, "Rel_BG_XML49_v2.fr3"},
        {322, 2024, 6, 0, 0, false, false, 2, "Rel_BG_XML49.fr3"},
        {322, 2019, 6, 0, 0, false, true, 2, "Rel_BG_XML49.fr3"},
        {362, 2016, 6, 0, 0, false, false, 3, "Rel_BG_XML12_2016.fr3"},
        {364, 2017, 6, 0, 0, false, false, 2, "Rel_BG_XML14.fr3"},
        {364, 2018, 6, 0, 0, false, false, 1, "Rel_BG_XML14_v1.fr3"},
        {999, 2024, 6, 0, 0, false, false, 0, ""}};
    for (const auto& c : cases) {
        TFilterReport f;
        f.mes2 = c.Mes2;
        f.qtd_grupos_anexo = c.Grupos;
        f.tipo_entidade = c.TipoEntidade;
        f.quadrimestral = c.Quadrimestral;
        const TEscolha escolha = EscolheAnexo(c.Tag, c.Exercicio, f, c.Ms);
        EXPECT_EQ(escolha.Grupos, c.ExpectedGrupos) << c.Tag << " " << c.Exercicio;
        EXPECT_EQ(escolha.Modelo, c.Modelo) << c.Tag << " " << c.Exercicio;
    }
    // The system number is 0 unless the tag sets its own, as these three do.
    EXPECT_EQ(EscolheAnexo(307, 2024, TFilterReport{}, false).Sistema, 3);
    EXPECT_EQ(EscolheAnexo(323, 2024, TFilterReport{}, false).Sistema, 3);
    EXPECT_EQ(EscolheAnexo(325, 2024, TFilterReport{}, false).Sistema, 8);
    EXPECT_EQ(EscolheAnexo(300, 2024, TFilterReport{}, false).Sistema, 0);
    TFilterReport many;
    // Twenty groups is the upper limit: 21 is refused with its number in the message, while 20 is
    // accepted below.
    many.qtd_grupos_anexo = 21;
    try {
        EscolheAnexo(288, 2024, many, false);
        FAIL() << "21 groups";
    } catch (const TReportError& e) {
        EXPECT_STREQ(e.what(), "Quantidade de grupos do anexo inválida: 21");
    }
    many.qtd_grupos_anexo = 20;
    EXPECT_EQ(EscolheAnexo(288, 2024, many, false).Grupos, 20);
}

// Every template a tag can choose, in any exercise and option, is one the build wrote.
TEST(LrfAnnexRules, EveryChosenTemplateExists) {
    const std::filesystem::path folder =
        std::filesystem::path(test_build::TemplatesFolder()) / "VelmoraWeb";
    std::vector<int> tags = {26, 27, 31, 32, 53, 55, 56, 148, 241, 242, 398, 262};
    for (int tag = 285; tag <= 329; ++tag) tags.push_back(tag);
    for (int tag : {351, 352, 362, 363, 364, 368, 388, 391}) tags.push_back(tag);
    // The years reach beyond the first and last exercise at which a choice is known to change,
    // such as 2012 and 2051. Option 0 leaves the switches off in mid-year; option 1 turns them all
    // on together, with entity type 2 and month 12.
    for (int tag : tags)
        for (int year = 2010; year <= 2052; ++year)
            for (int option = 0; option < 2; ++option) {
                TFilterReport f;
                f.quadrimestral = option == 1;
                f.tipo_entidade = option == 1 ? 2 : 1;
                f.mes2 = option == 1 ? 12 : 6;
                const TEscolha escolha = EscolheAnexo(tag, year, f, option == 1);
                // Has to come before the check on disk: joining an empty name to the folder gives
                // the folder itself, which exists, so the next check would pass for a tag with no
                // template.
                ASSERT_FALSE(escolha.Modelo.empty()) << tag;
                EXPECT_TRUE(std::filesystem::exists(folder / escolha.Modelo))
                    << tag << " " << year << ": " << escolha.Modelo;
            }
}

// Every annex template the build writes, and those laid by hand, reads and compiles with its
// parents, a field table for each dataset it names.
TEST(LrfAnnexRules, EveryAnnexTemplateCompiles) {
    const std::filesystem::path folder =
        std::filesystem::path(test_build::TemplatesFolder()) / "VelmoraWeb";
    // Stands in for the database: whatever dataset is named, it answers with one text and one
    // money column, which is enough to expand the tables of a template.
    const auto fields = [](const std::string&) -> std::optional<std::vector<TFieldDef>> {
        TFieldDef text;
        text.Name = "DESCRICAO";
        TFieldDef money;
        money.Name = "COLUNA__VALOR";
        money.Type = TFieldType::ftFMTBcd;
        return std::vector<TFieldDef>{text, money};
    };
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 tests whether the name starts with the prefix. The comparison is
        // sensitive to case, hence both Rel_RGF_ and REL_RGF_.
        const bool annex = name.rfind("Rel_LRF_", 0) == 0 || name.rfind("Rel_BG_XML", 0) == 0 ||
                           name.rfind("Rel_RREO_", 0) == 0 || name.rfind("REL_RGF_", 0) == 0 ||
                           name.rfind("Rel_RGF_", 0) == 0 || name.rfind("Rel_SIOPE_", 0) == 0;
        if (!annex)
            continue;
        ++count;
        try {
            // The order matters: the tree is loaded together with its parents, its tables are then
            // expanded into it, and only the expanded tree is compiled.
            report::TJsonTree tree = report::LoadTemplateTree(entry.path(), folder);
            report::ExpandTable(tree, fields);
            const report::TTemplate compiled = report::CompileTemplate(tree, name, folder);
            EXPECT_FALSE(compiled.Bands.empty()) << name;
        } catch (const std::exception& e) {
            // An exception is noted under the template's name and the loop goes on, so one run
            // lists all the templates that fail.
            ADD_FAILURE() << name << ": " << e.what();
        }
    }
    // Without a least number the test would pass on a folder with no annex templates in it, having
    // checked nothing.
    EXPECT_GE(count, 130);
}

// Every tag of the annexes, SIOPE and the notes has its print operation registered.
TEST(LrfAnnexRules, EveryAnnexTagHasItsPrint) {
    // Find looks only among registered operations, so the registration has to come first.
    TRegisterRouters::RegisterReportOperations();
    std::vector<int> tags = {24,  26,  27,  28,  29,  30,  31,  32,  34,  52,  53,  54,  55,
                             56,  57,  58,  59,  148, 241, 242, 262, 333, 334, 339, 347, 351,
                             352, 362, 363, 364, 365, 368, 388, 391, 398};
    for (int tag = 285; tag <= 329; ++tag) tags.push_back(tag);
    for (int tag : tags) {
        EXPECT_NE(TReportOperations::Find(tag, "2024"), nullptr) << tag;
    }
}

TEST(LrfAnnexRules, CaptionsAndMonthNames) {
    // The captions change with the exercise: the resolution's text switches between 2020 and 2021,
    // and the two flags are read on either side of the change from 2017 to 2018. The blanks at the
    // start belong to the texts.
    EXPECT_EQ(Legendas(2020).Resolucao, " TCE-MS - IN nº 35 de 14/12/2011");
    EXPECT_EQ(Legendas(2021).Resolucao, " Resolução nº 88, de 03/10/2018.");
    EXPECT_EQ(Legendas(2021).PcaspPortaria, "- PCASP PORT. STN N° 1.131/2021");
    EXPECT_EQ(Legendas(2017).ComLei, "S");
    EXPECT_EQ(Legendas(2018).Descricao, "N");
    // The month is expected with a lower-case ç, as "MARçO". A number outside 1 to 12 gives an
    // empty text and no error.
    const std::vector<std::pair<int, std::string>> months = {
        {1, "JANEIRO"}, {3, "MARçO"}, {12, "DEZEMBRO"}, {0, ""}, {13, ""}, {-1, ""}};
    for (const auto& [month, name] : months) EXPECT_EQ(MesMaiusculo(month), name) << month;
}

}  // namespace lrf_annex_tests
