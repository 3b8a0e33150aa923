#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "reports/engine/ReportRtfWriter.hpp"
#include "reports/engine/ReportXlsxWriter.hpp"
#include "support/Files.hpp"

namespace reportXlsxRtfTest {

namespace fs = std::filesystem;
using namespace report;

// A folder of this test run, removed at the end.
class TTempFolder {
public:
    TTempFolder()
        : FPath(fs::temp_directory_path() /
                ("report_xlsx_rtf_" + std::to_string(::getpid()) + "_" + std::to_string(++FCount))) {
        fs::create_directories(FPath);
    }
    ~TTempFolder() {
        std::error_code ignored;
        fs::remove_all(FPath, ignored);
    }
    std::string File(const std::string& AName) const { return (FPath / AName).string(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(FPath)) names.push_back(entry.path().filename());
        return names;
    }

private:
    static inline int FCount = 0;
    fs::path FPath;
};

// One member of an XLSX package, through unzip as a person would open it.
std::string Unzip(const std::string& AFile, const std::string& AMember) {
    std::string command = "unzip -p '" + AFile + "' '" + AMember + "' 2>/dev/null";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return "";
    std::string out;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

size_t Count(const std::string& AText, const std::regex& APattern) {
    return static_cast<size_t>(std::distance(std::sregex_iterator(AText.begin(), AText.end(), APattern),
                                             std::sregex_iterator()));
}

TTextItem Text(double AX, double AY, double AW, std::string AText, bool ABold = false,
               THAlign AAlign = THAlign::Left) {
    TTextItem item;
    item.Box = {AX, AY, AW, 4.5};
    item.Text = std::move(AText);
    item.Font.Bold = ABold;
    item.HAlign = AAlign;
    return item;
}

TTextItem Valued(double AX, double AY, double AW, TReportValue AValue, int ADecimals,
                 std::string AShown) {
    TTextItem item = Text(AX, AY, AW, std::move(AShown), false, THAlign::Right);
    item.Value = std::move(AValue);
    item.HasValue = true;
    item.Decimals = ADecimals;
    return item;
}

TPlacedBand Band(std::string AKind, double ATop, std::vector<TItem> AItems) {
    TPlacedBand band;
    band.Name = AKind + "1";
    band.Kind = std::move(AKind);
    band.Top = ATop;
    band.Height = 5;
    band.Items = std::move(AItems);
    return band;
}

// One data line: a text, an integer, a decimal and a date, at the columns 15, 80, 110 and 150 mm.
TPlacedBand DataRow(double ATop, const std::string& AName, int64_t ACount, int64_t ACents,
                    int ADecimals, TDateTime ADate) {
    TReportValue amount = TReportValue::Decimal(ACents, 2);
    return Band("masterData", ATop,
                {Text(15, ATop, 60, AName),
                 Valued(80, ATop, 25, TReportValue::Integer(ACount), 0, std::to_string(ACount)),
                 Valued(110, ATop, 35, amount, ADecimals, amount.AsText()),
                 Valued(150, ATop, 30, TReportValue::Date(ADate), -1,
                        FormatDateTime("dd/mm/yyyy", ADate))});
}

// Two pages, each with the page header and a page footer; the first with the column titles,
// the second with the summary.
TDocument TwoPages() {
    auto header = [](double ATop) {
        return Band("pageHeader", ATop,
                    {Text(15, ATop, 180, "Relatório de Empenhos", true, THAlign::Center),
                     Text(15, ATop + 5, 180, "Município de Exemplo")});
    };
    auto footer = [](int APage) {
        return Band("pageFooter", 280, {Text(150, 280, 45, "Página " + std::to_string(APage) + " de 2")});
    };
    TDocument document;
    document.Title = "Empenhos: 03/2024";
    document.Author = "Contabilidade";
    document.Subject = "Empenhos do mês";
    TPage first;
    first.Bands = {header(10),
                   Band("masterHeader", 22,
                        {Text(15, 22, 60, "Credor", true), Text(80, 22, 25, "Qtde", true),
                         Text(110, 22, 35, "Valor", true), Text(150, 22, 30, "Data", true)}),
                   DataRow(28, "Fornecedor Ação", 7, 123450, 2, TDateTime::Encode(2024, 3, 15)),
                   DataRow(33, "Papelaria Central", 3, 999, 2, TDateTime::Encode(2024, 3, 20)),
                   footer(1)};
    TPage second;
    second.Bands = {header(10),
                    DataRow(22, "Gráfica Norte", 12, 500000, -1, TDateTime::Encode(2024, 3, 28)),
                    Band("reportSummary", 30,
                         {Text(15, 30, 60, "Total", true),
                          Valued(110, 30, 35, TReportValue::Decimal(624449, 2), 2, "6.244,49")}),
                    footer(2)};
    document.Pages = {first, second};
    return document;
}

// The text of cell ARef of a sheet whose shared strings are ASharedStrings: its number, or its
// string (inline, as a sheet written row by row holds them, or shared).
std::string Cell(const std::string& ASheet, const std::string& AStrings, const std::string& ARef) {
    std::smatch match;
    if (std::regex_search(ASheet, match,
                          std::regex("<c r=\"" + ARef +
                                     "\"[^>]*t=\"inlineStr\"[^>]*><is><t[^>]*>([^<]*)</t></is></c>")))
        return "'" + match[1].str() + "'";
    if (!std::regex_search(ASheet, match,
                           std::regex("<c r=\"" + ARef + "\"([^>]*)><v>([^<]*)</v></c>")))
        return "<none>";
    if (match[1].str().find("t=\"s\"") == std::string::npos) return match[2];
    std::vector<std::string> strings;
    std::regex item("<si><t[^>]*>([^<]*)</t></si>");
    for (auto it = std::sregex_iterator(AStrings.begin(), AStrings.end(), item); it != std::sregex_iterator(); ++it)
        strings.push_back((*it)[1]);
    size_t index = std::stoul(match[2]);
    return index < strings.size() ? "'" + strings[index] + "'" : "<bad index>";
}

TEST(ReportXlsxWriter, LaysTheDocumentOnOneSheetWithTypedCells) {
    TTempFolder folder;
    std::string file = folder.File("empenhos.xlsx");
    WriteXlsx(TwoPages(), file);

    std::string sheet = Unzip(file, "xl/worksheets/sheet1.xml");
    std::string strings = Unzip(file, "xl/sharedStrings.xml");
    ASSERT_FALSE(sheet.empty());
    EXPECT_EQ(sheet.find("Página"), std::string::npos);
    // Header (2 lines) once, column titles, three data lines, the summary; no footers.
    EXPECT_EQ(Count(sheet, std::regex("<row ")), 7u);
    EXPECT_EQ(strings.find("Página"), std::string::npos);
    // Four columns, at the four distinct left edges.
    EXPECT_EQ(Count(sheet, std::regex("<col ")), 4u);

    struct TCase {
        const char* Ref;
        const char* Expected;
    } cases[] = {
        {"A1", "'Relatório de Empenhos'"}, {"A2", "'Município de Exemplo'"}, {"D3", "'Data'"},
        {"A4", "'Fornecedor Ação'"},       {"B4", "7"},                       {"C4", "1234.5"},
        {"D4", "45366"},                   {"C5", "9.99"},                    {"A6", "'Gráfica Norte'"},
        {"C6", "5000"},                    {"A7", "'Total'"},                 {"C7", "6244.49"},
        {"A8", "<none>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Cell(sheet, strings, c.Ref), c.Expected) << c.Ref;

    // Number and date formats, bold, and formats shared between the cells that look alike.
    std::string styles = Unzip(file, "xl/styles.xml");
    EXPECT_NE(styles.find("formatCode=\"#,##0.00\""), std::string::npos);
    EXPECT_NE(styles.find("formatCode=\"#,##0\""), std::string::npos);
    EXPECT_NE(styles.find("formatCode=\"dd/mm/yyyy\""), std::string::npos);
    EXPECT_NE(styles.find("<b/>"), std::string::npos);
    std::smatch xfs;
    ASSERT_TRUE(std::regex_search(styles, xfs, std::regex("<cellXfs count=\"(\\d+)\"")));
    EXPECT_LE(std::stoi(xfs[1]), 8);

    std::string core = Unzip(file, "docProps/core.xml");
    EXPECT_NE(core.find("<dc:title>Empenhos: 03/2024</dc:title>"), std::string::npos);
    EXPECT_NE(core.find("<dc:creator>Contabilidade</dc:creator>"), std::string::npos);
    EXPECT_NE(core.find("<dc:subject>Empenhos do mês</dc:subject>"), std::string::npos);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"empenhos.xlsx"});
}

TEST(ReportXlsxWriter, NamesTheSheetAfterTheTitleByExcelRules) {
    struct TCase {
        std::string Title;
        std::string Sheet;
    } cases[] = {
        {"Balancete: 01/2024 [final]*", "Balancete- 01-2024 final"},
        {"", "Relatório"},
        {"[]*?", "Relatório"},
        {"'Empenhos'", "Empenhos"},
        {"Demonstrativo da Execução Orçamentária Anual", "Demonstrativo da Execução Orçam"},
    };
    TTempFolder folder;
    for (const auto& c : cases) {
        TDocument document;
        document.Title = c.Title;
        document.Pages.resize(1);
        document.Pages[0].Bands = {Band("masterData", 10, {Text(10, 10, 50, "x")})};
        std::string file = folder.File("nome.xlsx");
        WriteXlsx(document, file);
        std::string workbook = Unzip(file, "xl/workbook.xml");
        EXPECT_NE(workbook.find("<sheet name=\"" + c.Sheet + "\""), std::string::npos)
            << c.Title << "\n" << workbook;
    }
}

std::string WriteRtfText(const TDocument& ADocument) {
    TTempFolder folder;
    std::string file = folder.File("documento.rtf");
    WriteRtf(ADocument, file);
    return test_files::ReadWhole(file);
}

TEST(ReportRtfWriter, WritesEveryPageAsLinesOfTabbedTexts) {
    std::string rtf = WriteRtfText(TwoPages());

    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff0", 0), 0u);
    EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fnil\\fcharset0 Liberation Sans;}}"), std::string::npos);
    // A4 from the first page, the left margin at the leftmost text (15 mm).
    EXPECT_NE(rtf.find("\\paperw11906\\paperh16838\\margl850"), std::string::npos);
    // One page break between the two pages, none after the last.
    EXPECT_EQ(Count(rtf, std::regex("\\\\page(?![a-z])")), 1u);
    // The page header and footer are on each page here: the RTF is paged like the PDF.
    EXPECT_EQ(Count(rtf, std::regex("Relat\\\\u243\\?rio de Empenhos")), 2u);
    EXPECT_EQ(Count(rtf, std::regex("P\\\\u225\\?gina \\d de 2")), 2u);
    // The accented word as \u escapes, bold kept for the titles, not for the data.
    EXPECT_NE(rtf.find("Fornecedor A\\u231?\\u227?o}"), std::string::npos);
    EXPECT_EQ(Count(rtf, std::regex("\\{[^{}]*\\\\b(?![a-z])[^{}]* Credor\\}")), 1u);
    EXPECT_EQ(Count(rtf, std::regex("\\{[^{}]*\\\\b(?![a-z])[^{}]* Papelaria Central\\}")), 0u);
    EXPECT_NE(rtf.find("\\fs18"), std::string::npos);
    // The data line: one paragraph, the first text at the margin, the others after tabs to
    // stops at their places (the right-aligned numbers at their right edges).
    std::smatch line;
    ASSERT_TRUE(std::regex_search(rtf, line, std::regex("\\\\pard[^\\n]*Papelaria Central[^\\n]*\\\\par")));
    EXPECT_EQ(Count(line.str(), std::regex("\\\\tab(?![a-z])")), 3u);
    EXPECT_EQ(Count(line.str(), std::regex("\\\\tqr\\\\tx")), 3u);
    // Gaps between lines become space before them, but the page-high gap above the footer
    // does not push it onto a page of its own (8 mm at most).
    std::regex spaceBefore("\\\\sb(\\d+)");
    for (auto it = std::sregex_iterator(rtf.begin(), rtf.end(), spaceBefore); it != std::sregex_iterator(); ++it)
        EXPECT_LE(std::stoi((*it)[1]), 454) << (*it)[0];
    EXPECT_TRUE(rtf.ends_with("}\n"));
}

TEST(ReportRtfWriter, EscapesTheTexts) {
    struct TCase {
        std::string Text;
        std::string Written;
    } cases[] = {
        {"C:\\pasta {a}", "C:\\\\pasta \\{a\\}"},
        {"Linha 1\nLinha 2", "Linha 1\\line Linha 2"},
        {"Preço € 5", "Pre\\u231?o \\u8364? 5"},
        {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},  // past 16 bits: a surrogate pair
        {"a\xFF" "b", "a?b"},                          // a broken byte
    };
    for (const auto& c : cases) {
        TDocument document;
        document.Pages.resize(1);
        document.Pages[0].Bands = {Band("masterData", 10, {Text(10, 10, 50, c.Text)})};
        std::string rtf = WriteRtfText(document);
        EXPECT_NE(rtf.find(" " + c.Written + "}"), std::string::npos) << c.Text << "\n" << rtf;
    }
}

TEST(ReportXlsxRtfFiles, AFailedWriteThrowsAndLeavesNoFile) {
    struct TCase {
        const char* Name;
        void (*Write)(const TDocument&, const std::string&);
        const char* Message;
    } cases[] = {
        {"planilha.xlsx", WriteXlsx, "Falha ao gravar a planilha: "},
        {"documento.rtf", WriteRtf, "Falha ao gravar o documento RTF: "},
    };
    TTempFolder folder;
    for (const auto& c : cases) {
        std::string file = folder.File(std::string("falta/") + c.Name);
        try {
            c.Write(TwoPages(), file);
            ADD_FAILURE() << c.Name << " was written into a missing folder";
        } catch (const TReportError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.Message, 0), 0u) << error.what();
            EXPECT_NE(std::string(error.what()).find("a pasta não existe"), std::string::npos)
                << error.what();
        }
        EXPECT_TRUE(folder.Names().empty());
    }
    // A file of the same name is replaced whole, and no temporary file stays behind.
    for (const auto& c : cases) {
        std::string file = folder.File(c.Name);
        test_files::WriteWhole(file, "velho");
        c.Write(TwoPages(), file);
        EXPECT_NE(test_files::ReadWhole(file), "velho");
    }
    auto names = folder.Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"documento.rtf", "planilha.xlsx"}));
}

}  // namespace reportXlsxRtfTest

namespace reportXlsxRtfTest {

// An html text reaches the spreadsheet and the RTF as it reads: its formatting tags left out,
// every other character kept; a plain text keeps its tags.
TEST(ReportXlsxRtfFiles, HtmlTextsLeaveTheirFormattingTagsOut) {
    TDocument document;
    document.Pages.resize(1);
    TTextItem html = Text(10, 10, 150, "<b>FUNDAMENTAÇÃO LEGAL:</b> a <br> b");
    html.Font.Html = true;
    document.Pages[0].Bands = {Band("masterData", 10, {html, Text(10, 20, 150, "<b>cru</b>")})};
    const std::string rtf = WriteRtfText(document);
    EXPECT_NE(rtf.find("FUNDAMENTA\\u199?\\u195?O LEGAL: a <br> b}"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find(" <b>cru</b>}"), std::string::npos) << rtf;
    TTempFolder folder;
    const std::string file = folder.File("html.xlsx");
    WriteXlsx(document, file);
    const std::string strings = Unzip(file, "xl/worksheets/sheet1.xml");
    EXPECT_NE(strings.find("FUNDAMENTAÇÃO LEGAL: a &lt;br&gt; b"), std::string::npos) << strings;
    EXPECT_NE(strings.find("&lt;b&gt;cru&lt;/b&gt;"), std::string::npos) << strings;
}

}  // namespace reportXlsxRtfTest
