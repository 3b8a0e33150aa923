// The report engine end to end: templates with their parents, the layout over real data and the
// written files, read back with the PDF tools a user would use (pdftotext, pdfinfo, pdffonts,
// pdfimages) and unzip for spreadsheets.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/PoolManager.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportValue.hpp"
#include "support/BuildPaths.hpp"
#include "support/Files.hpp"
#include "support/ScopedEnv.hpp"
#include "support/TestDatabase.hpp"

namespace report_engine_tests {

namespace fs = std::filesystem;

std::string Shell(const std::string& ACommand) {
    std::string out;
    FILE* pipe = ::popen((ACommand + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

bool HasTool(const std::string& ATool) {
    return std::system(("command -v " + ATool + " >/dev/null 2>&1").c_str()) == 0;
}

int Count(const std::string& AText, const std::string& APart) {
    int count = 0;
    for (size_t at = AText.find(APart); at != std::string::npos; at = AText.find(APart, at + 1))
        ++count;
    return count;
}

// A 2×2 24-bit BMP, for signatures and coats of arms.
std::string SmallBmp() {
    std::string b = "BM";
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(char((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](uint16_t v) { b.push_back(char(v & 0xFF)); b.push_back(char(v >> 8)); };
    u32(54 + 16); u32(0); u32(54);
    u32(40); u32(2); u32(2); u16(1); u16(24); u32(0); u32(16); u32(2835); u32(2835); u32(0); u32(0);
    for (int row = 0; row < 2; ++row) {
        b += std::string("\x00\x00\xFF\xFF\x00\x00", 6);
        b += std::string(2, '\0');
    }
    return b;
}

TFieldDef Def(const std::string& AName, TFieldType AType, int ASize = 0) {
    TFieldDef def;
    def.Name = AName;
    def.Type = AType;
    def.Size = ASize;
    return def;
}

class ReportEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HasTool("pdftotext") || !HasTool("pdfinfo"))
            GTEST_SKIP() << "poppler-utils não instalado";
        Home = fs::temp_directory_path() / ("torvane-report-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Home);
        fs::create_directories(Home);
        fs::copy(test_build::TemplatesFolder(), Home / "Relatorios", fs::copy_options::recursive);
        HomeEnv.Set(Home.string());
    }
    // TORVANE_KEEP_REPORTS keeps the written files, to look at them.
    void TearDown() override {
        std::error_code ec;
        if (!std::getenv("TORVANE_KEEP_REPORTS"))
            fs::remove_all(Home, ec);
    }

    // A child template under "Teste/", returned as the path the report loads.
    std::string Template(const std::string& AName, const std::string& AJson) {
        const fs::path file = TLibFastReport::TemplatesFolder() / "Teste" / AName;
        test_files::WriteWhole(file, AJson);
        return file.string();
    }

    // What every report gets from the print setup: the entity header, the signatories and the
    // variables the parent templates show.
    void Common(TLibFastReport& AReport, int ASignatories = 0) {
        auto header = std::make_shared<TClientDataSet>();
        header->SetFieldDefs({Def("ENT_NOME", TFieldType::ftString), Def("ESTADO", TFieldType::ftString),
                              Def("ENT_CNPJ", TFieldType::ftString), Def("ENT_BRASAO", TFieldType::ftBlob)});
        header->Append({"Prefeitura Municipal de Terra Alta", "ESTADO DE MATO GROSSO DO SUL",
                        "12345678000195", SmallBmp()});
        auto signatories = std::make_shared<TClientDataSet>();
        signatories->SetFieldDefs({Def("NOME", TFieldType::ftString), Def("CARGO", TFieldType::ftString),
                                   Def("ASS_DIGITALIZADA", TFieldType::ftBlob)});
        for (int i = 1; i <= ASignatories; ++i)
            signatories->Append({"Signatário " + std::to_string(i), "Cargo " + std::to_string(i), SmallBmp()});
        AReport.AddDataSet("frxDBSel_Entidade", header);
        AReport.AddDataSet("frxDBAssinaturas", signatories);
        AReport.addVariable("Str_Titulo_Relatorio", "Relatório de teste");
        AReport.addVariable("CONSOL", "");
        AReport.addVariable("rodape", "Rodapé do programa");
        AReport.addVariable("RODAPE_USUARIO", "Usuário: ADMIN");
    }

    TReportParams Params(TExportType AType = TExportType::etPDF) {
        TReportParams params;
        params.Name = "saida";
        params.TitleRelatorio = "Relatório de teste";
        params.exportType = AType;
        return params;
    }

    fs::path Output(const std::string& AResult) { return Home / "Files" / AResult; }
    std::string PdfText(const fs::path& AFile, int APage = 0) {
        const std::string pages = APage > 0 ? " -f " + std::to_string(APage) + " -l " + std::to_string(APage) : "";
        return Shell("pdftotext -layout" + pages + " '" + AFile.string() + "' -");
    }
    int Pages(const fs::path& AFile) {
        std::smatch m;
        const std::string info = Shell("pdfinfo '" + AFile.string() + "'");
        return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
    }

    fs::path Home;
    testing_support::TScopedEnv HomeEnv{"TORVANE_HOME"};
};

// Items with an exact NUMERIC value each, grouped: the table's group and grand totals are exact,
// the column header comes again on every page and every page counts "Página N de M".
TEST_F(ReportEngineTest, TableWithGroupsAndExactTotalsOverSeveralPages) {
    auto rows = std::make_shared<TClientDataSet>();
    rows->SetFieldDefs({Def("GRUPO", TFieldType::ftString), Def("ITEM", TFieldType::ftInteger),
                        Def("VALOR", TFieldType::ftFMTBcd, 2)});
    for (int i = 0; i < 1000; ++i)
        rows->Append({i < 400 ? "Grupo A" : i < 700 ? "Grupo B" : "Grupo C", i + 1, 0.01});
    TLibFastReport report;
    Common(report);
    report.AddDataSet("frxDBItens", rows);
    report.LoadFastReport(Template("itens.fr3", R"({
      "format": "torvane-report/1", "parent": "Padrao/frxTabela.fr3",
      "table": {"dataset": "frxDBItens",
                "group": {"expr": "frxDBItens.GRUPO", "title": "Grupo: [frxDBItens.GRUPO]"},
                "columns": [
                  {"title": "Item", "expr": "frxDBItens.ITEM", "width": 30, "align": "right"},
                  {"title": "Valor", "expr": "frxDBItens.VALOR", "width": 40, "align": "right",
                   "format": {"kind": "number", "pattern": "#,##0.00"}, "total": "SUM"}]}})"));
    TReportParams params = Params();
    const std::string result = report.PrintReport(params);
    ASSERT_EQ(result, "saida.pdf");
    const fs::path pdf = Output(result);
    const int pages = Pages(pdf);
    ASSERT_GT(pages, 3);
    const std::string text = PdfText(pdf);
    EXPECT_EQ(Count(text, "Item"), pages) << "column header on every page";
    for (int page = 1; page <= pages; ++page)
        EXPECT_NE(text.find("Página " + std::to_string(page) + " de " + std::to_string(pages)),
                  std::string::npos) << page;
    EXPECT_TRUE(std::regex_search(text, std::regex("Total\\s+4,00")));
    EXPECT_TRUE(std::regex_search(text, std::regex("Total\\s+3,00")));
    EXPECT_TRUE(std::regex_search(text, std::regex("Total geral\\s+10,00"))) << "exact sum";
    EXPECT_NE(text.find("Grupo: Grupo B"), std::string::npos);
    EXPECT_NE(text.find("Prefeitura Municipal de Terra Alta"), std::string::npos);
    EXPECT_NE(text.find("CNPJ: 12.345.678/0001-95"), std::string::npos);
    const std::string info = Shell("pdfinfo '" + pdf.string() + "'");
    EXPECT_TRUE(std::regex_search(info, std::regex("Tagged:\\s+yes"))) << info;
    EXPECT_NE(info.find("Relatório de teste"), std::string::npos) << info;
    const std::string fonts = Shell("pdffonts '" + pdf.string() + "'");
    EXPECT_EQ(fonts.find(" no "), std::string::npos) << "every font embedded:\n" << fonts;
}

// A detail refreshes once per master row, and only when a band reads it: a detail that no band
// shows is never opened.
TEST_F(ReportEngineTest, DetailsRefreshLazilyOncePerMasterRow) {
    auto db = test_database::TTestDatabase::Create(test_database::TEngine::Embedded, "report-detail");
    ASSERT_TRUE(db);
    auto connection = db->Connect();
    connection->ExecuteSql("CREATE TABLE ITENS_NOTA (NOTA INTEGER, DESCRICAO VARCHAR(40))");
    connection->ExecuteSql("INSERT INTO ITENS_NOTA VALUES (1, 'Cadeira')");
    connection->ExecuteSql("INSERT INTO ITENS_NOTA VALUES (1, 'Mesa')");
    connection->ExecuteSql("INSERT INTO ITENS_NOTA VALUES (3, 'Papel')");
    auto notes = std::make_shared<TClientDataSet>();
    notes->SetFieldDefs({Def("NOTA", TFieldType::ftInteger)});
    for (int n : {1, 2, 3}) notes->Append({n});
    auto items = connection->GetDataSet(
        "SELECT DESCRICAO FROM ITENS_NOTA WHERE NOTA = :NOTA ORDER BY DESCRICAO", false);
    auto unused = connection->GetDataSet("SELECT DESCRICAO FROM ITENS_NOTA", false);
    int refreshes = 0, unusedRefreshes = 0;
    {
        TLibFastReport report;
        Common(report);
        report.AddDataSet("frxDBNotas", notes);
        report.AddDetailDataSet("frxDBItens", items, "frxDBNotas",
                                [&](IDataSet& ADetail, const IDataSetCursor& AMaster) {
                                    ++refreshes;
                                    ADetail.clearParameters().addParameter("NOTA", AMaster.ValueByName("NOTA"));
                                });
        report.AddDetailDataSet("frxDBNaoUsado", unused, "frxDBNotas",
                                [&](IDataSet&, const IDataSetCursor&) { ++unusedRefreshes; });
        report.LoadFastReport(Template("notas.fr3", R"({
          "format": "torvane-report/1", "parent": "Padrao/frxPadraoRetrato.fr3",
          "bands": [
            {"name": "Nota", "type": "masterData", "height": 6, "objects": [
              {"type": "text", "left": 0, "top": 0, "width": 60, "height": 6, "text": "Nota [frxDBNotas.NOTA]"}]},
            {"name": "Item", "type": "detailData", "dataset": "frxDBItens", "height": 5, "objects": [
              {"type": "text", "left": 10, "top": 0, "width": 80, "height": 5,
               "text": "[Line]. [frxDBItens.DESCRICAO]"}]}]})"));
        TReportParams params = Params();
        report.PrintReport(params);
        const std::string text = PdfText(Output("saida.pdf"));
        EXPECT_TRUE(std::regex_search(text, std::regex("Nota 1\\s+1\\. Cadeira\\s+2\\. Mesa\\s+Nota 2\\s+Nota 3\\s+1\\. Papel")))
            << text;
    }
    // Two passes, three notes each.
    EXPECT_EQ(refreshes, 6);
    EXPECT_EQ(unusedRefreshes, 0);
    items.reset();
    unused.reset();
    connection.reset();
    TPoolManager::finalize();
}

// An after-scroll handler sets a variable per row of its dataset: each row's band shows the
// value set for that row, in both passes; an unknown dataset is refused.
TEST_F(ReportEngineTest, AfterScrollSetsAVariablePerRow) {
    auto rows = std::make_shared<TClientDataSet>();
    rows->SetFieldDefs({Def("CODIGO", TFieldType::ftInteger)});
    for (int code : {7, 8, 7}) rows->Append({code});
    int calls = 0;
    TLibFastReport report;
    Common(report);
    report.AddDataSet("frxDB", rows);
    report.AfterScroll("frxDB", [&](const IDataSetCursor& ARow) {
        ++calls;
        report.addVariable("MARCADO", ARow.ValueByName("CODIGO").AsInteger() == 7);
    });
    EXPECT_THROW(report.AfterScroll("frxDBNenhum", [](const IDataSetCursor&) {}), TReportError);
    report.LoadFastReport(Template("marcas.fr3", R"({
      "format": "torvane-report/1", "parent": "Padrao/frxPadraoRetrato.fr3",
      "bands": [
        {"name": "Linha", "type": "masterData", "height": 6, "objects": [
          {"type": "text", "left": 0, "top": 0, "width": 90, "height": 6,
           "text": "Linha [Line]: [frxDB.CODIGO] [IIF(MARCADO, 'marcada', 'livre')]"}]}]})"));
    TReportParams params = Params();
    report.PrintReport(params);
    const std::string text = PdfText(Output("saida.pdf"));
    EXPECT_TRUE(std::regex_search(
        text, std::regex("Linha 1: 7 marcada\\s+Linha 2: 8 livre\\s+Linha 3: 7 marcada")))
        << text;
    EXPECT_GE(calls, 6);
}

// A stretching text longer than the page continues on the next one; a group kept together moves
// whole to a new page when it does not fit where it starts.
TEST_F(ReportEngineTest, StretchSplitAndKeepTogether) {
    std::string longText;
    for (int i = 1; i <= 120; ++i) longText += "Linha " + std::to_string(i) + " do histórico\n";
    longText.pop_back();
    auto rows = std::make_shared<TClientDataSet>();
    rows->SetFieldDefs({Def("GRUPO", TFieldType::ftString), Def("TEXTO", TFieldType::ftMemo)});
    rows->Append({"Longo", longText});
    for (int i = 0; i < 30; ++i) rows->Append({"Junto", "Parte " + std::to_string(i + 1)});
    TLibFastReport report;
    Common(report);
    report.AddDataSet("frxDB", rows);
    report.LoadFastReport(Template("longo.fr3", R"({
      "format": "torvane-report/1", "parent": "Padrao/frxPadraoRetrato.fr3",
      "bands": [
        {"name": "Grupo", "type": "groupHeader", "expr": "frxDB.GRUPO", "keepTogether": true,
         "height": 6, "objects": [{"type": "text", "left": 0, "top": 0, "width": 80, "height": 6,
                                    "text": "Grupo [frxDB.GRUPO]", "font": {"bold": true}}]},
        {"name": "Dados", "type": "masterData", "height": 5, "stretch": true, "split": true,
         "objects": [{"type": "text", "left": 0, "top": 0, "width": 150, "height": 5,
                      "stretch": true, "text": "[frxDB.TEXTO]"}]}]})"));
    TReportParams params = Params();
    report.PrintReport(params);
    const fs::path pdf = Output("saida.pdf");
    ASSERT_EQ(Pages(pdf), 3);
    const std::string page1 = PdfText(pdf, 1), page2 = PdfText(pdf, 2), page3 = PdfText(pdf, 3);
    EXPECT_NE(page1.find("Linha 1 do histórico"), std::string::npos);
    EXPECT_EQ(page1.find("Linha 120 do"), std::string::npos);
    EXPECT_NE(page2.find("Linha 120 do histórico"), std::string::npos);
    // Thirty parts fit a page but not under the end of the long text: the group starts page 3.
    EXPECT_EQ(page2.find("Grupo Junto"), std::string::npos);
    EXPECT_NE(page3.find("Grupo Junto"), std::string::npos);
    EXPECT_NE(page3.find("Parte 30"), std::string::npos);
    // No line of the long text is lost or repeated at the cut.
    const std::string all = page1 + page2;
    for (int i : {1, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 119, 120})
        EXPECT_EQ(Count(all, "Linha " + std::to_string(i) + " do"), 1) << i;
}

// A child overrides a parent's object by name and adds bands; the on-load hook adds a band to
// the loaded tree; the last page carries the signatories; a chart draws from its dataset.
TEST_F(ReportEngineTest, ParentMergeHookSignaturesImagesAndChart) {
    auto months = std::make_shared<TClientDataSet>();
    months->SetFieldDefs({Def("MES", TFieldType::ftString), Def("VALOR", TFieldType::ftFMTBcd, 2)});
    for (int i = 0; i < 70; ++i) months->Append({"M" + std::to_string(i % 12 + 1), 100.0 + i});
    TLibFastReport report;
    Common(report, 2);
    report.AddDataSet("frxDBMeses", months);
    report.OnLoadReport([](nlohmann::ordered_json& ATree) {
        ATree["bands"].push_back({{"name", "Nota"}, {"type", "reportSummary"}, {"height", 40},
                                  {"objects", {{{"type", "text"}, {"left", 0}, {"top", 0}, {"width", 100},
                                                {"height", 5}, {"text", "Nota acrescentada ao carregar"}},
                                               {{"type", "chart"}, {"kind", "bar"}, {"left", 0}, {"top", 6},
                                                {"width", 120}, {"height", 30}, {"dataset", "frxDBMeses"},
                                                {"category", "frxDBMeses.MES"},
                                                {"series", {{{"name", "Valor"}, {"value", "frxDBMeses.VALOR"}}}}}}}});
    });
    report.LoadFastReport(Template("filho.fr3", R"({
      "format": "torvane-report/1", "parent": "Padrao/frxPadraoRetrato.fr3",
      "bands": [
        {"name": "PageHeader1", "objects": [{"name": "Titulo", "text": "Título próprio do filho"}]},
        {"name": "Dados", "type": "masterData", "height": 5, "objects": [
          {"type": "text", "left": 0, "top": 0, "width": 40, "height": 5, "text": "[frxDBMeses.MES]"},
          {"type": "text", "left": 40, "top": 0, "width": 40, "height": 5, "align": "right",
           "text": "[frxDBMeses.VALOR]", "format": {"kind": "number"}}]}]})"));
    TReportParams params = Params();
    report.PrintReport(params);
    const fs::path pdf = Output("saida.pdf");
    const int pages = Pages(pdf);
    ASSERT_GE(pages, 2);
    const std::string first = PdfText(pdf, 1), last = PdfText(pdf, pages);
    EXPECT_NE(first.find("Título próprio do filho"), std::string::npos);
    EXPECT_EQ(first.find("Relatório de teste"), std::string::npos) << "the parent's title is replaced";
    EXPECT_NE(first.find("100,00"), std::string::npos);
    EXPECT_NE(PdfText(pdf).find("169,00"), std::string::npos);
    EXPECT_NE(last.find("Nota acrescentada ao carregar"), std::string::npos);
    EXPECT_EQ(first.find("Signatário 1"), std::string::npos) << "signatories only on the last page";
    EXPECT_NE(last.find("Signatário 1"), std::string::npos);
    EXPECT_NE(last.find("Cargo 2"), std::string::npos);
    if (HasTool("pdfimages")) {
        const std::string images = Shell("pdfimages -list '" + pdf.string() + "'");
        // The coat of arms on every page and the two scanned signatures on the last.
        EXPECT_GE(Count(images, "image "), pages + 2) << images;
    }
}

// The spreadsheet and the RTF document come from the same prepared report, typed cells and all;
// they are named as the PDF is, with their own extension.
TEST_F(ReportEngineTest, SpreadsheetAndRtfAreWrittenBesideThePdf) {
    if (!HasTool("unzip"))
        GTEST_SKIP() << "unzip não instalado";
    auto rows = std::make_shared<TClientDataSet>();
    rows->SetFieldDefs({Def("NOME", TFieldType::ftString), Def("VALOR", TFieldType::ftFMTBcd, 2)});
    rows->Append({"Água", 1234.5});
    rows->Append({"Luz", 10.0});
    const std::string file = Template("planilha.fr3", R"({
      "format": "torvane-report/1", "parent": "Padrao/frxTabela.fr3",
      "table": {"dataset": "frxDB", "columns": [
        {"title": "Nome", "expr": "frxDB.NOME", "width": 60},
        {"title": "Valor", "expr": "frxDB.VALOR", "width": 30, "format": {"kind": "number"}}]}})");
    for (TExportType type : {TExportType::etXLS, TExportType::etRTF}) {
        TLibFastReport report;
        Common(report);
        report.AddDataSet("frxDB", rows);
        report.LoadFastReport(file);
        TReportParams params = Params(type);
        params.Path = "\\planilhas\\";
        const std::string result = report.PrintReport(params);
        if (type == TExportType::etXLS) {
            ASSERT_EQ(result, "planilhas/saida.xlsx");
            const std::string sheet = Shell("unzip -p '" + Output(result).string() + "' xl/worksheets/sheet1.xml");
            EXPECT_NE(sheet.find("<v>1234.5</v>"), std::string::npos) << sheet;
            // The sheet carries its texts inline: it is written row by row.
            EXPECT_NE(sheet.find("Água"), std::string::npos);
        } else {
            ASSERT_EQ(result, "planilhas/saida.rtf");
            const std::string rtf = test_files::ReadWhole(Output(result));
            EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
            EXPECT_NE(rtf.find("Luz"), std::string::npos);
        }
    }
}

// The lines of a page's text, blank ones left out and blanks squeezed.
std::vector<std::string> Lines(const std::string& AText) {
    std::vector<std::string> lines;
    std::istringstream in(AText);
    for (std::string line; std::getline(in, line);) {
        line = std::regex_replace(line, std::regex("\\s+"), " ");
        line = std::regex_replace(line, std::regex("^ | $"), "");
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

// Keep-with rules on a page of 80 mm of body and bands of 10 mm: eight bands fill a page. A
// group title that would be the last band of a page moves with its first row; a group total
// and the grand total that would open a page take their last row with them; a title and row
// that fit, stay.
TEST_F(ReportEngineTest, GroupTitlesAndTotalsKeepWithTheirRows) {
    struct TCase {
        std::string Label;
        std::vector<std::pair<std::string, int>> Groups;  // group, rows
        std::vector<std::vector<std::string>> Pages;      // the lines of each page
    };
    const TCase cases[] = {
        {"title that would end the page moves with its first row",
         {{"A", 5}, {"B", 2}},
         {{"Grupo A", "A1", "A2", "A3", "A4", "A5", "Fim A"},
          {"Grupo B", "B1", "B2", "Fim B", "Total geral 7"}}},
        {"title and first row that fit stay",
         {{"A", 4}, {"B", 3}},
         {{"Grupo A", "A1", "A2", "A3", "A4", "Fim A", "Grupo B", "B1"},
          {"B2", "B3", "Fim B", "Total geral 7"}}},
        {"group total takes its last row along",
         {{"A", 7}, {"B", 1}},
         {{"Grupo A", "A1", "A2", "A3", "A4", "A5", "A6"},
          {"A7", "Fim A", "Grupo B", "B1", "Fim B", "Total geral 8"}}},
        {"grand total takes the last row and its group total along",
         {{"A", 6}},
         {{"Grupo A", "A1", "A2", "A3", "A4", "A5"}, {"A6", "Fim A", "Total geral 6"}}},
    };
    const std::string file = Template("manter.fr3", R"({
      "format": "torvane-report/1",
      "page": {"size": "custom", "width": 100, "height": 100,
               "margins": {"left": 10, "top": 10, "right": 10, "bottom": 10}},
      "bands": [
        {"name": "Grupo", "type": "groupHeader", "expr": "frxDB.GRUPO", "height": 10, "objects": [
          {"type": "text", "left": 0, "top": 0, "width": 80, "height": 10, "text": "Grupo [frxDB.GRUPO]"}]},
        {"name": "Dados", "type": "masterData", "height": 10, "objects": [
          {"type": "text", "left": 0, "top": 0, "width": 80, "height": 10, "text": "[frxDB.ITEM]"}]},
        {"name": "Fim", "type": "groupFooter", "height": 10, "objects": [
          {"type": "text", "left": 0, "top": 0, "width": 80, "height": 10, "text": "Fim [frxDB.GRUPO]"}]},
        {"name": "Resumo", "type": "reportSummary", "height": 10, "objects": [
          {"type": "text", "left": 0, "top": 0, "width": 80, "height": 10,
           "text": "Total geral [COUNT(Dados)]"}]}]})");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Label);
        auto rows = std::make_shared<TClientDataSet>();
        rows->SetFieldDefs({Def("GRUPO", TFieldType::ftString), Def("ITEM", TFieldType::ftString)});
        for (const auto& [group, count] : c.Groups)
            for (int i = 1; i <= count; ++i) rows->Append({group, group + std::to_string(i)});
        TLibFastReport report;
        report.AddDataSet("frxDB", rows);
        report.LoadFastReport(file);
        TReportParams params = Params();
        const fs::path pdf = Output(report.PrintReport(params));
        ASSERT_EQ(Pages(pdf), static_cast<int>(c.Pages.size()));
        for (size_t page = 0; page < c.Pages.size(); ++page)
            EXPECT_EQ(Lines(PdfText(pdf, static_cast<int>(page) + 1)), c.Pages[page]) << "page " << page + 1;
    }
}

// To keep a group's last row with its footer the layout looks at the row after; that look runs
// no after-scroll handler: the handler runs as often with footers and a summary as without.
TEST_F(ReportEngineTest, LookingAheadForKeepWithRunsNoAfterScroll) {
    auto rows = std::make_shared<TClientDataSet>();
    rows->SetFieldDefs({Def("GRUPO", TFieldType::ftString), Def("ITEM", TFieldType::ftInteger)});
    for (int i = 1; i <= 12; ++i) rows->Append({i <= 5 ? "A" : "B", i});
    const std::string header = R"({"name": "Grupo", "type": "groupHeader", "expr": "frxDB.GRUPO", "height": 6,
         "objects": [{"type": "text", "left": 0, "top": 0, "width": 80, "height": 6, "text": "Grupo [frxDB.GRUPO]"}]},
        {"name": "Dados", "type": "masterData", "height": 5, "objects": [
          {"type": "text", "left": 0, "top": 0, "width": 80, "height": 5, "text": "[frxDB.ITEM] [VISTO]"}]})";
    const std::string tail = R"(,
        {"name": "Fim", "type": "groupFooter", "height": 5, "objects": [
          {"type": "text", "left": 0, "top": 0, "width": 80, "height": 5, "text": "Fim [frxDB.GRUPO]"}]},
        {"name": "Resumo", "type": "reportSummary", "height": 5, "objects": [
          {"type": "text", "left": 0, "top": 0, "width": 80, "height": 5, "text": "Total geral"}]})";
    int calls[2] = {0, 0};
    for (int withTail = 0; withTail < 2; ++withTail) {
        TLibFastReport report;
        Common(report);
        report.AddDataSet("frxDB", rows);
        report.AfterScroll("frxDB", [&, withTail](const IDataSetCursor& ARow) {
            ++calls[withTail];
            report.addVariable("VISTO", "visto " + std::to_string(ARow.ValueByName("ITEM").AsInteger()));
        });
        report.LoadFastReport(Template("olhar.fr3", R"({"format": "torvane-report/1",
          "parent": "Padrao/frxPadraoRetrato.fr3", "bands": [)" + header + (withTail ? tail : "") + "]}"));
        TReportParams params = Params();
        const std::string text = PdfText(Output(report.PrintReport(params)));
        for (int i : {1, 5, 6, 12})
            EXPECT_NE(text.find(std::to_string(i) + " visto " + std::to_string(i)), std::string::npos) << i;
    }
    EXPECT_GT(calls[0], 0);
    EXPECT_EQ(calls[1], calls[0]);
}

// The generic table spans the page header (190 mm under the portrait parent's rules): its
// columns' widths are shares of that width, but for those marked fixed. Measured at the right
// edges of the right-aligned titles "Item" (first column) and "Valor" (last).
TEST_F(ReportEngineTest, TheGenericTableSpansThePageHeader) {
    if (!HasTool("pdftotext"))
        GTEST_SKIP() << "pdftotext não instalado";
    struct TCase {
        std::string Label, Fixed;  // Fixed: the "fixed" members of Item, Descrição, Valor
        double ItemRightMm, ValorRightMm;
    };
    // Text ends 0.5 mm (the padding) inside its cell; the body starts at the 10 mm margin.
    const TCase cases[] = {
        {"shares of the header's width", "false false false", 10 + 190.0 * 20 / 160 - 0.5, 199.5},
        {"a fixed first column", "true false false", 10 + 20 - 0.5, 199.5},
        {"every column fixed", "true true true", 10 + 20 - 0.5, 10 + 160 - 0.5},
    };
    auto rows = std::make_shared<TClientDataSet>();
    rows->SetFieldDefs({Def("ITEM", TFieldType::ftInteger), Def("DESCRICAO", TFieldType::ftString),
                        Def("VALOR", TFieldType::ftFMTBcd, 2)});
    rows->Append({1, "Primeiro", 1.5});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Label);
        std::istringstream fixed(c.Fixed);
        std::string item, description, value;
        fixed >> item >> description >> value;
        TLibFastReport report;
        Common(report);
        report.AddDataSet("frxDB", rows);
        report.LoadFastReport(Template("largura.fr3", R"({
          "format": "torvane-report/1", "parent": "Padrao/frxTabela.fr3",
          "table": {"dataset": "frxDB", "columns": [
            {"title": "Item", "expr": "frxDB.ITEM", "width": 20, "align": "right", "fixed": )" + item + R"(},
            {"title": "Descrição", "expr": "frxDB.DESCRICAO", "width": 110, "fixed": )" + description + R"(},
            {"title": "Valor", "expr": "frxDB.VALOR", "width": 30, "align": "right", "fixed": )" + value + R"(,
             "format": {"kind": "number", "pattern": "#,##0.00"}}]}})"));
        TReportParams params = Params();
        const fs::path pdf = Output(report.PrintReport(params));
        const std::string boxes = Shell("pdftotext -bbox '" + pdf.string() + "' -");
        const auto rightOf = [&](const std::string& AWord) {
            std::smatch m;
            const std::regex word("xMax=\"([0-9.]+)\"[^>]*>" + AWord + "<");
            return std::regex_search(boxes, m, word) ? std::stod(m[1]) * 25.4 / 72 : -1.0;
        };
        EXPECT_NEAR(rightOf("Item"), c.ItemRightMm, 0.2);
        EXPECT_NEAR(rightOf("Valor"), c.ValorRightMm, 0.2);
    }
}

// A table of "fields" prints a column per field of its dataset, captioned by the COLUNA__ names,
// decimals as money and to the right, the row keys left out; "tables" prints each table whose
// dataset the report has, one after the other under its caption, and leaves out the others.
TEST_F(ReportEngineTest, TablesOfTheirDatasetsFields) {
    auto first = std::make_shared<TClientDataSet>();
    first->SetFieldDefs(
        {Def("NUMERO", TFieldType::ftInteger), Def("GRUPO", TFieldType::ftInteger),
         Def("INFORMACAOADICIONAL", TFieldType::ftString), Def("DESCRICAO", TFieldType::ftString),
         Def("COLUNA__VALOR_PREVISTO", TFieldType::ftFMTBcd, 2),
         Def("colunaDado__NLEI", TFieldType::ftString), Def("QTD", TFieldType::ftInteger)});
    first->Append({77, 88, "escondida", "Receita de impostos", 1234.5, "Lei 12", 3});
    auto second = std::make_shared<TClientDataSet>();
    second->SetFieldDefs({Def("ITENS", TFieldType::ftString), Def("SALDO", TFieldType::ftFloat)});
    second->Append({"Despesa com pessoal", 99.25});
    TLibFastReport report;
    Common(report);
    report.AddDataSet("Grupo1", first);
    report.AddDataSet("Grupo3", second);
    report.LoadFastReport(Template("campos.fr3", R"({
      "format": "torvane-report/1", "parent": "Padrao/frxTabela.fr3",
      "tables": [
        {"dataset": "Grupo1", "columns": "fields", "caption": "RECEITAS", "grid": true,
         "titles": {"DESCRICAO": "Descrição"}},
        {"dataset": "Grupo2", "columns": "fields", "caption": "NÃO ABERTO"},
        {"dataset": "Grupo3", "columns": "fields", "caption": "DESPESAS"}]})"));
    TReportParams params = Params();
    const std::string text =
        Shell("pdftotext -layout '" + Output(report.PrintReport(params)).string() + "' -");
    for (const char* part :
         {"RECEITAS", "Descrição", "VALOR PREVISTO", "NLEI", "QTD", "Receita de impostos",
          "1.234,50", "Lei 12", "DESPESAS", "ITENS", "SALDO", "Despesa com pessoal", "99,25"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    for (const char* absent :
         {"NÃO ABERTO", "NUMERO", "GRUPO", "escondida", "77", "88", "COLUNA__", "3,00"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
    EXPECT_LT(text.find("Receita de impostos"), text.find("DESPESAS")) << text;
    // The integer is neither money nor left: it ends the row at the right edge.
    const std::string row = text.substr(text.find("Receita de impostos"));
    EXPECT_EQ(row.substr(0, row.find('\n')).back(), '3') << row;
}

// A table of fields may set the shares of its text and number columns and its cells' font: the
// fourteen figures of a wide annex, 999.999.999,99 each, wrap at the shares and size the table
// takes unless it says, and stay whole on one line at the ones it sets.
TEST_F(ReportEngineTest, ATableOfFieldsSetsItsColumnsSharesAndFont) {
    const struct {
        const char* Options;
        size_t Whole;  // the figures printed whole
    } cases[] = {{"", 0}, {R"(, "shares": {"text": 4, "number": 2}, "font": {"size": 6.5})", 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Options);
        auto rows = std::make_shared<TClientDataSet>();
        std::vector<TFieldDef> defs = {Def("DESCRICAO", TFieldType::ftString)};
        std::vector<TFieldValue> row = {"Receitas correntes"};
        for (int i = 1; i <= 14; ++i) {
            defs.push_back(Def("COLUNA__M" + std::to_string(i), TFieldType::ftFMTBcd, 2));
            row.push_back(999999999.99);
        }
        rows->SetFieldDefs(defs);
        rows->Append(row);
        TLibFastReport report;
        Common(report);
        report.AddDataSet("Grupo1", rows);
        report.LoadFastReport(Template("largas.fr3", std::string(R"({
          "format": "torvane-report/1", "parent": "Padrao/frxTabelaPaisagem.fr3",
          "tables": [{"dataset": "Grupo1", "columns": "fields", "grid": true)") +
                                                         c.Options + "}]}"));
        TReportParams params = Params();
        const std::string text =
            Shell("pdftotext -layout '" + Output(report.PrintReport(params)).string() + "' -");
        size_t whole = 0;
        for (size_t at = text.find("999.999.999,99"); at != std::string::npos;
             at = text.find("999.999.999,99", at + 1))
            ++whole;
        EXPECT_EQ(whole, c.Whole) << text;
    }
}

// The print benchmark's report at 1,000 rows (20 groups, three columns, group and grand totals)
// stays a small file: under the 85 KB ReportLab writes for it, tagged, its structure in object
// streams, one paragraph per line of text.
TEST_F(ReportEngineTest, AThousandRowsStayUnderTheirSizeBound) {
    auto rows = std::make_shared<TClientDataSet>();
    rows->SetFieldDefs({Def("GRUPO", TFieldType::ftString), Def("ITEM", TFieldType::ftInteger),
                        Def("DESCRICAO", TFieldType::ftString), Def("VALOR", TFieldType::ftFMTBcd, 2)});
    std::vector<int> order(1000);
    for (int i = 0; i < 1000; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [](int A, int B) {
        return "Grupo " + std::to_string(A % 20 + 1) < "Grupo " + std::to_string(B % 20 + 1);
    });
    for (int i : order)
        rows->Append({"Grupo " + std::to_string(i % 20 + 1), i + 1,
                      "Item de despesa número " + std::to_string(i + 1), ((i % 997) + 1) / 10 / 10.0});
    TLibFastReport report;
    Common(report);
    report.AddDataSet("frxDBItens", rows);
    report.LoadFastReport(Template("itens.fr3", R"({
      "format": "torvane-report/1", "parent": "Padrao/frxTabela.fr3",
      "table": {"dataset": "frxDBItens",
                "group": {"expr": "frxDBItens.GRUPO", "title": "Grupo [frxDBItens.GRUPO]"},
                "columns": [
                  {"title": "Item", "expr": "frxDBItens.ITEM", "width": 20, "align": "right"},
                  {"title": "Descrição", "expr": "frxDBItens.DESCRICAO", "width": 110},
                  {"title": "Valor", "expr": "frxDBItens.VALOR", "width": 30, "align": "right",
                   "format": {"kind": "number", "pattern": "#,##0.00"}, "total": "SUM"}]}})"));
    TReportParams params = Params();
    const fs::path pdf = Output(report.PrintReport(params));
    EXPECT_LT(fs::file_size(pdf), 85000u);
    const std::string info = Shell("pdfinfo '" + pdf.string() + "'");
    EXPECT_TRUE(std::regex_search(info, std::regex("Tagged:\\s+yes"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("PDF version:\\s+1\\.5"))) << info;
    EXPECT_NE(test_files::ReadWhole(pdf).find("/Type /ObjStm"), std::string::npos);
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Item de despesa número 1000"), std::string::npos);
    EXPECT_TRUE(std::regex_search(text, std::regex("Total geral\\s+4\\.930,20"))) << "exact sum";
    // A row's three cells are one paragraph: about one P per printed line, not three.
    const std::string structure = Shell("pdfinfo -struct '" + pdf.string() + "'");
    const int paragraphs = Count(structure, "\n  P");
    const int lines = static_cast<int>(Lines(text).size());
    EXPECT_GE(paragraphs, 1000);
    EXPECT_LE(paragraphs, lines + 10) << lines;
}

// A heading taller than the page (a title of thousands of characters wraps in the page header)
// leaves the body no room: the layout still ends, whatever it then draws outside its place.
// Each print runs in a child process, so a layout that never ends fails the case, not the run.
TEST_F(ReportEngineTest, AHeadingTallerThanThePageStillEnds) {
    const struct {
        const char* Parent;
        size_t TitleLength;
    } cases[] = {
        {"Padrao/frxPadraoRetrato.fr3", 16000},
        {"Padrao/frxPadraoPaisagem.fr3", 40000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Parent) + " " + std::to_string(c.TitleLength));
        std::string title;
        while (title.size() < c.TitleLength) title += "Relatório longo ";
        title.resize(c.TitleLength);
        const fs::path failure = Home / "falha.txt";
        fs::remove(failure);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int code = 0;
            try {
                auto rows = std::make_shared<TClientDataSet>();
                rows->SetFieldDefs({Def("ITEM", TFieldType::ftString)});
                for (int i = 1; i <= 40; ++i) rows->Append({"Item " + std::to_string(i)});
                TLibFastReport report;
                Common(report);
                report.addVariable("Str_Titulo_Relatorio", title);
                report.AddDataSet("frxDB", rows);
                report.LoadFastReport(Template("titulo.fr3", std::string(R"({
                  "format": "torvane-report/1", "parent": ")") + c.Parent + R"(",
                  "bands": [{"name": "Dados", "type": "masterData", "dataset": "frxDB", "height": 5,
                    "objects": [{"type": "text", "left": 0, "top": 0, "width": 80, "height": 5,
                                 "text": "[frxDB.ITEM]"}]}]})"));
                TReportParams params = Params();
                params.TitleRelatorio = title;
                report.PrintReport(params);
            } catch (const std::exception& e) {
                test_files::WriteWhole(failure, e.what());
                code = 2;
            }
            ::_exit(code);
        }
        int status = 0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        pid_t ended = 0;
        while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (ended == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ADD_FAILURE() << "a impressão não terminou em 60 s";
            continue;
        }
        ASSERT_TRUE(WIFEXITED(status)) << status;
        // It ends either with its file or with the record of what it drew outside the page.
        if (WEXITSTATUS(status) == 2)
            EXPECT_NE(test_files::ReadWhole(failure).find("fim da página"), std::string::npos)
                << test_files::ReadWhole(failure).substr(0, 2000);
        else
            EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

// What a report cannot print fails with its own text, and writes nothing.
TEST_F(ReportEngineTest, FailuresNameTheirCause) {
    struct TCase {
        std::string Label, Template, Path, Expected;
    };
    const TCase cases[] = {
        {"missing template", "", "", "Arquivo não encontrado no servidor: "},
        {"not the format", R"({"format": "outro"})", "", "(ruim.fr3, /format)"},
        {"unknown band member", R"({"format": "torvane-report/1", "bands": [
           {"name": "B", "type": "masterData", "heigth": 5}]})", "", "(ruim.fr3, /bands/0/heigth): membro desconhecido"},
        {"bad expression", R"({"format": "torvane-report/1", "bands": [
           {"name": "B", "type": "masterData", "objects": [{"type": "text", "text": "[1 +]"}]}]})",
         "", "(ruim.fr3, /bands/0/objects/0/text)"},
        {"parent outside", R"({"format": "torvane-report/1", "parent": "../../segredo.fr3"})", "",
         "caminho inválido"},
        {"path up", R"({"format": "torvane-report/1"})", "../x", "Caminho de saída inválido: ../x"},
        {"absolute path", R"({"format": "torvane-report/1"})", "/etc", "Caminho de saída inválido: /etc"},
        {"drive path", R"({"format": "torvane-report/1"})", "C:\\x", "Caminho de saída inválido: C:\\x"},
    };
    for (const TCase& c : cases) {
        TLibFastReport report;
        TReportParams params = Params();
        params.Path = c.Path;
        std::string message;
        try {
            const fs::path file = TLibFastReport::TemplatesFolder() / "Teste" / "ruim.fr3";
            fs::remove(file);
            if (!c.Template.empty())
                test_files::WriteWhole(file, c.Template);
            report.LoadFastReport(file.string());
            report.PrintReport(params);
        } catch (const std::exception& e) {
            message = e.what();
        }
        EXPECT_NE(message.find(c.Expected), std::string::npos) << c.Label << ": " << message;
    }
    EXPECT_FALSE(fs::exists(Home / "Files" / "saida.pdf"));
    EXPECT_FALSE(fs::exists(Home / "x"));
    // Without the validation stamp bound (the start binds it, and refuses to run without it), a
    // report that asks for it fails, naming the call.
    {
        TLibFastReport stamped;
        Common(stamped);
        stamped.LoadFastReport(Template("selo.fr3", R"({"format": "torvane-report/1"})"));
        TReportParams params = Params();
        params.validarRelatorio = true;
        std::string message;
        try {
            stamped.PrintReport(params);
        } catch (const std::exception& e) {
            message = e.what();
        }
        EXPECT_EQ(message, "A preparação do selo de validação do relatório: chamada sem ligação na "
                           "inicialização.");
    }
    // No kind of output asked: nothing is written.
    TLibFastReport report;
    Common(report);
    report.LoadFastReport(Template("vazio.fr3", R"({"format": "torvane-report/1"})"));
    TReportParams params = Params(TExportType::etUnknow);
    EXPECT_EQ(report.PrintReport(params), "");
    EXPECT_FALSE(fs::exists(Home / "Files" / "saida.pdf"));
}

}  // namespace
