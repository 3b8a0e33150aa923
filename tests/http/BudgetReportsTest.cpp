// The budget reports through the print job: the appropriation statement by project and
// activity (50, 127, 235), the previous-years expense (82) and the expense structure (96), the
// decrees (93), the laws with their decrees (204), the blocked balances (98, 181) and the
// expense by funding source (207, 208). The stand-ins compute their rows from the domain tables
// the fixture fills; the calls they log show the arguments a report passed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "Session.hpp"

namespace budget_reports_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;

class BudgetReportsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        // The exercises 2022 to 2024 opened anew, in that order (each takes the chart of the
        // year before).
        StartSession("", {testing_support::OpenedExercise(2022),
                          testing_support::OpenedExercise(2023),
                          testing_support::OpenedExercise(2024)});
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        const auto sql = [&](const std::string& AText,
                             const std::vector<TFieldValue>& AParams = {}) {
            db->ExecuteSql(AText, AParams);
        };
        sql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
            " VALUES (1, 1, 0) MATCHING (ENT_CODIGO)");
        sql("UPDATE CON_ENTIDADE SET ENT_ABREV = 'PM', ENT_TIPO_ENTIDADE = 1 WHERE ENT_CODIGO = 1");
        sql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, ENT_ABREV, "
            "ENT_TIPO_ENTIDADE)"
            " VALUES (2, 'Câmara de Teste', 'CM', 2) MATCHING (ENT_CODIGO)");
        const auto category = [&](int ACode, const char* AC1, const char* AC2, const char* AC3,
                                  const char* AC4, const char* ADescricao) {
            sql("UPDATE OR INSERT INTO TI_CATEGORIA (CAT_CODREDUZIDO, CAT_CATECONOMICA, CAT_SUBCATECONOMICA,"
                " CAT_ELEMENTO, CAT_SUBELEMENTO, CAT_ITEM, CAT_SUBITEM, CAT_DESCRICAO,"
                " CAT_ANALITICA) VALUES (?, ?, ?, ?, ?, '00', '00', ?, 'S') MATCHING (CAT_CODREDUZIDO)",
                {ACode, AC1, AC2, AC3, AC4, ADescricao});
        };
        category(301, "3", "3", "90", "30", "Material de consumo");
        category(302, "3", "1", "90", "11", "Vencimentos e vantagens");
        category(303, "4", "4", "90", "52", "Equipamentos e material permanente");
        for (const char* state : {"", "MS", "MT"})
            for (int year : {2022, 2023, 2024})
                for (const char* code : {"500", "501"})
                    sql("INSERT INTO TBO_FONTE_RECURSOS (CODIGO, EXE_ANO, VERSAO_ESTADO, DESCRICAO)"
                        " VALUES (?, ?, ?, ?)",
                        {code, year, state,
                         std::string(code) == "500" ? "Recursos livres" : "Recursos vinculados"});
        sql("INSERT INTO TBO_PROJAT (ID, PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
            " VALUES (1, 1, 2024, '2001', 'Manutenção da Secretaria')");
        sql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
            " ORG_DESCRICAO) VALUES (1, 1, 2024, 1, '02', '000', 'Secretaria de Administração')");
        sql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
            " ORG_DESCRICAO) VALUES (2, 2, 2024, 1, '02', '001', 'Departamento de Compras')");
        sql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (1, 'Papelaria Central')");
    }

    // An appropriation of AExercicio and AEntidade (organ 02, unit 001, 04.122.0001.2001).
    static void Appropriation(int AId, int ACodigo, int ACategoria, const std::string& AValor,
                              int AExercicio = 2024, int AEntidade = 1, const char* AFonte = "500",
                              int ADesdobramento = 0, const char* ABloqueado = "0") {
        static const std::map<int, std::vector<const char*>> natures = {
            {301, {"3", "3", "90", "30"}},
            {302, {"3", "1", "90", "11"}},
            {303, {"4", "4", "90", "52"}}};
        const auto& n = natures.at(ACategoria);
        Session->Database()->ExecuteSql(
            "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
            " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
            " DES_C3, DES_C4, DES_C5, DES_C6, CAT_CODREDUZIDO, DES_VALOR_FIXA, FONTE_IDUSO,"
            " FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DES_CARACTERIZACAO, DESP_TOTAL_ORC_ATUALIZADO,"
            " DESP_SALDO_BLOQUEADO) VALUES (?, ?, ?, ?, '02', '001', '04', '122', '0001', '2001',"
            " ?, ?, ?, ?, '00', '00', ?, ?, 1, ?, ?, ?, ?, ?)",
            {AId, AEntidade, AExercicio, ACodigo, n[0], n[1], n[2], n[3], ACategoria, AValor,
             AFonte, ADesdobramento, "Dotação " + std::to_string(ACodigo), AValor,
             std::string(ABloqueado)});
    }

    // A commitment of appropriation ACodigo (of 2024, entity 1) with id AId and number ANumero.
    static void Commitment(int AId, int ANumero, int ACodigo, int ADespesaId, const char* AData,
                           const char* AValor, int AEntidade = 1) {
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
            " DES_CODREDUZIDO, ID_DESPESA, EMP_DATA, EMP_VALOR, EMP_HISTORICO)"
            " VALUES (?, ?, ?, 2024, 1, ?, ?, ?, ?, 'Compra de material')",
            {AId, ANumero, AEntidade, ACodigo, ADespesaId, std::string(AData),
             std::string(AValor)});
    }

    static void Annulment(int AId, int AEmpenhoId, int ANumero, const char* AData,
                          const char* AValor) {
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_EMPENHO_ANULACAO (ID, ANU_CODIGO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
            " ANU_DATA, ANU_VALOR, ID_EMPENHO) VALUES (?, ?, ?, 1, 2024, ?, ?, ?)",
            {AId, AId, ANumero, std::string(AData), std::string(AValor), AEmpenhoId});
    }

    // The print of ABody for the exercise AExercicio: the ended protocol and the PDF's text.
    static TPrinted PrintAs(const TJson& ABody, int AExercicio = 2024) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(30, 0);
        client.set_bearer_token_auth(Session->Token());
        client.set_default_headers({{"entidade", "1"},
                                    {"idusuario", "1"},
                                    {"exercicio", std::to_string(AExercicio)},
                                    {"competencia", "12"}});
        const TAnswer launched = Answer(
            client.Post("/api/v1/torvane/contabil/print/", ABody.dump(), "application/json"));
        EXPECT_EQ(launched.Status, 200) << launched.Body.dump();
        TPrinted printed;
        printed.Protocol = WaitProtocol(launched.Body["data"].value("id", ""));
        if (printed.Protocol.value("status", -1) != 2)
            return printed;
        const std::string path = printed.Protocol.value("responseContent", "");
        if (path.size() < 4 || path.substr(path.size() - 4) != ".pdf")
            return printed;
        httplib::Client files("127.0.0.1", Session->Server().Port);
        const auto file = files.Get("/api/v1/torvane/getFile?token=" + Session->Token() +
                                    "&arquivo=" + TLibFunctions::EncodeBase64(path));
        EXPECT_TRUE(file && file->status == 200);
        if (!file)
            return printed;
        static int count = 0;
        const fs::path pdf =
            fs::temp_directory_path() /
            ("torvane-budget-" + std::to_string(getpid()) + "-" + std::to_string(++count) + ".pdf");
        std::ofstream(pdf, std::ios::binary) << file->body;
        if (FILE* pipe = popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r")) {
            char buffer[4096];
            for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                printed.Text.append(buffer, n);
            pclose(pipe);
        }
        if (!std::getenv("TORVANE_TEST_KEEP_PDF"))
            fs::remove(pdf);
        return printed;
    }

    // The text of a print that must succeed.
    static std::string Printed(const TJson& ABody, int AExercicio = 2024) {
        const TPrinted printed = PrintAs(ABody, AExercicio);
        EXPECT_EQ(printed.Protocol.value("status", -1), 2)
            << ABody.dump() << "\n"
            << printed.Protocol.dump() << Session->Server().Console();
        return printed.Text;
    }

    // The failure message of a print that must fail.
    static std::string Refused(const TJson& ABody) {
        const TPrinted printed = PrintAs(ABody);
        EXPECT_EQ(printed.Protocol.value("status", -1), 4) << ABody.dump() << printed.Text;
        return printed.Protocol.dump();
    }

    // The arguments of the last call of the stand-in AName.
    static std::string LastCall(const std::string& AName) {
        auto rows = Session->Database()->GetDataSet(
            "SELECT FIRST 1 ARGUMENTOS FROM TORVANE_CHAMADAS_SUBSTITUTAS WHERE NOME = :NOME"
            " ORDER BY ID DESC",
            false);
        rows->addParameter("NOME", AName).open();
        TClientDataSet& data = rows->DataSet();
        return data.IsEmpty() ? std::string() : data.ValueByName("ARGUMENTOS").AsString();
    }

    static int Count(const std::string& AText, const std::string& AWhat) {
        int n = 0;
        for (size_t at = AText.find(AWhat); at != std::string::npos; at = AText.find(AWhat, at + 1))
            ++n;
        return n;
    }

    static TJson Body(int ATag, const TJson& AOptions = TJson::object()) {
        TJson body = {{"tagRelatorio", ATag},        {"titleRelatorio", "Relatório"},
                      {"dataInicial", "01/01/2024"}, {"dataFinal", "31/12/2024"},
                      {"entidadeSelecionada", 1},    {"exportType", "etPDF"}};
        body.update(AOptions);
        return body;
    }
};

// Every tag answers its report, as a PDF and as a spreadsheet, and none is "not available".
TEST_F(BudgetReportsTest, EveryTagPrintsPdfAndXlsx) {
    const std::vector<std::pair<int, TJson>> cases = {
        {50, TJson::object()},  {50, {{"sintetico", 1}}}, {127, TJson::object()},
        {235, {{"quebra", 1}}}, {82, TJson::object()},    {96, TJson::object()},
        {93, TJson::object()},  {93, {{"sintetico", 1}}}, {204, TJson::object()},
        {98, TJson::object()},  {181, TJson::object()},   {181, {{"sintetico", 1}}},
        {207, TJson::object()}, {208, TJson::object()}};
    for (const auto& [tag, options] : cases)
        for (const char* format : {"etPDF", "etXLS"}) {
            TJson body = Body(tag, options);
            body["exportType"] = format;
            const TPrinted printed = PrintAs(body);
            EXPECT_EQ(printed.Protocol.value("status", -1), 2) << body.dump() << "\n"
                                                               << printed.Protocol.dump();
            const std::string path = printed.Protocol.value("responseContent", "");
            EXPECT_NE(path.find(std::string(format) == "etPDF" ? ".pdf" : ".xlsx"),
                      std::string::npos)
                << body.dump() << " " << path;
        }
}

// ---------------------------------------------------------------------------------------------
// Appropriation statement by project and activity.

class ExtratoDotProjatTest : public BudgetReportsTest {
protected:
    static void SetUpTestSuite() {
        BudgetReportsTest::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        Appropriation(101, 1001, 301, "10000");
        Appropriation(102, 1002, 302, "5000");
        Commitment(201, 1, 1001, 101, "2024-01-10", "1000");
        Commitment(202, 2, 1001, 101, "2024-01-20", "500");
    }
    static TJson Extrato(int ATag, const TJson& AOptions = TJson::object()) {
        TJson body = Body(ATag, {{"desp1", 1001}, {"desp2", 1002}});
        body.update(AOptions);
        return body;
    }
};

TEST_F(ExtratoDotProjatTest, SyntheticListsEachAppropriationWithItsFigures) {
    const std::string text = Printed(Extrato(50));
    EXPECT_NE(text.find("Extrato Dotação por Projeto Atividade."), std::string::npos) << text;
    EXPECT_NE(text.find("1001 02.001.04.122.0001.2001.3.3.90.30"), std::string::npos) << text;
    EXPECT_NE(text.find("1002 02.001.04.122.0001.2001.3.1.90.11"), std::string::npos) << text;
    EXPECT_NE(text.find("Material de consumo"), std::string::npos) << text;
    EXPECT_NE(text.find("Manutenção da Secretaria"), std::string::npos) << text;
    // Fixed 15.000,00 in all; 1.500,00 committed, all of appropriation 1001.
    EXPECT_NE(text.find("15.000,00"), std::string::npos) << text;
    EXPECT_NE(text.find("1.500,00"), std::string::npos) << text;
}

// The template by tag, `sintetico` and `quebra`, and the variables FONTE, TITULO and
// CONSOLIDADO: each template is replaced by a marker printing its own name and the variables.
TEST_F(ExtratoDotProjatTest, TemplateAndVariablesByTagAndOptions) {
    const fs::path folder = Session->Server().Home / "Relatorios" / "VelmoraWeb";
    const std::vector<std::string> names = {"Extrato_dotacao_projat_sintetico",
                                            "Extrato_dotacao_projat_sintetico_orgao",
                                            "Extrato_dotacao_projat_analitico",
                                            "Extrato_dotacao_projat_analitico_ORGAO",
                                            "Extrato_dotacao_projat_sintetico_bloqueio",
                                            "Extrato_dotacao_projat_sintetico_orgao_bloqueio"};
    struct TRestore {
        fs::path Folder;
        std::vector<std::string> Names;
        ~TRestore() {
            for (const auto& name : Names)
                fs::copy_file(
                    fs::path(test_build::TemplatesFolder()) / "VelmoraWeb" / (name + ".fr3"),
                    Folder / (name + ".fr3"), fs::copy_options::overwrite_existing);
        }
    } restore{folder, names};
    for (const auto& name : names)
        std::ofstream(folder / (name + ".fr3"))
            << R"({"format": "torvane-report/1", "parent": "Padrao/frxPadraoPaisagem.fr3",
                  "bands": [{"name": "Marcador", "type": "reportTitle", "height": 12,
                    "objects": [{"type": "text", "left": 0, "top": 0, "width": 270, "height": 12,
                                 "text": "MODELO )"
            << name << R"( FONTE=[FONTE] CONS=[CONSOLIDADO]| TITULO=[TITULO]"}]}]})";
    struct TCase {
        int Tag;
        int Sintetico;
        int Quebra;
        const char* Separar;
        const char* Template;
        const char* Fonte;
    };
    const TCase cases[] = {
        {50, 0, 0, "N", "Extrato_dotacao_projat_sintetico", "N"},
        {50, 0, 1, "S", "Extrato_dotacao_projat_sintetico_orgao", "S"},
        {50, 1, 0, "N", "Extrato_dotacao_projat_analitico", "N"},
        {50, 1, 1, "N", "Extrato_dotacao_projat_analitico_ORGAO", "N"},
        {50, 0, 2, "N", "Extrato_dotacao_projat_sintetico", "N"},
        {127, 0, 0, "N", "Extrato_dotacao_projat_sintetico_bloqueio", "N"},
        {127, 0, 1, "S", "Extrato_dotacao_projat_sintetico_orgao_bloqueio", "S"},
        {127, 1, 0, "N", "Extrato_dotacao_projat_sintetico", "N"},
        {235, 0, 0, "N", "Extrato_dotacao_projat_sintetico_bloqueio", "S"},
        {235, 1, 1, "N", "Extrato_dotacao_projat_sintetico", "S"},
    };
    for (const TCase& c : cases) {
        const std::string text = Printed(Extrato(c.Tag, {{"sintetico", c.Sintetico},
                                                         {"quebra", c.Quebra},
                                                         {"separarfonterecursos", c.Separar}}));
        EXPECT_NE(text.find(std::string("MODELO ") + c.Template + " FONTE=" + c.Fonte + " CONS=|"),
                  std::string::npos)
            << c.Tag << " " << c.Sintetico << " " << c.Quebra << "\n"
            << text;
        EXPECT_NE(text.find("TITULO=Extrato Dotação por Projeto Atividade."), std::string::npos)
            << text;
    }
    const std::string balanco =
        Printed(Extrato(50, {{"descricaobalanco", true}, {"consolidado", 1}}));
    EXPECT_NE(balanco.find("CONS=- Consolidado|"), std::string::npos) << balanco;
    EXPECT_NE(
        balanco.find("Relatório com informações acerca do montante dos recursos aplicados na"),
        std::string::npos)
        << balanco;
    EXPECT_NE(balanco.find("execução de cada um dos programas incluídos no orçamento anual."),
              std::string::npos)
        << balanco;
}

// Tags 127 and 235 print the synthetic statement whatever `sintetico` says: each appropriation
// once, totals not multiplied by its commitments.
TEST_F(ExtratoDotProjatTest, BlockedTagsAlwaysPrintEachAppropriationOnce) {
    for (int tag : {127, 235}) {
        const std::string text = Printed(Extrato(tag, {{"sintetico", 1}}));
        EXPECT_EQ(Count(text, "1001 02.001.04.122.0001.2001"), 1) << tag << "\n" << text;
        EXPECT_EQ(Count(text, "1002 02.001.04.122.0001.2001"), 1) << tag << "\n" << text;
        EXPECT_NE(text.find("15.000,00"), std::string::npos) << text;
        EXPECT_EQ(text.find("25.000,00"), std::string::npos) << text;
    }
    EXPECT_NE(LastCall("CON_EXTRATO_DOTACAO"), "");
}

// Tag 50 with `sintetico` 1: the commitments of the period under each appropriation; one
// without commitments still prints.
TEST_F(ExtratoDotProjatTest, AnalyticListsTheCommitmentsUnderEachAppropriation) {
    const std::string text = Printed(Extrato(50, {{"sintetico", 1}, {"comHistorico", true}}));
    const size_t first = text.find("Dotação 1001");
    const size_t second = text.find("Dotação 1002");
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    for (const char* line : {"1/2024 ", "2/2024 ", "Papelaria Central", "Compra de material"}) {
        const size_t at = text.find(line, first);
        EXPECT_GT(at, first) << line << "\n" << text;
        EXPECT_LT(at, second) << line << "\n" << text;
    }
    EXPECT_NE(text.find("1.500,00"), std::string::npos) << text;
    EXPECT_NE(LastCall("CON_EXTRATO_DOTACAO_GERAL").find(", 0, ,1,"), std::string::npos)
        << LastCall("CON_EXTRATO_DOTACAO_GERAL");
}

// The personnel natures are left out in both statements.
TEST_F(ExtratoDotProjatTest, PersonnelNaturesLeftOut) {
    for (int sintetico : {0, 1}) {
        const std::string text =
            Printed(Extrato(50, {{"sintetico", sintetico}, {"separarPessoalRelDecreto", "S"}}));
        EXPECT_NE(text.find("3.3.90.30"), std::string::npos) << text;
        EXPECT_EQ(text.find("3.1.90.11"), std::string::npos) << text;
    }
}

// The entity range and list the statement passes.
TEST_F(ExtratoDotProjatTest, EntityRangeAndList) {
    struct TCase {
        int Consolidado;
        const char* Lista;
        const char* Range;
        const char* List;
    };
    const TCase cases[] = {{0, "1,2", "2024, 1, 1, ", ", ,1,"},
                           {1, "", "2024, 0, 99999, ", ", ,1,"},
                           {1, "1,2", "2024, 0, 99999, ", ", ,1,2,"}};
    for (const TCase& c : cases) {
        Printed(
            Extrato(50, {{"consolidado", c.Consolidado}, {"strentidadesselecionadas", c.Lista}}));
        const std::string call = LastCall("CON_EXTRATO_DOTACAO");
        EXPECT_EQ(call.rfind(c.Range, 0), 0u) << call;
        EXPECT_EQ(call.substr(call.size() - std::string(c.List).size()), c.List) << call;
    }
}

// Refusals: the guide's texts, before any statement runs.
TEST_F(ExtratoDotProjatTest, RefusesInvalidValues) {
    const std::pair<TJson, const char*> cases[] = {
        {{{"sintetico", 2}}, "Valor inválido para sintetico: '2'"},
        {{{"consolidado", 1}, {"strentidadesselecionadas", "1;2"}},
         "Lista de entidades inválida: 1;2"},
        {{{"orgao1", "x"}}, "Valor inválido para orgao1: 'x'"},
        {{{"desdobramento1", "1 or 1=1"}}, "Valor inválido para desdobramento1: '1 or 1=1'"},
        {{{"dataInicial", "31/02/2024"}}, "Data inválida '31/02/2024'"},
    };
    for (const auto& [options, message] : cases)
        EXPECT_NE(Refused(Extrato(50, options)).find(message), std::string::npos) << message;
}

// The classification pattern's source and unfolding parts: '_' marks any character and the
// comparison starts after the last one; without it the source starts at 1 (2 up to 2022).
class ExtratoPatternTest : public BudgetReportsTest {
protected:
    static void SetUpTestSuite() {
        BudgetReportsTest::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        for (int year : {2022, 2023, 2024}) {
            Appropriation(1100 + year % 10 * 10 + 1, 1101, 301, "100", year, 1, "500", 0);
            Appropriation(1100 + year % 10 * 10 + 2, 1102, 301, "200", year, 1, "501", 0);
            Appropriation(1100 + year % 10 * 10 + 3, 1103, 301, "300", year, 1, "500", 1);
        }
    }
};

TEST_F(ExtratoPatternTest, SourceAndUnfoldingPatterns) {
    const std::string blank(28, '_');
    struct TCase {
        int Exercicio;
        std::string Funcional;
        std::vector<int> Listed;
    };
    const TCase cases[] = {
        {2024, blank + "_500", {1101, 1103}},  {2024, blank + "1501", {1102}},
        {2024, blank + "_501", {1102}},        {2022, blank + "500", {1101, 1103}},
        {2022, blank + "501", {1102}},         {2024, blank + "____0000001", {1103}},
        {2024, blank + "__________1", {1103}}, {2024, "", {1101, 1102, 1103}},
    };
    for (const TCase& c : cases) {
        const std::string text = Printed(
            Body(50, {{"desp1", 1101}, {"desp2", 1103}, {"funcional", c.Funcional}}), c.Exercicio);
        for (int code : {1101, 1102, 1103}) {
            const bool listed = std::find(c.Listed.begin(), c.Listed.end(), code) != c.Listed.end();
            EXPECT_EQ(text.find(std::to_string(code) + " 02.001") != std::string::npos, listed)
                << c.Exercicio << " " << c.Funcional << " " << code << "\n"
                << text;
        }
    }
}

// The unfolding in FONTE_RECURSOS: three digits up to 2022, seven from 2023.
TEST_F(ExtratoPatternTest, UnfoldingWidthByExercise) {
    const std::pair<int, const char*> cases[] = {{2022, "1500.001"}, {2023, "1500.0000001"}};
    for (const auto& [year, shown] : cases) {
        const std::string text = Printed(Body(50, {{"desp1", 1103}, {"desp2", 1103}}), year);
        EXPECT_NE(text.find(shown), std::string::npos) << year << "\n" << text;
    }
}

// ---------------------------------------------------------------------------------------------
// Expense by funding source.

class DespFonteRecursosTest : public BudgetReportsTest {
protected:
    static void SetUpTestSuite() {
        BudgetReportsTest::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        Appropriation(201, 2001, 301, "5000");
        Appropriation(202, 2002, 303, "6000");
        Appropriation(203, 2003, 302, "7000");
        // 2001: committed and annulled in full within March.
        Commitment(301, 10, 2001, 201, "2024-03-10", "1000");
        Annulment(401, 301, 10, "2024-03-15", "1000");
        // 2002: committed in March, annulled in July.
        Commitment(302, 11, 2002, 202, "2024-03-10", "800");
        Annulment(402, 302, 11, "2024-07-01", "800");
        // 2003: committed, liquidated and paid in March.
        Commitment(303, 12, 2003, 203, "2024-03-05", "300");
        db->ExecuteSql(
            "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
            " EXE_ANO, LIQ_DATA, LIQ_VALOR) VALUES (501, 303, 1, 12, 1, 2024, '2024-03-06', 300)");
        db->ExecuteSql(
            "INSERT INTO CON_PAGAMENTO (ID, ID_LIQUIDACAO, ID_EMPENHO, PAG_NUMERO, EMP_N_EMPENHO,"
            " LIQ_NUMERO, ENT_CODIGO, EXE_ANO, PAG_DATA, PAG_VALOR)"
            " VALUES (601, 501, 303, 1, 12, 1, 1, 2024, '2024-03-07', 300)");
    }
    static TJson March(int ATag, const TJson& AOptions = TJson::object()) {
        TJson body = Body(ATag, {{"dataInicial", "01/03/2024"}, {"dataFinal", "31/03/2024"}});
        body.update(AOptions);
        return body;
    }
};

TEST_F(DespFonteRecursosTest, NetMovementOfThePeriodBySource) {
    const std::string text = Printed(March(207));
    EXPECT_NE(text.find("DESPESAS POR FONTE DE RECURSOS"), std::string::npos) << text;
    EXPECT_NE(text.find("Fonte 500 - Recursos livres"), std::string::npos) << text;
    // Fully annulled within the period: left out.
    EXPECT_EQ(text.find("2001 "), std::string::npos) << text;
    // Annulled after the period: counts in full.
    EXPECT_NE(text.find("2002 02.001-04.122.0001.2001-4.4.90.52.00.00"), std::string::npos) << text;
    EXPECT_NE(text.find("800,00"), std::string::npos) << text;
    EXPECT_NE(text.find("2003 02.001-04.122.0001.2001-3.1.90.11.00.00"), std::string::npos) << text;
    EXPECT_EQ(Count(text, "300,00"), 7) << text;  // its row, and the source and general totals
}

TEST_F(DespFonteRecursosTest, NatureVariantAndRange) {
    const std::string all = Printed(March(208));
    EXPECT_NE(all.find("DESPESAS POR FONTE DE RECURSOS E NATUREZA DA DESPESA"), std::string::npos);
    EXPECT_NE(all.find("4.4.90.52.00.00"), std::string::npos) << all;
    EXPECT_NE(all.find("3.1.90.11.00.00"), std::string::npos) << all;
    const std::string one = Printed(March(208, {{"natdesp1", 303}, {"natdesp2", 303}}));
    EXPECT_NE(one.find("4.4.90.52.00.00"), std::string::npos) << one;
    EXPECT_EQ(one.find("3.1.90.11.00.00"), std::string::npos) << one;
}

// ---------------------------------------------------------------------------------------------
// Additional-credit decrees.

class DecretoTest : public BudgetReportsTest {
protected:
    static void SetUpTestSuite() {
        BudgetReportsTest::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (int i = 1; i <= 4; ++i) Appropriation(300 + i, 3000 + i, i == 4 ? 302 : 301, "10000");
        db->ExecuteSql(
            "INSERT INTO CON_CONVENIO (ID, CONV_NUMERO, CONV_ANO, ENT_CODIGO, CONV_OBJETIVO)"
            " VALUES (1, '7', 2024, 1, 'Construção da caixa d''água')");
        const auto decree = [&](int AId, int ANumero, int AConvenio) {
            db->ExecuteSql(
                "INSERT INTO CON_DECRETOS (ID, DEC_NDECRETO, EXE_ANO, ENT_CODIGO, NDECRETO2,"
                " DEC_NLEI, DEC_TIPO, DEC_DATA, DEC_VALOR, ID_CONVENIO)"
                " VALUES (?, ?, 2024, 1, ?, 10, 1, '2024-02-01', 3000, ?)",
                {AId, AId, ANumero, AConvenio ? TFieldValue(AConvenio) : TFieldValue()});
        };
        const auto line = [&](const char* ATable, int AId, int ADecreto, int ACodigo,
                              const char* AValor) {
            db->ExecuteSql(std::string("INSERT INTO ") + ATable +
                               " (ID, ID_DECRETO, SUP_NLANC, SUP_CODRED, SUP_VALOR, DEC_NDECRETO,"
                               " EXE_ANO, ENT_CODIGO, SUP_DATA) VALUES (?, ?, ?, ?, ?, ?, 2024, 1,"
                               " '2024-02-01')",
                           {AId, ADecreto, AId, ACodigo, std::string(AValor), ADecreto});
        };
        decree(1, 8801, 1);
        line("CON_DECRETO_SUP", 11, 1, 3001, "1000");
        line("CON_DECRETO_SUP", 12, 1, 3002, "1000");
        line("CON_DECRETO_SUP", 13, 1, 3003, "1000");
        line("CON_DECRETO_RED", 14, 1, 3004, "3000");
        decree(2, 8802, 0);
        line("CON_DECRETO_SUP", 21, 2, 3001, "1000");
        line("CON_DECRETO_SUP", 22, 2, 3002, "1000");
    }
};

TEST_F(DecretoTest, SyntheticLineAndSubTotals) {
    const std::string text = Printed(Body(93, {{"decreto1", 1}, {"decreto2", 1}}));
    EXPECT_NE(text.find("8801"), std::string::npos) << text;
    EXPECT_NE(text.find("Convênio 7/2024 - Construção da caixa d'água"), std::string::npos) << text;
    EXPECT_NE(text.find("(Movimentação dentro da Entidade)"), std::string::npos) << text;
    EXPECT_GE(Count(text, "3.000,00"), 4) << text;  // the decree and its sub-total, both sides
}

// Two equal supplemented lines (same entity, source and value) are two amounts.
TEST_F(DecretoTest, EqualLinesAddUpInTheSubTotals) {
    const std::string text = Printed(Body(93, {{"decreto1", 2}, {"decreto2", 2}}));
    const size_t sub = text.find("Sub-totais por entidade");
    ASSERT_NE(sub, std::string::npos) << text;
    EXPECT_NE(text.find("2.000,00", sub), std::string::npos) << text;
}

// Analytic: a row per line, the supplemented and the reduced on rows of their own; the
// master's agreement text, apostrophe and all, reaches the lines' statements bound.
TEST_F(DecretoTest, AnalyticRowPerLine) {
    const std::string text =
        Printed(Body(93, {{"sintetico", 1}, {"decreto1", 1}, {"decreto2", 1}}));
    EXPECT_NE(text.find("Decreto 1 de 01/02/2024"), std::string::npos) << text;
    EXPECT_NE(text.find("Construção da caixa d'água"), std::string::npos) << text;
    for (const char* dotacao : {"3001 02.001.04.122.0001.2001.3.3.90.30", "3002 02.001",
                                "3003 02.001", "3004 02.001.04.122.0001.2001.3.1.90.11"})
        EXPECT_EQ(Count(text, dotacao), 1) << dotacao << "\n" << text;
    EXPECT_EQ(Count(text, "1.000,00"), 3) << text;
    EXPECT_NE(LastCall("CON_SEL_DECRETO_LEI_SUP").find("Construção"), 0u);
    EXPECT_NE(LastCall("CON_SEL_DECRETO_LEI_RED"), "");
}

// The entities the decrees run over and the flag they pass, by DecretoMovSomenteEntidade; the
// decree kinds of each `inciso` (decree 8801 is of kind 1).
TEST_F(DecretoTest, EntitiesFlagAndInciso) {
    const std::pair<const char*, const char*> moves[] = {
        {"N", ", ,1,2,, 1, 0, 00"}, {"S", ", ,1,, 0, 0, 00"}, {"", ", ,1,2,, 0, 0, 00"}};
    for (const auto& [move, args] : moves) {
        Printed(Body(93, {{"decretoMovSomenteEntidade", move}, {"decreto1", 1}, {"decreto2", 1}}));
        EXPECT_NE(LastCall("CON_SEL_DECRETO").find(args), std::string::npos)
            << move << " " << LastCall("CON_SEL_DECRETO");
    }
    const std::pair<int, bool> incisos[] = {
        {0, true}, {1, false}, {3, true}, {4, false}, {5, true}};
    for (const auto& [inciso, listed] : incisos) {
        const std::string text =
            Printed(Body(93, {{"inciso", inciso}, {"decreto1", 1}, {"decreto2", 1}}));
        EXPECT_EQ(text.find("Convênio 7/2024") != std::string::npos, listed) << inciso << text;
    }
}

// With the option, each decree's personnel lines (3.1.90) come before its other lines.
TEST_F(DecretoTest, AnalyticPersonnelLinesFirst) {
    const std::string text = Printed(Body(
        93,
        {{"sintetico", 1}, {"separarPessoalRelDecreto", "S"}, {"decreto1", 1}, {"decreto2", 1}}));
    const size_t personnel = text.find("3004 02.001");
    const size_t other = text.find("3001 02.001");
    ASSERT_NE(personnel, std::string::npos) << text;
    ASSERT_NE(other, std::string::npos) << text;
    EXPECT_LT(personnel, other) << text;
}

// ---------------------------------------------------------------------------------------------
// Authorising laws and their decrees.

class LeisDecretosTest : public BudgetReportsTest {
protected:
    static void SetUpTestSuite() {
        BudgetReportsTest::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        Appropriation(401, 4001, 301, "10000");
        Appropriation(402, 4101, 301, "10000", 2024, 2);
        for (int tipo : {1, 3})
            db->ExecuteSql(
                "INSERT INTO CON_LEIS_AUTORIZATIVAS (ID, LEI_NLEI, LEI_ANO, LEI_TIPO_DECRETO,"
                " LEI_DATA, LEI_DESCRICAO, LEI_VALOR, LEI_TOTAL_LIBERADO)"
                " VALUES (?, 10, 2024, ?, '2024-01-02', 'Lei do orçamento', ?, ?)",
                {tipo, tipo, tipo == 1 ? 50000 : 20000, tipo == 1 ? 50000 : 20000});
        const auto decree = [&](int AId, int ATipo, int ANumero) {
            db->ExecuteSql(
                "INSERT INTO CON_DECRETOS (ID, DEC_NDECRETO, EXE_ANO, ENT_CODIGO, NDECRETO2,"
                " DEC_NLEI, DEC_TIPO, DEC_DATA, DEC_VALOR) VALUES (?, ?, 2024, 1, ?, 10, ?,"
                " '2024-03-01', 1000)",
                {AId, AId, ANumero, ATipo});
        };
        const auto line = [&](int AId, int ADecreto, int ACodigo, int AEntidade,
                              const char* AValor) {
            db->ExecuteSql(
                "INSERT INTO CON_DECRETO_SUP (ID, ID_DECRETO, SUP_NLANC, SUP_CODRED, SUP_VALOR,"
                " DEC_NDECRETO, EXE_ANO, ENT_CODIGO, SUP_DATA) VALUES (?, ?, ?, ?, ?, ?, 2024, ?,"
                " '2024-03-01')",
                {AId, ADecreto, AId, ACodigo, std::string(AValor), ADecreto, AEntidade});
        };
        decree(21, 1, 8821);
        line(211, 21, 4001, 1, "1000");
        line(212, 21, 4101, 2, "400");
        decree(22, 3, 8822);
        line(221, 22, 4001, 1, "700");
    }
};

TEST_F(LeisDecretosTest, OneMasterPerDecreeKindWithItsDecrees) {
    const std::string text =
        Printed(Body(204, {{"consolidado", 1}, {"strentidadesselecionadas", "1,2"}}));
    const size_t first = text.find("Lei 10/2024 de 02/01/2024 - Tipo de decreto 1");
    const size_t second = text.find("Lei 10/2024 de 02/01/2024 - Tipo de decreto 3");
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    ASSERT_LT(first, second) << text;
    const std::string kind1 = text.substr(first, second - first);
    const std::string kind3 = text.substr(second);
    EXPECT_NE(kind1.find("8821"), std::string::npos) << kind1;
    EXPECT_EQ(kind1.find("8822"), std::string::npos) << kind1;
    EXPECT_NE(kind3.find("8822"), std::string::npos) << kind3;
    EXPECT_EQ(kind3.find("8821"), std::string::npos) << kind3;
    // The type-2 entity's 400,00 did not use the law's margin: the law's total shows it apart.
    const size_t total = kind1.find("Total da lei");
    ASSERT_NE(total, std::string::npos) << kind1;
    const std::string totals = kind1.substr(total, kind1.find('\n', total) - total);
    EXPECT_NE(totals.find("1.000,00"), std::string::npos) << totals;
    EXPECT_NE(totals.find("400,00"), std::string::npos) << totals;
    EXPECT_NE(totals.find("1.400,00"), std::string::npos) << totals;
    EXPECT_NE(kind1.find("Valor da lei: 50.000,00"), std::string::npos) << kind1;
}

// ---------------------------------------------------------------------------------------------
// Blocked balances.

class BloqueioTest : public BudgetReportsTest {
protected:
    static void SetUpTestSuite() {
        BudgetReportsTest::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        Appropriation(501, 5001, 301, "10000", 2024, 1, "500", 0, "600");
        const auto row = [&](int AId, int ACodigo, const char* ATipo, const char* AValor,
                             const char* AData, int ABloqueio, const char* AHistorico) {
            Session->Database()->ExecuteSql(
                "INSERT INTO CON_SALDO_BLOQUEADO (ID, SBL_CODIGO, EXE_ANO, ENT_CODIGO,"
                " SBL_BLOQUIADO, SBL_DATA, SBL_VALOR, SBL_HISTORICO, DES_CODIGO, ID_DESPESA,"
                " SBL_CODDESBLOQ) VALUES (?, ?, 2024, 1, ?, ?, ?, ?, 5001, 501, ?)",
                {AId, ACodigo, std::string(ATipo), std::string(AData), std::string(AValor),
                 std::string(AHistorico), ABloqueio ? TFieldValue(ABloqueio) : TFieldValue()});
        };
        row(1, 1, "B", "1000", "2024-02-01", 0, "Bloqueio da licitação");
        row(2, 2, "L", "400", "2024-02-10", 1, "Liberação parcial");
        row(3, 3, "B", "200", "2024-02-15", 0, "Bloqueio da obra");
        row(4, 4, "L", "200", "2024-02-20", 3, "Liberação total");
        // 5002: a release of 300,00 without the block it releases, for a commitment whose
        // reserve names block 5 and holds 150,00 of it (200,00 of the block still held).
        Appropriation(502, 5002, 301, "10000", 2024, 1, "500", 0, "350");
        auto db = Session->Database();
        db->ExecuteSql(
            "INSERT INTO CON_SALDO_BLOQUEADO (ID, SBL_CODIGO, EXE_ANO, ENT_CODIGO, SBL_BLOQUIADO,"
            " SBL_DATA, SBL_VALOR, SBL_HISTORICO, DES_CODIGO, ID_DESPESA) VALUES (5, 5, 2024, 1,"
            " 'B', '2024-04-01', 500, 'Reserva da compra', 5002, 502)");
        db->ExecuteSql(
            "INSERT INTO CON_SALDO_BLOQUEADO (ID, SBL_CODIGO, EXE_ANO, ENT_CODIGO, SBL_BLOQUIADO,"
            " SBL_DATA, SBL_VALOR, SBL_HISTORICO, DES_CODIGO, ID_DESPESA, EMP_N_EMPENHO)"
            " VALUES (6, 6, 2024, 1, 'L', '2024-04-05', 300, 'Empenho da compra', 5002, 502, 77)");
        db->ExecuteSql(
            "INSERT INTO CON_EMPENHO_RESERVA (ID, EMP_N_EMPENHO, EXE_ANO, ENT_CODIGO, SBL_CODIGO,"
            " SBL_BLOQUEADO, VALOR) VALUES (1, 77, 2024, 1, 5, 'B', 150)");
        // 60001 to 61600: 1,600 appropriations of organ 03, each with a block of 10,00.
        db->ExecuteSql(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN"
            " WHILE (I <= 1600) DO BEGIN"
            " INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO, "
            "DES_UNIDADE,"
            " DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4,"
            " DES_C5, DES_C6, CAT_CODREDUZIDO, DES_VALOR_FIXA, FONTE_IDUSO, FONTE_RECURSOS)"
            " VALUES (10000 + :I, 1, 2024, 60000 + :I, '03', '001', '04', '122', '0001', '2001', "
            "'3',"
            " '3', '90', '30', '00', '00', 301, 100, 1, '500');"
            " INSERT INTO CON_SALDO_BLOQUEADO (ID, SBL_CODIGO, EXE_ANO, ENT_CODIGO, SBL_BLOQUIADO,"
            " SBL_DATA, SBL_VALOR, DES_CODIGO, ID_DESPESA) VALUES (1000 + :I, 1000 + :I, 2024, 1,"
            " 'B', '2024-03-01', 10, 60000 + :I, 10000 + :I);"
            " I = I + 1; END END");
    }
};

// A release without SBL_CODDESBLOQ but with a commitment joins the group of its reserve's
// block and counts the reserve's value.
TEST_F(BloqueioTest, ReleaseOfACommitmentJoinsItsReservesBlock) {
    const std::string text = Printed(Body(98, {{"desp1", 5002}, {"desp2", 5002}}));
    const size_t at = text.find("Empenho da compra");
    ASSERT_NE(at, std::string::npos) << text;
    const std::string line =
        text.substr(text.rfind('\n', at) + 1, text.find('\n', at) - text.rfind('\n', at) - 1);
    EXPECT_NE(line.find(" 5 Liberação"), std::string::npos) << line;  // its group
    EXPECT_NE(line.find("150,00"), std::string::npos) << line;
    EXPECT_NE(line.find("350,00"), std::string::npos) << line;
    EXPECT_EQ(line.find("300,00"), std::string::npos) << line;
}

TEST_F(BloqueioTest, RelationOfBlocksByKindAndBalance) {
    struct TCase {
        const char* Tipo;
        const char* ComSaldo;
        std::vector<const char*> Listed;
        std::vector<const char*> Left;
    };
    const TCase cases[] = {
        {"0",
         "N",
         {"Bloqueio da licitação", "Liberação parcial", "Bloqueio da obra", "Liberação total"},
         {}},
        {"2",
         "N",
         {"Liberação parcial", "Liberação total"},
         {"Bloqueio da licitação", "Bloqueio da obra"}},
        {"2", "S", {"Liberação parcial"}, {"Liberação total", "Bloqueio da licitação"}},
        {"1", "N", {"Bloqueio da licitação", "Bloqueio da obra"}, {"Liberação parcial"}},
        {"0",
         "S",
         {"Bloqueio da licitação", "Liberação parcial"},
         {"Bloqueio da obra", "Liberação total"}},
    };
    for (const TCase& c : cases) {
        const std::string text = Printed(Body(98, {{"tipoBloqueio", c.Tipo},
                                                   {"bloqueioComSaldo", c.ComSaldo},
                                                   {"desp1", 5001},
                                                   {"desp2", 5001}}));
        EXPECT_NE(text.find("Dotação 5001"), std::string::npos) << text;
        for (const char* line : c.Listed)
            EXPECT_NE(text.find(line), std::string::npos) << c.Tipo << c.ComSaldo << line << "\n"
                                                          << text;
        for (const char* line : c.Left)
            EXPECT_EQ(text.find(line), std::string::npos) << c.Tipo << c.ComSaldo << line << "\n"
                                                          << text;
    }
    // A release carries the balance of the block it releases.
    const std::string releases =
        Printed(Body(98, {{"tipoBloqueio", "2"}, {"desp1", 5001}, {"desp2", 5001}}));
    const size_t at = releases.find("Liberação parcial");
    ASSERT_NE(at, std::string::npos);
    const std::string line = releases.substr(at, releases.find('\n', at) - at);
    EXPECT_NE(line.find("600,00"), std::string::npos) << line;
}

// The blocked appropriations statement: with a block range its appropriations are chosen by a
// subquery, so 1,600 of them print (a list pasted into the statement is refused past 1,500).
TEST_F(BloqueioTest, BlockedAppropriationsOverManyAppropriations) {
    const std::string text = Printed(Body(181, {{"codBloqueio1", 1001},
                                                {"codBloqueio2", 0},
                                                {"desp1", 60001},
                                                {"desp2", 61600},
                                                {"orgao1", "03"},
                                                {"orgao2", "03"}}));
    EXPECT_NE(text.find("60001 03.001.04.122"), std::string::npos);
    EXPECT_NE(text.find("61600 03.001.04.122"), std::string::npos);
    EXPECT_NE(text.find("16.000,00"), std::string::npos);  // 1,600 blocks of 10,00
    // A last block 0 reads as 999999: the range the stand-in got.
    EXPECT_NE(LastCall("REL_DOTACOES_BLOQUEADAS").find(", 1001, 999999, 0, 999999999"),
              std::string::npos)
        << LastCall("REL_DOTACOES_BLOQUEADAS");
    // A range that matches no block leaves the statement empty.
    const std::string none = Printed(Body(
        181,
        {{"codBloqueio1", 900000}, {"codBloqueio2", 900001}, {"desp1", 60001}, {"desp2", 61600}}));
    EXPECT_EQ(none.find("03.001.04.122"), std::string::npos) << none;
}

// ---------------------------------------------------------------------------------------------
// Previous-years expense and expense structure.

class DespesasEstruturaTest : public BudgetReportsTest {
protected:
    static void SetUpTestSuite() {
        BudgetReportsTest::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        Appropriation(701, 7001, 301, "4000", 2023);
        Appropriation(702, 7001, 301, "5000", 2024);
        Appropriation(703, 7002, 303, "9000", 2024);
        Commitment(801, 1, 7001, 702, "2024-02-01", "250");
    }
};

TEST_F(DespesasEstruturaTest, PreviousYearsExpensePerCategory) {
    const std::string text = Printed(Body(82, {{"desp1", 7001}, {"desp2", 7001}}));
    EXPECT_NE(text.find("3.3.90.30.00.00 - Material de consumo"), std::string::npos) << text;
    EXPECT_EQ(text.find("Equipamentos"), std::string::npos) << text;
    EXPECT_NE(text.find("4.000,00"), std::string::npos) << text;  // 2023 fixed
    EXPECT_NE(text.find("5.000,00"), std::string::npos) << text;  // 2024 fixed
    EXPECT_NE(text.find("250,00"), std::string::npos) << text;
    EXPECT_EQ(LastCall("SEL_DESPESAS_ANTERIORES"),
              "1, 2024, 2023, 1, 12, N, 3, 3, 90, 30, 00, 00, ,1,");
}

TEST_F(DespesasEstruturaTest, ExpenseStructureByNature) {
    const std::string text = Printed(Body(96));
    EXPECT_NE(text.find("3.3.90.30"), std::string::npos) << text;
    EXPECT_NE(text.find("4.4.90.52"), std::string::npos) << text;
    EXPECT_NE(text.find("14.000,00"), std::string::npos) << text;  // 2024's fixed in all
    EXPECT_EQ(LastCall("ESTRUTURA_DESPESA"), "1, 2024, 0, 1, 12, 3, 9, 1, 9, 10, 99, 01, 99, ,1,");
}

// ---------------------------------------------------------------------------------------------
// Appropriation management reports: the decree margin (332, 382 to 384), the execution statement
// (395) and the expense file (416).

class GerenciaisDotacaoTest : public BudgetReportsTest {
protected:
    static void SetUpTestSuite() {
        BudgetReportsTest::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        const auto sql = [&](const std::string& AText,
                             const std::vector<TFieldValue>& AParams = {}) {
            db->ExecuteSql(AText, AParams);
        };
        Appropriation(401, 4001, 301, "10000");
        Appropriation(402, 4002, 302, "20000");
        Appropriation(403, 4003, 303, "30000");
        // 4001 counts in the margin; 4002 and 4003 are excluded from it. The stored exclusion
        // kinds: 0 on 4001, 1 on 4002, 3 on 4003.
        sql("UPDATE TBO_DESPESA SET DESP_PERC_SUP = 'S', TIPO_MARGEMEXCLUSAO = 0,"
            " DESP_GRP_SEGURIDADE = 2, AC_CODIGO = 1 WHERE DES_CODREDUZIDO = 4001");
        sql("UPDATE TBO_DESPESA SET DESP_PERC_SUP = 'N', TIPO_MARGEMEXCLUSAO = 1, AC_CODIGO = 1"
            " WHERE DES_CODREDUZIDO = 4002");
        sql("UPDATE TBO_DESPESA SET DESP_PERC_SUP = 'N', TIPO_MARGEMEXCLUSAO = 3, AC_CODIGO = 2"
            " WHERE DES_CODREDUZIDO = 4003");
        // Action 1 has its program and project/activity; action 2 has no PPA row.
        sql("INSERT INTO PPA_ACOES (ID, EXE_ANO, ENT_CODIGO, AC_CODIGO, PRJ_CODIGO, ORG_CODIGO)"
            " VALUES (1, 2024, 1, 1, 1, 2)");
        for (const char* state : {"", "MS", "MT"})
            sql("INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO, VERSAO_ESTADO, DESCRICAO)"
                " VALUES (0, 2024, ?, 'Sem desdobramento')",
                {std::string(state)});
        const auto decree = [&](int AId, int AOficial, int ATipo, const char* AData) {
            sql("INSERT INTO CON_DECRETOS (ID, DEC_NDECRETO, EXE_ANO, ENT_CODIGO, NDECRETO2,"
                " DEC_NLEI, DEC_TIPO, DEC_DATA) VALUES (?, ?, 2024, 1, ?, 10, ?, ?)",
                {AId, AId, AOficial, ATipo, std::string(AData)});
        };
        const auto line = [&](const char* ATable, int AId, int ADecreto, int ATipo, int ACodigo,
                              const char* AValor, TFieldValue AConsome) {
            sql(std::string("INSERT INTO ") + ATable +
                    " (ID, ID_DECRETO, SUP_NLANC, SUP_CODRED, SUP_VALOR, DEC_NDECRETO, EXE_ANO,"
                    " ENT_CODIGO, TIPO_DECRETO" +
                    (std::string(ATable) == "CON_DECRETO_SUP" ? ", CONSOME_MARGEM" : "") +
                    ") VALUES (?, ?, ?, ?, ?, ?, 2024, 1, ?" +
                    (std::string(ATable) == "CON_DECRETO_SUP" ? ", ?" : "") + ")",
                std::string(ATable) == "CON_DECRETO_SUP"
                    ? std::vector<TFieldValue>{AId, ADecreto, AId, ACodigo, std::string(AValor),
                                               ADecreto, ATipo, AConsome}
                    : std::vector<TFieldValue>{AId, ADecreto, AId, ACodigo, std::string(AValor),
                                               ADecreto, ATipo});
        };
        // Decree 9101 (excess revenue, March): 4001 consumes the margin, 4002 does not, 4003
        // consumes it although excluded; 300,00 reduced from 4001.
        decree(1, 9101, 8, "2024-03-10");
        line("CON_DECRETO_SUP", 11, 1, 8, 4001, "1000", 1);
        line("CON_DECRETO_SUP", 12, 1, 8, 4002, "2000", 0);
        line("CON_DECRETO_SUP", 13, 1, 8, 4003, "400", 1);
        line("CON_DECRETO_RED", 14, 1, 8, 4001, "300", TFieldValue());
        // Decree 9102 (annulment, June): 4001 without consuming the margin.
        decree(2, 9102, 1, "2024-06-05");
        line("CON_DECRETO_SUP", 21, 2, 1, 4001, "500", 0);
        // The closing's monthly balances of one nature: the yearly budget (99), two months
        // inside the statement and a third after it.
        const auto balance = [&](int AMes, const char* AOrcado, const char* AEmp, const char* ALiq,
                                 const char* APago) {
            sql("INSERT INTO CON_NCDESPESAS (ANO, MES, ENT_CODIGO, ORGAO, UNIDADE, FUNCAO,"
                " SUBFUNCAO, PROGRAMA, PROJAT, CONTANATUREZA, DESCRICAO, FONTERECURSOS,"
                " FONTE_DESCRICAO, ORCADO, CRED_SUP, EMPENHADO, LIQUIDADO, PAGO) VALUES (2024, ?,"
                " 1, '02', '001', '04', '122', '0001', '2001', '33903000', 'Material de consumo',"
                " '1500', 'Recursos livres', ?, ?, ?, ?, ?)",
                {AMes, std::string(AOrcado), std::string(AMes == 99 ? "250" : "0"),
                 std::string(AEmp), std::string(ALiq), std::string(APago)});
        };
        balance(99, "10000", "0", "0", "0");
        balance(1, "0", "1000", "800", "500");
        balance(2, "0", "300", "200", "100");
        balance(3, "0", "7000", "7000", "7000");
    }
};

// 382 and 383 split the supplementation lines by CONSOME_MARGEM and DESP_PERC_SUP, each with
// its captions; the decree date bounds both.
TEST_F(GerenciaisDotacaoTest, MarginLinesSplitByConsumptionAndExclusion) {
    const std::string nao = Printed(Body(382));
    EXPECT_NE(nao.find("4002"), std::string::npos) << nao;
    EXPECT_NE(nao.find("Pessoal e Enc. Sociais"), std::string::npos) << nao;
    EXPECT_NE(nao.find("Suplementação por Excesso de Arrecadação"), std::string::npos) << nao;
    EXPECT_NE(nao.find("Suplementação por Anulação"), std::string::npos) << nao;
    EXPECT_EQ(nao.find("4003"), std::string::npos) << nao;
    EXPECT_NE(nao.find("2.500,00"), std::string::npos) << nao;

    const std::string marco = Printed(Body(382, {{"dataFinal", "31/03/2024"}}));
    EXPECT_EQ(marco.find("9102"), std::string::npos) << marco;
    EXPECT_EQ(marco.find("2.500,00"), std::string::npos) << marco;

    const std::string inconsistente = Printed(Body(383));
    EXPECT_NE(inconsistente.find("4003"), std::string::npos) << inconsistente;
    EXPECT_NE(inconsistente.find("Precatórios"), std::string::npos) << inconsistente;
    EXPECT_EQ(inconsistente.find("4001"), std::string::npos) << inconsistente;
    EXPECT_EQ(inconsistente.find("4002 "), std::string::npos) << inconsistente;
    EXPECT_NE(inconsistente.find("400,00"), std::string::npos) << inconsistente;
}

// 332: per decree of the months, what it supplements and reduces and what consumes the
// margin; the procedure receives the exercise, the entity list, the months and the options.
TEST_F(GerenciaisDotacaoTest, MarginByDecreeOfTheMonths) {
    const std::string text = Printed(Body(332, {{"mes1", 1}, {"mes2", 3}}));
    EXPECT_EQ(LastCall("SP_REL_DECRETOS_MARGEM"), "2024, ,1,, 1, 3, T, 0");
    EXPECT_NE(text.find("9101"), std::string::npos) << text;
    EXPECT_EQ(text.find("9102"), std::string::npos) << text;
    // Supplemented 3.400,00, reduced 300,00, 1.000,00 in the margin and 2.400,00 outside.
    for (const char* value : {"3.400,00", "300,00", "1.000,00", "2.400,00"})
        EXPECT_NE(text.find(value), std::string::npos) << value << "\n" << text;

    const std::string consome =
        Printed(Body(332, {{"consomeMargem", "S"}, {"separarfonterecursos", "S"}}));
    EXPECT_EQ(LastCall("SP_REL_DECRETOS_MARGEM"), "2024, ,1,, 1, 12, S, S");
    EXPECT_NE(consome.find("1.400,00"), std::string::npos) << consome;
    EXPECT_EQ(consome.find("9102"), std::string::npos) << consome;
    EXPECT_NE(consome.find("Linhas: S"), std::string::npos) << consome;
}

// 384: the lines that consume the margin, with the decree's reduction of the appropriation and
// the excluded appropriation's value.
TEST_F(GerenciaisDotacaoTest, DecreesConsumingTheMargin) {
    const std::string text = Printed(Body(384));
    EXPECT_EQ(LastCall("SP_REL_DECRETOS_MARGEM_EXCLUSAO"), "2024, 2024-12-31, ,1,");
    EXPECT_NE(text.find("4001 - 02.001.04.122.0001.2001.3.3.90.30"), std::string::npos) << text;
    EXPECT_NE(text.find("4003 - "), std::string::npos) << text;
    EXPECT_EQ(text.find("4002 - "), std::string::npos) << text;
    for (const char* value : {"1.400,00", "300,00", "400,00"})
        EXPECT_NE(text.find(value), std::string::npos) << value << "\n" << text;
}

// 395 over months 2 to 2: the cumulative figures up to month 2, the period ones of month 2, the
// yearly budget (month 99) counted; with `quebra` 1 the project/activity.
TEST_F(GerenciaisDotacaoTest, ExecutionStatementOverThePeriod) {
    const std::string text = Printed(Body(395, {{"mes1", 2}, {"mes2", 2}}));
    EXPECT_NE(text.find("Fonte 1500 - Recursos livres"), std::string::npos) << text;
    EXPECT_NE(text.find("33903000"), std::string::npos) << text;
    // Budget 10.000,00, updated 10.250,00; committed 1.300,00 (300,00 in the period),
    // liquidated 1.000,00 (200,00), paid 600,00 (100,00); month 3 left out.
    for (const char* value :
         {"10.000,00", "10.250,00", "1.300,00", "300,00", "1.000,00", "200,00", "600,00", "100,00"})
        EXPECT_NE(text.find(value), std::string::npos) << value << "\n" << text;
    EXPECT_EQ(text.find("8.300,00"), std::string::npos) << text;
    EXPECT_EQ(text.find("2001"), std::string::npos) << text;

    const std::string projat = Printed(Body(395, {{"mes1", 1}, {"mes2", 2}, {"quebra", 1}}));
    EXPECT_NE(projat.find("Quebra: PROJAT"), std::string::npos) << projat;
    EXPECT_NE(projat.find("2001"), std::string::npos) << projat;
    EXPECT_NE(projat.find("339030"), std::string::npos) << projat;
    EXPECT_EQ(projat.find("33903000"), std::string::npos) << projat;
    EXPECT_NE(projat.find("1.300,00"), std::string::npos) << projat;

    const std::string fora = Printed(Body(395, {{"projat1", "3000"}, {"projat2", "3999"}}));
    EXPECT_EQ(fora.find("33903000"), std::string::npos) << fora;
}

// 416: the appropriations with an action, with the file's own exclusion captions (0 to 3) for
// the codes the decree lines caption 1 to 4; 4003 has no action row and is left out.
TEST_F(GerenciaisDotacaoTest, ExpenseFileWithItsCaptions) {
    const std::string text = Printed(Body(416));
    EXPECT_NE(text.find("4001"), std::string::npos) << text;
    EXPECT_NE(text.find("4002"), std::string::npos) << text;
    EXPECT_EQ(text.find("4003"), std::string::npos) << text;
    EXPECT_NE(text.find("Manutenção da Secretaria"), std::string::npos) << text;
    EXPECT_NE(text.find("Seguridade Fiscal"), std::string::npos) << text;
    EXPECT_NE(text.find("Pessoal e Enc. Sociais"), std::string::npos) << text;  // 4001: 0
    EXPECT_NE(text.find("Dívidas"), std::string::npos) << text;                 // 4002: 1
    EXPECT_NE(text.find("30.000,00"), std::string::npos) << text;  // 10.000,00 + 20.000,00
}

// The captions of stored codes, as the statements read them.
TEST_F(GerenciaisDotacaoTest, CaptionsOfStoredCodes) {
    struct TCase {
        const char* Group;
        int Code;
        const char* Caption;  // null: the group has no caption for the code
    };
    const TCase cases[] = {
        {"DEC_TIPO", 1, "Suplementação por Anulação"},
        {"DEC_TIPO", 2, "Crédito Especial por Operações de Crédito"},
        {"DEC_TIPO", 3, "Crédito Extraordinário"},
        {"DEC_TIPO", 4, "Suplementação por Remanejamento"},
        {"DEC_TIPO", 5, "Crédito Especial por Anulação"},
        {"DEC_TIPO", 6, "Crédito Especial por excesso de Arrecadação"},
        {"DEC_TIPO", 7, "Crédito Especial por Superávit Financeiro"},
        {"DEC_TIPO", 8, "Suplementação por Excesso de Arrecadação"},
        {"DEC_TIPO", 9, "Suplementação por Superávit Financeiro"},
        {"DEC_TIPO", 10, "Crédito Extraordinário por Superávit Financeiro"},
        {"DEC_TIPO", 11, "Crédito Extraordinário por Anulação"},
        {"DEC_TIPO", 12, nullptr},
        {"MARGEM_EXCLUSAO_DECRETO", 0, nullptr},
        {"MARGEM_EXCLUSAO_DECRETO", 1, "Pessoal e Enc. Sociais"},
        {"MARGEM_EXCLUSAO_DECRETO", 4, "Outras Exclusões"},
        {"MARGEM_EXCLUSAO_FICHA", 0, "Pessoal e Enc. Sociais"},
        {"MARGEM_EXCLUSAO_FICHA", 3, "Outras Exclusões"},
        {"MARGEM_EXCLUSAO_FICHA", 4, nullptr},
        {"SEGURIDADE", 1, "Seguridade Social"},
        {"SEGURIDADE", 2, "Seguridade Fiscal"},
        {"SEGURIDADE", 3, "Investimentos"},
        {"TIPO_ENSINO", 1, "Creche"},
        {"TIPO_ENSINO", 2, "Pré-Escola"},
        {"TIPO_ENSINO", 3, nullptr},
        {"RETENCAO", 0, "Obrigações Patronais"},
        {"RETENCAO", 1, "Retenção"},
        {"RETENCAO", 2, "Repasse"},
    };
    for (const TCase& c : cases) {
        auto rows = Session->Database()->GetDataSet(
            "SELECT LEGENDA FROM TORVANE_LEGENDAS WHERE GRUPO = :G AND CODIGO = :C", false);
        rows->addParameter("G", std::string(c.Group)).addParameter("C", c.Code).open();
        TClientDataSet& data = rows->DataSet();
        if (!c.Caption)
            EXPECT_TRUE(data.IsEmpty()) << c.Group << " " << c.Code;
        else
            EXPECT_EQ(data.IsEmpty() ? "" : data.ValueByName("LEGENDA").AsString(), c.Caption)
                << c.Group << " " << c.Code;
    }
}

// Each tag prints PDF and XLSX; refusals carry the guide's texts.
TEST_F(GerenciaisDotacaoTest, EveryTagPrintsAndRefusals) {
    for (int tag : {332, 382, 383, 384, 395, 416})
        for (const char* format : {"etPDF", "etXLS"}) {
            const TPrinted printed = PrintAs(Body(tag, {{"exportType", format}}));
            EXPECT_EQ(printed.Protocol.value("status", -1), 2) << tag << " " << format << "\n"
                                                               << printed.Protocol.dump();
            EXPECT_NE(printed.Protocol.value("responseContent", "")
                          .find(std::string(format) == "etPDF" ? ".pdf" : ".xlsx"),
                      std::string::npos)
                << tag << " " << format;
        }
    struct TCase {
        int Tag;
        TJson Options;
        const char* Message;
    };
    const TCase cases[] = {
        {395, {{"orgao1", "abc"}}, "Valor inválido para orgao1: 'abc'"},
        {416, {{"projat2", " "}}, "Valor inválido para projat2: ' '"},
        {332,
         {{"separarfonterecursos", "S"}, {"fonte1", "x1"}},
         "Valor inválido para fonte1: 'x1'"},
        {382, {{"dataFinal", "32/13/2024"}}, "Data inválida '32/13/2024'"},
        {384,
         {{"consolidado", 1}, {"strentidadesselecionadas", "1,x"}},
         "Lista de entidades inválida: 1,x"},
    };
    for (const TCase& c : cases) {
        const std::string protocol = Refused(Body(c.Tag, c.Options));
        EXPECT_NE(protocol.find(c.Message), std::string::npos) << c.Tag << " " << protocol;
    }
}

// ---------------------------------------------------------------------------------------------
// Withholdings (108) and DIRF (129) statements.

class ExtratoRetencoesTest : public BudgetReportsTest {
protected:
    static void SetUpTestSuite() {
        BudgetReportsTest::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        const auto sql = [&](const std::string& AText,
                             const std::vector<TFieldValue>& AParams = {}) {
            db->ExecuteSql(AText, AParams);
        };
        sql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CPF) VALUES (11,"
            " 'Maria Silva', 'F', '111.222.333-44')");
        sql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ) VALUES (12,"
            " 'Construtora Alfa', 'J', '12.345.678/0001-90')");
        for (const auto& [code, name] : std::vector<std::pair<int, const char*>>{
                 {501, "IRRF retido"}, {502, "INSS retido"}, {503, "ISS retido"}})
            sql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, TCE_RETENCAO)"
                " VALUES (?, ?, 1)",
                {code, std::string(name)});
        Appropriation(501, 5001, 301, "50000");
        const auto commitment = [&](int AId, int ACredor) {
            sql("INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
                " DES_CODREDUZIDO, ID_DESPESA, EMP_DATA, EMP_VALOR) VALUES (?, ?, 1, 2024, ?,"
                " 5001, 501, '2024-01-02', 20000)",
                {AId, AId, ACredor});
        };
        commitment(601, 11);
        commitment(602, 12);
        const auto payment = [&](int AId, int AEmpenho, const char* AData, const char* AValor) {
            sql("INSERT INTO CON_PAGAMENTO (ID, ID_EMPENHO, PAG_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO,"
                " ENT_CODIGO, EXE_ANO, PAG_DATA, PAG_VALOR) VALUES (?, ?, ?, ?, 1, 1, 2024, ?, ?)",
                {AId, AEmpenho, AId, AEmpenho, std::string(AData), std::string(AValor)});
        };
        const auto withholding = [&](int AId, int APagamento, int AEmpenho, int ASeq, int ATipo,
                                     const char* AValor) {
            sql("INSERT INTO CON_PAGAMENTO_FONTE (ID, ID_PAGAMENTO, PAG_NUMERO, EMP_N_EMPENHO,"
                " EXE_ANO, ENT_CODIGO, LIQ_NUMERO, SEQ, TIPO, TCE_CODIGO, VALOR) VALUES (?, ?, ?,"
                " ?, 2024, 1, 1, ?, 'E', ?, ?)",
                {AId, APagamento, APagamento, AEmpenho, ASeq, ATipo, std::string(AValor)});
        };
        payment(701, 601, "2024-03-05", "1000");
        withholding(801, 701, 601, 1, 501, "150");
        withholding(802, 701, 601, 2, 502, "110");
        payment(702, 602, "2024-04-10", "5000");
        withholding(803, 702, 602, 1, 503, "250");
        payment(703, 601, "2024-08-01", "200");  // no withholding: not in the total paid
        payment(704, 601, "2024-05-08", "400");
        withholding(804, 704, 601, 1, 502, "44");
        // The DIRF lines follow: Maria paid 1.000,00 in March (IRRF 150,00, INSS 110,00),
        // 400,00 in May (INSS 44,00) and 200,00 in August (nothing withheld); the builder
        // 5.000,00 in April (ISS 250,00).
    }
};

// 108 lists the withholdings by account type with their creditor; the total paid counts the
// payments that bear a withholding, each once, exactly (1.000,00 + 400,00 + 5.000,00), and 0
// when there is none.
TEST_F(ExtratoRetencoesTest, WithholdingsAndTheTotalPaid) {
    const std::string text = Printed(Body(108));
    EXPECT_EQ(LastCall("CON_EXTRATO_RETENCAO"),
              "2024, 1, 1, 0, 999999999, 0, 999999999, 0, 9999999, 2024-01-01, 2024-12-31, ,1,");
    for (const char* what : {"501 - IRRF retido", "502 - INSS retido", "503 - ISS retido",
                             "Maria Silva", "Construtora Alfa", "111.222.333-44", "150,00",
                             "110,00", "250,00", "44,00", "554,00", "Total pago: 6.400,00"})
        EXPECT_NE(text.find(what), std::string::npos) << what << "\n" << text;

    const std::string fisica = Printed(Body(108, {{"tipoPessoa", "F"}}));
    EXPECT_EQ(fisica.find("Construtora Alfa"), std::string::npos) << fisica;
    EXPECT_NE(fisica.find("Total pago: 1.400,00"), std::string::npos) << fisica;
    EXPECT_NE(LastCall("CON_EMPENHOS_EXTRATO_RETENCAO").find(", 'Física', ,1,"), std::string::npos)
        << LastCall("CON_EMPENHOS_EXTRATO_RETENCAO");

    const std::string nenhum = Printed(Body(108, {{"cred1", 90}, {"cred2", 99}}));
    EXPECT_NE(nenhum.find("Total pago: 0,00"), std::string::npos) << nenhum;

    Printed(Body(108, {{"consolidado", 1}, {"strentidadesselecionadas", "1,2"}}));
    EXPECT_EQ(LastCall("CON_EXTRATO_RETENCAO").substr(0, 12), "2024, 0, 99,");
    EXPECT_NE(LastCall("CON_EXTRATO_RETENCAO").find(", ,1,2,"), std::string::npos);
}

// The two account-type ranges: a range whose bounds add up to 999999999 is unset; with one
// unset each set range narrows the rows, with both set a row falls in either.
TEST_F(ExtratoRetencoesTest, AccountTypeRanges) {
    struct TCase {
        int Rec1, Rec2, Nlanc1, Nlanc2;
        std::vector<const char*> In, Out;
    };
    const std::vector<TCase> cases = {
        {0, 999999999, 0, 9999999, {"150,00", "110,00", "250,00"}, {}},
        {0, 999999999, 0, 999999999, {"150,00", "110,00", "250,00"}, {}},
        {501, 501, 0, 999999999, {"150,00"}, {"110,00", "250,00"}},
        {0, 999999999, 502, 503, {"110,00", "250,00"}, {"150,00"}},
        {501, 501, 503, 503, {"150,00", "250,00"}, {"110,00"}},
        {501, 501, 0, 9999999, {"150,00", "110,00", "250,00"}, {}},
        {502, 999999497, 0, 999999999, {"150,00", "110,00", "250,00"}, {}},  // adds up: unset
    };
    for (const TCase& c : cases) {
        const std::string text = Printed(Body(108, {{"rec1", c.Rec1},
                                                    {"rec2", c.Rec2},
                                                    {"recnlanc1", c.Nlanc1},
                                                    {"recnlanc2", c.Nlanc2}}));
        for (const char* value : c.In)
            EXPECT_NE(text.find(value), std::string::npos)
                << c.Rec1 << "-" << c.Rec2 << " " << c.Nlanc1 << "-" << c.Nlanc2 << " " << value
                << "\n"
                << text;
        for (const char* value : c.Out)
            EXPECT_EQ(text.find(value), std::string::npos)
                << c.Rec1 << "-" << c.Rec2 << " " << c.Nlanc1 << "-" << c.Nlanc2 << " " << value;
    }
}

// 129 by TipoImpostoDirf: a creditor is listed when the tax holds over all its rows, and its
// months obey the same condition month by month; 0 and 5 add no condition.
TEST_F(ExtratoRetencoesTest, DirfByTaxCondition) {
    struct TCase {
        int Tipo;
        bool Maria, Marco, Maio, Construtora;
    };
    const TCase cases[] = {
        {0, true, true, true, true},    {1, true, true, true, false}, {2, true, true, false, false},
        {3, false, false, false, true}, {4, true, true, true, true},  {5, true, true, true, true},
    };
    for (const TCase& c : cases) {
        const std::string text = Printed(Body(129, {{"tipoImpostoDirf", c.Tipo}}));
        EXPECT_EQ(text.find("Maria Silva") != std::string::npos, c.Maria) << c.Tipo << text;
        EXPECT_EQ(text.find("1.000,00") != std::string::npos, c.Marco) << c.Tipo << text;
        EXPECT_EQ(text.find("400,00") != std::string::npos, c.Maio) << c.Tipo << text;
        EXPECT_EQ(text.find("Construtora Alfa") != std::string::npos, c.Construtora)
            << c.Tipo << text;
    }
    EXPECT_EQ(LastCall("CON_EXTRATO_DIRF"), "2024, 1, 1, 12, 12, ,1,");
}

TEST_F(ExtratoRetencoesTest, EveryTagPrintsAndRefusals) {
    for (int tag : {108, 129})
        for (const char* format : {"etPDF", "etXLS"}) {
            const TPrinted printed = PrintAs(Body(tag, {{"exportType", format}}));
            EXPECT_EQ(printed.Protocol.value("status", -1), 2) << tag << " " << format << "\n"
                                                               << printed.Protocol.dump();
        }
    struct TCase {
        int Tag;
        TJson Options;
        const char* Message;
    };
    const TCase cases[] = {
        {108, {{"desdobramento1", ""}}, "Valor inválido para desdobramento1: ''"},
        {108, {{"desdobramento2", "abc"}}, "Valor inválido para desdobramento2: 'abc'"},
        {108, {{"unidade1", "x"}}, "Valor inválido para unidade1: 'x'"},
        {108, {{"dataInicial", "2024-01-01"}}, "Data inválida '2024-01-01'"},
        {129,
         {{"consolidado", 1}, {"strentidadesselecionadas", "1;2"}},
         "Lista de entidades inválida: 1;2"},
    };
    for (const TCase& c : cases) {
        const std::string protocol = Refused(Body(c.Tag, c.Options));
        EXPECT_NE(protocol.find(c.Message), std::string::npos) << c.Tag << " " << protocol;
    }
}

// ---------------------------------------------------------------------------------------------
// Revenue reports: the collected-revenue bulletin (41, 142), the taxes written off (330), the
// pension annex XXXI (354) and the revenue excess by source (390).

class ReceitasTest : public BudgetReportsTest {
protected:
    static void SetUpTestSuite() {
        BudgetReportsTest::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        const auto sql = [&](const std::string& AText,
                             const std::vector<TFieldValue>& AParams = {}) {
            db->ExecuteSql(AText, AParams);
        };
        const auto revenue = [&](int ACodigo, const char* ARubrica, const char* ADescricao) {
            sql("INSERT INTO TBO_RECEITA (REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_CATECONOMICA,"
                " REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA, REO_SUBALINEA,"
                " REO_SUBALINEA1, REO_DESCRICAO) VALUES (?, 1, 2024, '1', '1', '1', ?, '50',"
                " '00', '01', ?)",
                {ACodigo, std::string(ARubrica), std::string(ADescricao)});
        };
        revenue(9001, "2", "Imposto Predial e Territorial Urbano");
        revenue(9002, "4", "Imposto Sobre Serviços");
        const auto entry = [&](int AId, int ANlanc, int ARec, const char* AData, const char* AValor,
                               int ALote) {
            sql("INSERT INTO CON_LANC_RECEITA (ID, EXE_ANO, ENT_CODIGO, REO_CODIGO, REC_DATA,"
                " REC_VALOR, REC_NLANC, CDLOTE) VALUES (?, 2024, 1, ?, ?, ?, ?, ?)",
                {AId, ARec, std::string(AData), std::string(AValor), ANlanc, ALote});
        };
        entry(1, 1, 9001, "2024-02-10", "300", 77);
        entry(2, 2, 9001, "2024-02-10", "200", 77);
        entry(3, 3, 9002, "2024-03-01", "1000", 88);
        sql("INSERT INTO CON_LANC_RECEITA_ANULACAO (ID, RANU_CODIGO, ENT_CODIGO, EXE_ANO,"
            " RANU_DATA, REC_NLANC, RANU_VALOR, ID_LANCRECEITA) VALUES (1, 1, 1, 2024,"
            " '2024-03-01', 3, 100, 3)");
        sql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO) VALUES (10, 1,"
            " 'Conta Arrecadação', '11111190000')");
        // Batch 77 of the tax system: an IPTU item and one whose tax code is unknown; batch 88
        // of the payroll system.
        const auto item = [&](int AId, int ALote, int AItem, int ASistema, int AImposto, int AAno,
                              const char* AValor, int ANlanc) {
            sql("INSERT INTO IPC_ITEM (ID, CDLOTE, IDSISTEMA, ANO, TPLOTE, CDITEM, CIPIMPOSTO,"
                " ANOIMPOSTO, VALORPARCELA, CDCONTACORRENTE) VALUES (?, ?, ?, 2024, 3, ?, ?, ?,"
                " ?, 10)",
                {AId, ALote, ASistema, AItem, AImposto, AAno, std::string(AValor)});
            sql("INSERT INTO IPC_LOTE_ITEM_RECEITA (ID, CDLOTE, CDITEM, REC_NLANC, EXE_ANO,"
                " ENT_CODIGO, ID_ITEM) VALUES (?, ?, ?, ?, 2024, 1, ?)",
                {AId, ALote, AItem, ANlanc, AId});
        };
        item(1, 77, 1, 4, 1, 2023, "300", 1);
        item(2, 77, 2, 4, 12, 2024, "200", 2);
        item(3, 88, 1, 3, 3, 2024, "1000", 3);
    }

    // The text of a print without its footer (which carries the time it printed).
    static std::string Body_(const std::string& AText) {
        std::string out;
        size_t begin = 0;
        while (begin < AText.size()) {
            size_t end = AText.find('\n', begin);
            if (end == std::string::npos)
                end = AText.size();
            const std::string line = AText.substr(begin, end - begin);
            if (line.find("Página") == std::string::npos)
                out += line + "\n";
            begin = end + 1;
        }
        return out;
    }
};

// 41 and 142 print the same bulletin: per day each entry, the annulment of entry 3 on its own
// day added into the entry's row (the inner groups differ only in VALOR).
TEST_F(ReceitasTest, CollectedRevenueBulletin) {
    const std::string text = Printed(Body(41));
    EXPECT_EQ(LastCall("CON_RECEITA_ARREC"),
              "1, 2024, 2024-01-01, 2024-12-31, 0, 9999999, 0, ,1,, 0, ");
    for (const char* what :
         {"Data 10/02/2024", "Data 01/03/2024", "Imposto Predial e Territorial Urbano",
          "1.1.1.2.50.00", "Imposto Sobre Serviços", "900,00", "1.500,00", "1.400,00"})
        EXPECT_NE(text.find(what), std::string::npos) << what << "\n" << text;
    EXPECT_EQ(Count(text, "Imposto Sobre Serviços"), 1) << text;
    EXPECT_EQ(Body_(Printed(Body(142))), Body_(text));

    const std::string marco = Printed(Body(142, {{"dataInicial", "01/03/2024"}}));
    EXPECT_EQ(marco.find("Imposto Predial"), std::string::npos) << marco;
}

// 330 lists the tax system's batches only, an unknown tax code as its own group with a blank
// tax; the bank-account bounds are whole numbers.
TEST_F(ReceitasTest, TaxesWrittenOff) {
    const std::string text = Printed(Body(330));
    for (const char* what : {"Lote 77", "IPTU", "2023", "300,00", "200,00", "500,00",
                             "Conta Arrecadação", "1.1.1.2.50.00.01"})
        EXPECT_NE(text.find(what), std::string::npos) << what << "\n" << text;
    EXPECT_EQ(text.find("Lote 88"), std::string::npos) << text;
    EXPECT_EQ(text.find("1.000,00"), std::string::npos) << text;
    EXPECT_EQ(text.find("ISS"), std::string::npos) << text;

    const std::string fora = Printed(Body(330, {{"coc1", "11"}, {"coc2", "20"}}));
    EXPECT_EQ(fora.find("Lote 77"), std::string::npos) << fora;
    for (const auto& [field, value] : std::vector<std::pair<const char*, const char*>>{
             {"coc1", "abc"}, {"coc2", ""}, {"coc1", "1.5"}}) {
        const std::string protocol = Refused(Body(330, {{field, value}}));
        EXPECT_NE(protocol.find(std::string("Valor inválido para ") + field + ": '" + value + "'"),
                  std::string::npos)
            << protocol;
    }
}

// 354 always passes 31 as the day, whatever the month, and lists the revenue realised up to
// it; 390 passes the final date (its figures
// per source and its range of sources are ScenarioYearRevenueExcessAndBankAccountsTest's).
TEST_F(ReceitasTest, PensionAnnexAndRevenueExcess) {
    // Up to June: the IPTU entries of February (500,00) and the ISS entry of March less its
    // annulment (900,00), neither in June itself.
    const std::string anexo = Printed(Body(354, {{"mes2", 6}}));
    EXPECT_EQ(LastCall("SP_REL_TCE_ANEXO_XXXI"), "2024, 6, 31, ,1,, S");
    for (const char* what : {"1.1.1.2.50.00.01 - Imposto Predial e Territorial Urbano",
                             "1.1.1.4.50.00.01 - Imposto Sobre Serviços", "500,00", "900,00"})
        EXPECT_NE(anexo.find(what), std::string::npos) << what << "\n" << anexo;
    // Up to February: only the IPTU, all of it in the month.
    const std::string fevereiro = Printed(Body(354, {{"mes2", 2}}));
    EXPECT_EQ(LastCall("SP_REL_TCE_ANEXO_XXXI"), "2024, 2, 31, ,1,, S");
    EXPECT_NE(fevereiro.find("Imposto Predial e Territorial Urbano"), std::string::npos)
        << fevereiro;
    EXPECT_EQ(fevereiro.find("Imposto Sobre Serviços"), std::string::npos) << fevereiro;

    Printed(Body(390, {{"fonte1", "1500"}, {"fonte2", "1599"}}));
    EXPECT_EQ(LastCall("SP_REL_SALDO_EXCESSO_FONTE"), "2024, 2024-12-31, ,1,");
}

TEST_F(ReceitasTest, EveryTagPrintsPdfAndXlsx) {
    for (int tag : {41, 142, 330, 354, 390})
        for (const char* format : {"etPDF", "etXLS"}) {
            const TPrinted printed = PrintAs(Body(tag, {{"exportType", format}}));
            EXPECT_EQ(printed.Protocol.value("status", -1), 2) << tag << " " << format << "\n"
                                                               << printed.Protocol.dump();
        }
}

// ---------------------------------------------------------------------------------------------
// Relation of extra-budget accounts (203).

class RelacaoContaExtraTest : public BudgetReportsTest {
protected:
    static void SetUpTestSuite() {
        BudgetReportsTest::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        const auto sql = [&](const std::string& AText,
                             const std::vector<TFieldValue>& AParams = {}) {
            db->ExecuteSql(AText, AParams);
        };
        // A withholding, a transfer and an employer's obligation type.
        sql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, TCE_RETENCAO,"
            " TCE_DUODECIMO) VALUES (601, 'INSS servidores', 1, 0)");
        sql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, TCE_RETENCAO,"
            " TCE_DUODECIMO) VALUES (602, 'Duodécimo', 0, 1)");
        sql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO) VALUES (603,"
            " 'Patronal')");
        const auto account = [&](int ACodigo, int AEntidade, int ATipo, const char* ANome,
                                 TFieldValue AInativa) {
            sql("INSERT INTO CON_PLN_CONTAS_EXTRA (PNL_CODREDUZIDO, ENT_CODIGO,"
                " PNL_CODIGO_FORMATADO, PNL_DESCRICAO, PNL_TIPO, INATIVAR_CONTA) VALUES (?, ?,"
                " ?, ?, ?, ?)",
                {ACodigo, AEntidade, "2.1.8.8." + std::to_string(ACodigo), std::string(ANome),
                 ATipo, AInativa});
        };
        account(71, 1, 601, "INSS a recolher", TFieldValue());
        account(72, 1, 602, "Repasse à Câmara", 0);
        account(73, 1, 603, "Contribuição patronal", 1);
        account(74, 2, 601, "INSS da Câmara", TFieldValue());
        // The receipts of the month's extra-budget revenue.
        const auto receipt = [&](int AEntidade, int ANlanc, int AConta, const char* AData,
                                 const char* AValor, const char* AHistorico) {
            sql("INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, ENT_CODIGO, EXE_ANO, TCE_CODIGO,"
                " MOV_NLANC, MOV_DATA, PNL_CODIGO, MOV_HISTORICO, MOV_VALOR, MOV_TIPO,"
                " FONTE_IDUSO, FONTE_RECURSOS) VALUES (0, ?, 2024, 601, ?, ?, ?, ?, ?, 'N', 1,"
                " '500')",
                {AEntidade, ANlanc, std::string(AData), AConta, std::string(AHistorico),
                 std::string(AValor)});
        };
        receipt(1, 1, 71, "2024-05-03", "120", "INSS de maio");
        receipt(1, 2, 71, "2024-06-10", "80", "INSS de junho");
        receipt(2, 1, 74, "2024-05-04", "55", "INSS da Câmara de maio");
    }
};

// The month's extra-budget revenue: the template by `consolidado` and `nlanc`, the receipts of
// the period, the entity list normalised before the procedure gets it.
TEST_F(RelacaoContaExtraTest, ExtraBudgetRevenueOfTheMonth) {
    struct TCase {
        int Consolidado;
        int Nlanc;
        const char* Group;  // the group header the layout prints
        bool Historico;
        bool Camara;
    };
    const TCase cases[] = {
        {0, 1, "Conta 71 - INSS a recolher", true, false},
        {0, 0, "Conta 71 - INSS a recolher", false, false},
        {1, 1, "Entidade 2 - Câmara de Teste", true, true},
        {1, 0, "Entidade 2 - Câmara de Teste", false, true},
    };
    for (const TCase& c : cases) {
        const std::string text = Printed(Body(12, {{"consolidado", c.Consolidado},
                                                   {"nLanc", c.Nlanc},
                                                   {"strentidadesselecionadas", "1, 2"}}));
        EXPECT_NE(text.find(c.Group), std::string::npos) << c.Consolidado << c.Nlanc << text;
        EXPECT_EQ(text.find("INSS de maio") != std::string::npos, c.Historico)
            << c.Consolidado << c.Nlanc << text;
        EXPECT_EQ(text.find("55,00") != std::string::npos, c.Camara)
            << c.Consolidado << c.Nlanc << text;
        EXPECT_NE(text.find(c.Camara ? "255,00" : "200,00"), std::string::npos) << text;
    }
    EXPECT_EQ(LastCall("CON_SEL_RECEITA_EXTRA_MES"),
              "1, 2024, 0, 999999999, 2024-01-01, 2024-12-31, 1, ,1,2,");

    const std::string junho =
        Printed(Body(12, {{"dataInicial", "01/06/2024"}, {"separarfonterecursos", "S"}}));
    EXPECT_NE(LastCall("CON_SEL_RECEITA_EXTRA_MES_FONTE"), "");
    EXPECT_NE(junho.find("80,00"), std::string::npos) << junho;
    EXPECT_NE(junho.find("1500"), std::string::npos) << junho;
    EXPECT_EQ(junho.find("120,00"), std::string::npos) << junho;
    for (const char* format : {"etPDF", "etXLS"}) {
        const TPrinted printed = PrintAs(Body(12, {{"exportType", format}}));
        EXPECT_EQ(printed.Protocol.value("status", -1), 2) << format << printed.Protocol.dump();
    }
    const std::string protocol = Refused(Body(12, {{"conta1", "7a"}}));
    EXPECT_NE(protocol.find("Valor inválido para conta1: '7a'"), std::string::npos) << protocol;
}

// The accounts with their type's kind; `anu_tipo` 1 leaves the inactive account out; the
// header entity alone unless consolidated.
TEST_F(RelacaoContaExtraTest, AccountsByEntityAndKind) {
    const std::string text = Printed(Body(203));
    for (const char* what : {"INSS a recolher", "Retenção", "Repasse à Câmara", "Repasse",
                             "Contribuição patronal", "Obrigações Patronais", "2.1.8.8.71"})
        EXPECT_NE(text.find(what), std::string::npos) << what << "\n" << text;
    EXPECT_EQ(text.find("INSS da Câmara"), std::string::npos) << text;

    const std::string ativas = Printed(Body(203, {{"anuTipo", "1"}}));
    EXPECT_EQ(ativas.find("Contribuição patronal"), std::string::npos) << ativas;
    EXPECT_NE(ativas.find("Repasse à Câmara"), std::string::npos) << ativas;

    const std::string todas =
        Printed(Body(203, {{"consolidado", 1}, {"strentidadesselecionadas", "1,2"}}));
    EXPECT_NE(todas.find("INSS da Câmara"), std::string::npos) << todas;
    EXPECT_NE(todas.find("Entidade 2 - Câmara de Teste"), std::string::npos) << todas;

    const std::string faixa = Printed(Body(203, {{"conta1", "72"}, {"conta2", "72"}}));
    EXPECT_EQ(faixa.find("INSS a recolher"), std::string::npos) << faixa;
    EXPECT_NE(faixa.find("Repasse à Câmara"), std::string::npos) << faixa;
}

TEST_F(RelacaoContaExtraTest, EveryFormatAndRefusals) {
    for (const char* format : {"etPDF", "etXLS"}) {
        const TPrinted printed = PrintAs(Body(203, {{"exportType", format}}));
        EXPECT_EQ(printed.Protocol.value("status", -1), 2) << format << printed.Protocol.dump();
    }
    for (const auto& [field, value] :
         std::vector<std::pair<const char*, const char*>>{{"conta1", ""}, {"conta2", "abc"}}) {
        const std::string protocol = Refused(Body(203, {{field, value}}));
        EXPECT_NE(protocol.find(std::string("Valor inválido para ") + field + ": '" + value + "'"),
                  std::string::npos)
            << protocol;
    }
}

}  // namespace budget_reports_tests

namespace budget_reports_tests {

// The extra-budget movement statement (49) and the interferences (141): the accounts and
// their movements computed from the extra-budget receipts and payments, the receipts each payment settled from the
// extra-budget links, the opening balances that make the statement inconsistent.
class ExtratoMovExtraTest : public BudgetReportsTest {
protected:
    // The client sends the source option as "S" or "N".
    static TJson Body(int ATag, const TJson& AOptions = TJson::object()) {
        TJson body = BudgetReportsTest::Body(ATag, {{"separarfonterecursos", "N"}});
        body.update(AOptions);
        return body;
    }
    static void SetUpTestSuite() {
        BudgetReportsTest::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        const auto sql = [&](const std::string& AText,
                             const std::vector<TFieldValue>& AParams = {}) {
            db->ExecuteSql(AText, AParams);
        };
        // The account types: two consignations (class 2) and an interference.
        sql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, PCASP_CODIGO) VALUES"
            " (701, 'INSS retido', '218810701')");
        sql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, PCASP_CODIGO) VALUES"
            " (702, 'ISS retido', '218810702')");
        sql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, INTERFINAN) VALUES"
            " (801, 'Repasse à Câmara', 1)");
        // The movement of March: 701 (source 1.500) opens with 10,00, receives 300,00 (receipt
        // 11, below) and pays 250,00 (payment 21, below); 702 (source 1.501) receives and pays
        // 40,00; the interference receives and passes on 500,00. Credits 340,00, debits 290,00.
        const auto receipt = [&](int ANlanc, int ATipo, const char* AData, const char* AHistorico,
                                 const char* AValor, const char* AFonte) {
            sql("INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ENT_CODIGO, EXE_ANO, TCE_CODIGO,"
                " MOV_NLANC, MOV_DATA, MOV_HISTORICO, MOV_VALOR, MOV_TIPO, FONTE_IDUSO,"
                " FONTE_RECURSOS, DESDOBRAMENTO_FONTE) VALUES (1, 2024, ?, ?, ?, ?, ?, 'N', 1, ?,"
                " 0)",
                {ATipo, ANlanc, std::string(AData), std::string(AHistorico), std::string(AValor),
                 std::string(AFonte)});
        };
        const auto payment = [&](int ANlanc, int ATipo, const char* AData, const char* AHistorico,
                                 const char* AValor, const char* AFonte) {
            sql("INSERT INTO CON_LANC_MOVIMENTO_EXTRA (ENT_CODIGO, EXE_ANO, TCE_CODIGO, MOV_NLANC,"
                " MOV_DATA, MOV_HISTORICO, MOV_VALOR, FONTE_IDUSO, FONTE_RECURSOS,"
                " DESDOBRAMENTO_FONTE) VALUES (1, 2024, ?, ?, ?, ?, ?, 1, ?, 0)",
                {ATipo, ANlanc, std::string(AData), std::string(AHistorico), std::string(AValor),
                 std::string(AFonte)});
        };
        receipt(12, 702, "2024-03-06", "Retenção ISS de março", "40", "501");
        payment(22, 702, "2024-03-25", "Recolhimento do ISS", "40", "501");
        receipt(13, 801, "2024-03-31", "Duodécimo recebido", "500", "500");
        payment(23, 801, "2024-03-31", "Duodécimo repassado", "500", "500");
        // Payment 21 settled receipt 11 (with its payment order) and part of the opening balance.
        sql("INSERT INTO CON_LANC_MOVIMENTO_EXTRA (ID, ENT_CODIGO, EXE_ANO, TCE_CODIGO, MOV_NLANC,"
            " MOV_DATA, MOV_VALOR, MOV_HISTORICO, FONTE_IDUSO, FONTE_RECURSOS,"
            " DESDOBRAMENTO_FONTE) VALUES (9021, 1, 2024, 701, 21, '2024-03-20', 250,"
            " 'Recolhimento do INSS', 1, '500', 0)");
        sql("INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, ENT_CODIGO, EXE_ANO, TCE_CODIGO,"
            " MOV_NLANC, MOV_DATA, PNL_CODIGO, MOV_HISTORICO, MOV_VALOR, MOV_TIPO, OP_NUMERO,"
            " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE) VALUES (9011, 1, 2024, 701, 11,"
            " '2024-03-05', 701, 'Retenção INSS de março', 300, 'N', 77, 1, '500', 0)");
        sql("INSERT INTO CON_LANC_MOV_EXTRA_VINC (ID, MOV_NLANC_EXT, EXE_ANO_EXT, ENT_CODIGO_EXT,"
            " TCE_CODIGO, MOV_VALOR, MOV_VALOR_ANULADO, ID_MOVNLANCEXT, ID_MOVNLANCREC,"
            " MOV_NLANC_REC, EXE_ANO_REC, ENT_CODIGO_REC) VALUES (9031, 21, 2024, 1, 701, 235,"
            " 5, 9021, 9011, 11, 2024, 1)");
        sql("INSERT INTO CON_LANC_MOV_EXTRA_VINC (ID, MOV_NLANC_EXT, EXE_ANO_EXT, ENT_CODIGO_EXT,"
            " TCE_CODIGO, MOV_VALOR, ID_MOVNLANCEXT) VALUES (9032, 21, 2024, 1, 701, 10, 9021)");
        // The header entity's opening balance makes the statement inconsistent; the chamber's
        // zero balance does not.
        sql("INSERT INTO CON_SALDO_INICIAL (ID, ENT_CODIGO, EXE_ANO, TCE_CODIGO, VALOR)"
            " VALUES (1, 1, 2024, 701, 10)");
        sql("INSERT INTO CON_SALDO_INICIAL (ID, ENT_CODIGO, EXE_ANO, TCE_CODIGO, VALOR)"
            " VALUES (2, 2, 2024, 701, 0)");
    }
};

// The synthetic statement by tag and `tipo_Extra`: the movement's or the interferences' accounts
// and titles; the inconsistent opening balances listed when there are some.
TEST_F(ExtratoMovExtraTest, SyntheticStatementAndInterferences) {
    const std::string movimento = Printed(Body(49));
    for (const char* what : {"Movimento Extra-Orçamentário", "Retenção / Inscrição",
                             "INSS retido", "ISS retido", "218810701", "340,00", "290,00",
                             "Saldos iniciais que tornam o extrato inconsistente",
                             "701 - INSS retido"})
        EXPECT_NE(movimento.find(what), std::string::npos) << what << "\n" << movimento;
    EXPECT_EQ(movimento.find("Repasse à Câmara"), std::string::npos) << movimento;

    for (const TJson& body : {Body(141), Body(49, {{"tipoExtra", "I"}})}) {
        const std::string interf = Printed(body);
        for (const char* what : {"Interferências Financeiras", "Repasse", "Repasse à Câmara"})
            EXPECT_NE(interf.find(what), std::string::npos) << what << "\n" << interf;
        EXPECT_EQ(interf.find("INSS retido\n"), std::string::npos) << interf;
        EXPECT_EQ(interf.find("ISS retido"), std::string::npos) << interf;
    }
    EXPECT_EQ(LastCall("CON_SEL_INTERF"), "1, 2024, 0, 999999999, 2024-01-01, 2024-12-31, 0, ,1,");

    // Only the chamber's zero opening balance: consistent.
    const std::string camara =
        Printed(Body(49, {{"consolidado", 1}, {"strentidadesselecionadas", "2"}}));
    EXPECT_EQ(camara.find("inconsistente"), std::string::npos) << camara;
}

// The funding-source range keeps the accounts whose source lies in it.
TEST_F(ExtratoMovExtraTest, SourceRange) {
    const std::string text = Printed(Body(
        49, {{"separarfonterecursos", "S"}, {"fonte1", "1501"}, {"fonte2", "1501"}}));
    EXPECT_NE(text.find("ISS retido"), std::string::npos) << text;
    EXPECT_EQ(text.find("INSS retido\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("218810701"), std::string::npos) << text;
}

// The analytic statement lists each account's movements; with `nlanc` 1 each payment carries the
// receipts it settled (a receipt shows none), the opening balance's share by its own caption.
TEST_F(ExtratoMovExtraTest, AnalyticMovementsAndSettledReceipts) {
    const std::string analitico = Printed(Body(49, {{"sintetico", 1}}));
    for (const char* what : {"Retenção INSS de março", "Recolhimento do INSS",
                             "Retenção ISS de março", "Saldo anterior: 10,00"})
        EXPECT_NE(analitico.find(what), std::string::npos) << what << "\n" << analitico;
    EXPECT_EQ(analitico.find("OP Nº"), std::string::npos) << analitico;
    EXPECT_EQ(LastCall("CON_SEL_MOV_EXTRA_ANALITICO"),
              "1, 2024, 702, 2024-01-01, 2024-12-31, 0, ,1,, 0, N, S");

    const std::string det = Printed(Body(49, {{"sintetico", 1}, {"nLanc", 1}}));
    EXPECT_EQ(Count(det, "OP Nº: 77"), 1) << det;
    EXPECT_EQ(Count(det, "Lançamento de Saldo Inicial"), 1) << det;
    EXPECT_NE(det.find("240,00"), std::string::npos) << det;  // the link plus what was annulled
    EXPECT_NE(det.find("01/01/2024"), std::string::npos) << det;
}

TEST_F(ExtratoMovExtraTest, EveryTemplateAndFormatAndRefusals) {
    for (const TJson& options : {TJson::object(), TJson{{"sintetico", 1}},
                                 TJson{{"sintetico", 1}, {"nLanc", 1}}})
        for (const char* format : {"etPDF", "etXLS"}) {
            TJson body = Body(49, options);
            body["exportType"] = format;
            const TPrinted printed = PrintAs(body);
            EXPECT_EQ(printed.Protocol.value("status", -1), 2)
                << format << options.dump() << printed.Protocol.dump();
        }
    for (const auto& [field, value] : std::vector<std::pair<const char*, const char*>>{
             {"conta1", ""}, {"conta2", "abc"}, {"desdobramento1", ""}, {"desdobramento2", "x"}}) {
        const std::string protocol = Refused(Body(49, {{field, value}}));
        EXPECT_NE(protocol.find(std::string("Valor inválido para ") + field + ": '" + value + "'"),
                  std::string::npos)
            << protocol;
    }
}

}  // namespace budget_reports_tests

namespace budget_reports_tests {

// The extra-budget management reports (233, 358) over the extra-budget receipts, payments and
// their links, the bank postings, and for 2013 the opening balances of the books.
class GerenciaisExtraTest : public BudgetReportsTest {
protected:
    static void SetUpTestSuite() {
        BudgetReportsTest::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        const auto sql = [&](const std::string& AText,
                             const std::vector<TFieldValue>& AParams = {}) {
            db->ExecuteSql(AText, AParams);
        };
        sql("EXECUTE BLOCK AS BEGIN DELETE FROM CON_EXERCICIO WHERE EXE_ANO = 2013; INSERT INTO CON_EXERCICIO (EXE_ANO) VALUES (2013); END");
        sql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, TCE_CONTA, PCASP_CODIGO)"
            " VALUES (711, 'INSS retido', 0, '218810101')");
        sql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, TCE_CONTA)"
            " VALUES (712, 'Adiantamento de viagem', 1)");
        sql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
            " ORG_DESCRICAO) VALUES (11, 3, 2024, 1, '03', '002', 'Secretaria de Obras')");
        sql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
            " ORG_DESCRICAO) VALUES (12, 1, 2013, 1, '02', '001', 'Saúde de 2013')");
        const auto receipt = [&](int AId, int AExe, int ATce, int ANlanc, const char* AData,
                                 int AOrgao, const char* AValor, const char* AAnulado, int ALvr) {
            sql("INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, ENT_CODIGO, EXE_ANO, TCE_CODIGO,"
                " MOV_NLANC, MOV_DATA, PNL_CODIGO, MOV_HISTORICO, MOV_VALOR, MOV_VALOR_ANULADO,"
                " MOV_TIPO, ID_ORGAO, ORG_CODIGO, FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE,"
                " ID_LVRDIARIO) VALUES (?, 1, ?, ?, ?, ?, ?, 'Retenção', ?, ?, 'N', ?, ?, 1, '500',"
                " 0, ?)",
                {AId, AExe, ATce, ANlanc, std::string(AData), AExe == 2013 ? 9001 : ATce,
                 std::string(AValor), std::string(AAnulado), AOrgao,
                 AOrgao == 1 ? 1 : AOrgao == 11 ? 3 : 1, ALvr});
        };
        receipt(9101, 2024, 711, 1, "2024-01-10", 2, "100", "0", 0);
        receipt(9102, 2024, 711, 2, "2024-02-15", 2, "50", "5", 501);
        receipt(9103, 2024, 711, 3, "2024-02-29", 11, "30", "0", 0);
        receipt(9104, 2024, 711, 4, "2024-04-05", 2, "999", "0", 0);
        receipt(9105, 2024, 712, 5, "2024-02-10", 2, "0", "0", 0);
        receipt(9106, 2013, 711, 1, "2013-03-10", 12, "70", "0", 0);
        const auto payment = [&](int AId, int AExe, int ANlanc, const char* AData, int ALvr) {
            sql("INSERT INTO CON_LANC_MOVIMENTO_EXTRA (ID, ENT_CODIGO, EXE_ANO, TCE_CODIGO,"
                " MOV_NLANC, MOV_DATA, PNL_CODIGO, MOV_VALOR, FONTE_IDUSO, FONTE_RECURSOS,"
                " DESDOBRAMENTO_FONTE, ID_LVRDIARIO) VALUES (?, 1, ?, 711, ?, ?, ?, 0, 1, '501', 0,"
                " ?)",
                {AId, AExe, ANlanc, std::string(AData), AExe == 2013 ? 9001 : 711, ALvr});
        };
        payment(9201, 2024, 1, "2024-01-25", 0);
        payment(9202, 2024, 2, "2024-02-28", 502);
        payment(9203, 2024, 3, "2024-03-15", 0);
        payment(9204, 2013, 1, "2013-04-02", 0);
        const auto link = [&](int AId, int AExt, int ANlancExt, int AExe, TFieldValue ARec,
                              TFieldValue ANlancRec, const char* AValor) {
            sql("INSERT INTO CON_LANC_MOV_EXTRA_VINC (ID, ID_MOVNLANCEXT, MOV_NLANC_EXT,"
                " EXE_ANO_EXT, ENT_CODIGO_EXT, ID_MOVNLANCREC, MOV_NLANC_REC, EXE_ANO_REC,"
                " ENT_CODIGO_REC, TCE_CODIGO, MOV_VALOR) VALUES (?, ?, ?, ?, 1, ?, ?, ?, 1, 711,"
                " ?)",
                {AId, AExt, ANlancExt, AExe, ARec, ANlancRec,
                 ARec.IsNull() ? TFieldValue() : TFieldValue(AExe), std::string(AValor)});
        };
        link(9301, 9201, 1, 2024, 9101, 1, "60");
        link(9302, 9202, 2, 2024, 9101, 1, "40");
        link(9303, 9202, 2, 2024, 9102, 2, "20");
        link(9304, 9203, 3, 2024, 9103, 3, "10");
        link(9305, 9204, 1, 2013, 9106, 1, "25");
        link(9306, 9204, 1, 2013, TFieldValue(), TFieldValue(), "4");
        // 2013: the consignment account and its opening balance in the books.
        sql("INSERT INTO CON_PLN_CONTAS (PNL_CODREDUZIDO, ENT_CODIGO, EXE_ANO, PNL_DESCRICAO,"
            " PNL_C1, PNL_C2, PNL_C3, PNL_C4) VALUES (9001, 1, 2013, 'INSS a recolher', '2',"
            " '02', '03', '01')");
        sql("INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDOP (EXE_ANO, ENT_CODIGO, TCE_CODIGO,"
            " LANCAMENTO_SALDO_ANTERIOR, DEBITO, CREDITO) VALUES (2013, 1, 9001, 'S', 0, 15)");
        // The bank account the receipt and the payment of February moved.
        sql("INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME, FEBRABAN) VALUES (71, 'Banco Teste',"
            " '001')");
        sql("INSERT INTO CON_AGENCIA (AGE_CODIGO, AGE_AGENCIA, BAN_CODIGO) VALUES (71, '0001-9',"
            " 71)");
        sql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, COC_CONTA,"
            " BAN_CODIGO, AGE_CODIGO, PCASP_CODIGO) VALUES (7, 1, 'Movimento', '12345-6', 71, 71, '11111190000')");
        const auto posting = [&](int AId, const char* AOperacao, const char* AValor, int ALvr) {
            sql("INSERT INTO CON_CC_LANCAMENTOS (ID, EXE_ANO, ENT_CODIGO, CCL_VALOR, COC_CODIGO,"
                " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, ID_LVRDIARIO, CCL_DATA,"
                " CCL_OPERACAO) VALUES (?, 2024, 1, ?, 7, 1, '500', 0, ?, '2024-02-28', ?)",
                {AId, std::string(AValor), ALvr, std::string(AOperacao)});
        };
        posting(9401, "CD", "45", 501);
        posting(9402, "DB", "60", 502);
        // Opening balances of the account type: only those from 2018 on make it inconsistent.
        sql("INSERT INTO CON_SALDO_INICIAL (ID, ENT_CODIGO, EXE_ANO, TCE_CODIGO, VALOR)"
            " VALUES (11, 1, 2013, 711, 8)");
        sql("INSERT INTO CON_SALDO_INICIAL (ID, ENT_CODIGO, EXE_ANO, TCE_CODIGO, VALOR)"
            " VALUES (12, 1, 2024, 711, 3)");
    }
};

// February of 2024 by organ: what came and went before it is the opening balance, what came on
// the 29th counts, payments after it are left out whatever dates the client sent, and a group of
// zeros is not printed.
TEST_F(GerenciaisExtraTest, StatementByOrganOverTheMonths) {
    const std::string text = Printed(Body(233, {{"mes1", 2}, {"mes2", 2}}));
    for (const char* what :
         {"Conta 711 - INSS retido", "CONSIGNAÇÃO", "02.001 - Departamento de Compras",
          "03.002 - Secretaria de Obras", "40,00", "45,00", "25,00", "75,00", "55,00"})
        EXPECT_NE(text.find(what), std::string::npos) << what << "\n" << text;
    EXPECT_EQ(text.find("Adiantamento de viagem"), std::string::npos) << text;
    EXPECT_EQ(text.find("999,00"), std::string::npos) << text;
    EXPECT_NE(text.find("Saldos iniciais que tornam o extrato inconsistente"), std::string::npos)
        << text;
    EXPECT_NE(text.find("711 - INSS retido"), std::string::npos) << text;
    EXPECT_EQ(text.find("1500.0"), std::string::npos) << text;

    // With the sources: the receipts' source, and the sources that paid them.
    const std::string fontes =
        Printed(Body(233, {{"mes1", 2}, {"mes2", 2}, {"separarfonterecursos", "S"}}));
    for (const char* what : {"1500.0", "1501.0", "25,00"})
        EXPECT_NE(fontes.find(what), std::string::npos) << what << "\n" << fontes;

    for (const auto& [field, month, message] :
         std::vector<std::tuple<const char*, int, const char*>>{
             {"mes1", 13, "Mês inicial inválido: 13"}, {"mes2", 0, "Mês final inválido: 0"}}) {
        const std::string protocol = Refused(Body(233, {{field, month}}));
        EXPECT_NE(protocol.find(message), std::string::npos) << protocol;
    }
}

// Before 2014 the statement adds up the receipts, the payments by the receipts they settled and
// the opening balances of the books (with what paid them).
TEST_F(GerenciaisExtraTest, StatementBefore2014) {
    const std::string text = Printed(Body(233, {{"mes1", 1}, {"mes2", 12},
                                                {"dataInicial", "01/01/2013"},
                                                {"dataFinal", "31/12/2013"}}),
                                      2013);
    for (const char* what : {"Conta 9001", "INSS a recolher", "Saldo Inicial", "02.001 - Saúde de 2013",
                             "70,00", "25,00", "15,00", "11,00", "56,00"})
        EXPECT_NE(text.find(what), std::string::npos) << what << "\n" << text;
    EXPECT_EQ(text.find("inconsistente"), std::string::npos) << text;
}

// The receipts and payments by bank account and source, and both tags in either format.
TEST_F(GerenciaisExtraTest, ReceiptsAndPaymentsByBankAccount) {
    const std::string text = Printed(Body(358));
    for (const char* what : {"Tipo 711 - INSS retido", "218810101", "12345-6", "0001-9", "001",
                             "45,00", "60,00"})
        EXPECT_NE(text.find(what), std::string::npos) << what << "\n" << text;
    const std::string fora = Printed(Body(358, {{"coc1", "8"}, {"coc2", "9"}}));
    EXPECT_EQ(fora.find("12345-6"), std::string::npos) << fora;

    for (int tag : {233, 358})
        for (const char* format : {"etPDF", "etXLS"}) {
            const TPrinted printed = PrintAs(Body(tag, {{"exportType", format}}));
            EXPECT_EQ(printed.Protocol.value("status", -1), 2)
                << tag << format << printed.Protocol.dump();
        }
    const std::string protocol = Refused(Body(358, {{"coc1", ""}}));
    EXPECT_NE(protocol.find("Valor inválido para coc1: ''"), std::string::npos) << protocol;
}

}  // namespace budget_reports_tests

namespace budget_reports_tests {

// The dotação statement by expense nature (46): synthetic, a line per nature with the group
// totals and the appropriation's balance; analytic, the appropriation and its commitments that
// moved in the period, adding up.
class ExtratoDotacaoTest : public BudgetReportsTest {
protected:
    static void SetUpTestSuite() {
        BudgetReportsTest::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        Appropriation(111, 1101, 301, "10000");
        Appropriation(112, 1102, 302, "5000");
        Appropriation(113, 1103, 303, "800");
        Commitment(211, 11, 1101, 111, "2024-02-10", "1000");
        Commitment(212, 12, 1102, 112, "2024-03-20", "700");
        Annulment(311, 211, 11, "2024-02-15", "150");
    }
    static TJson Extrato(const TJson& AOptions = TJson::object()) {
        TJson body = Body(46, {{"desp1", 1101}, {"desp2", 1103}});
        body.update(AOptions);
        return body;
    }
};

TEST_F(ExtratoDotacaoTest, SyntheticByNatureWithGroupTotals) {
    const std::string text = Printed(Extrato());
    for (const char* what : {"Grupo de despesa 3.3", "3.3.90.30.00.00", "Material de consumo",
                             "10.000,00", "1.000,00", "150,00", "Saldo da dotação do grupo: 9.150,00",
                             "Grupo de despesa 3.1", "4.300,00", "Grupo de despesa 4.4"})
        EXPECT_NE(text.find(what), std::string::npos) << what << "\n" << text;
    EXPECT_EQ(LastCall("SP_EXTRATO_NATUREZA").substr(0, 28), "2024, 2024-01-01, 2024-12-31");

    const std::string fevereiro =
        Printed(Extrato({{"dataInicial", "01/02/2024"}, {"dataFinal", "29/02/2024"}}));
    EXPECT_NE(fevereiro.find("Saldo da dotação do grupo: 5.000,00"), std::string::npos)
        << fevereiro;
    const std::string quebra = Printed(Extrato({{"quebra", 1}}));
    EXPECT_NE(quebra.find("Órgão / unidade 02.001"), std::string::npos) << quebra;
    EXPECT_EQ(text.find("Órgão / unidade"), std::string::npos) << text;
}

TEST_F(ExtratoDotacaoTest, AnalyticAppropriationsAndTheirCommitments) {
    for (int sintetico : {1, 2}) {
        const std::string text = Printed(Extrato({{"sintetico", sintetico}, {"comHistorico", true}}));
        for (const char* what : {"Dotação 02.001.04.122.0001.2001.3.3.90.30", "Papelaria Central",
                                 "Compra de material", "10/02/2024", "850,00", "700,00",
                                 "4.4.90.52.00.00"})
            EXPECT_NE(text.find(what), std::string::npos) << sintetico << what << "\n" << text;
    }
    const std::string elemento = Printed(Extrato({{"sintetico", 1}, {"elem1", "11"}, {"elem2", "11"}}));
    EXPECT_EQ(elemento.find("3.3.90.30"), std::string::npos) << elemento;
    EXPECT_NE(elemento.find("3.1.90.11"), std::string::npos) << elemento;
    for (const TJson& options : {TJson::object(), TJson{{"sintetico", 1}}}) {
        TJson body = Extrato(options);
        body["exportType"] = "etXLS";
        EXPECT_EQ(PrintAs(body).Protocol.value("status", -1), 2) << options.dump();
    }
    const std::string protocol = Refused(Extrato({{"orgao1", "1'"}}));
    EXPECT_NE(protocol.find("Valor inválido para orgao1: '1''"), std::string::npos) << protocol;
}

}  // namespace budget_reports_tests
