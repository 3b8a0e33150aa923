#include "reports/engine/ReportXlsxWriter.hpp"

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

#include "reports/engine/ReportText.hpp"
#include "reports/engine/ReportWriterSupport.hpp"

// The sheet is the report's data laid on a grid: every line of text objects of a band (the
// objects sharing a top edge) is a row, every distinct left edge of the text objects is a
// column. The page header is written once (from the first page) and page footers not at all,
// so a many-page report reads as one table. Lines, rectangles, pictures, QR codes and charts
// have no place on the grid and are left out; the PDF is the document of record.
namespace report {
namespace {
namespace xlsx_sheet {

const std::string FailurePrefix = "Falha ao gravar a planilha: ";

// Excel's column width unit is about 1.9 mm of the printed page.
constexpr double MmPerWidthUnit = 1.9;
constexpr double MinLastColumnMm = 10;
// Excel holds at most 32767 characters in a cell; a longer text is cut there.
constexpr size_t MaxCellBytes = 32767;

// The valid UTF-8 of AText, each broken sequence replaced by U+FFFD, cut at AMaxBytes on a
// character boundary (a broken byte would make the package unreadable).
std::string CleanUtf8(std::string_view AText, size_t AMaxBytes = std::string::npos) {
    std::string out;
    out.reserve(AText.size());
    for (size_t i = 0; i < AText.size();) {
        auto point = writer_support::NextCodePoint(AText, i);
        std::string_view piece = point.Code >= 0 ? AText.substr(i, point.Length) : "\xEF\xBF\xBD";
        if (out.size() + piece.size() > AMaxBytes) break;
        out += piece;
        i += point.Length;
    }
    return out;
}

// The sheet's name from the document title, to Excel's rules: none of []:*?/\, no apostrophe
// at either end, at most 31 characters; "Relatório" when nothing is left.
std::string SheetName(const std::string& ATitle) {
    std::string cleaned;
    for (char c : CleanUtf8(ATitle)) {
        if (c == '/' || c == '\\' || c == ':')
            cleaned += '-';
        else if (c == '[' || c == ']' || c == '*' || c == '?')
            continue;
        else if (static_cast<unsigned char>(c) < 0x20)
            cleaned += ' ';
        else
            cleaned += c;
    }
    std::string name;
    int characters = 0;
    for (size_t i = 0; i < cleaned.size() && characters < LXW_SHEETNAME_MAX; ++characters) {
        size_t length = 1;
        while (i + length < cleaned.size() && (static_cast<unsigned char>(cleaned[i + length]) & 0xC0) == 0x80)
            ++length;
        name.append(cleaned, i, length);
        i += length;
    }
    auto trim = [](char c) { return c == ' ' || c == '\''; };
    while (!name.empty() && trim(name.back())) name.pop_back();
    size_t start = 0;
    while (start < name.size() && trim(name[start])) ++start;
    name.erase(0, start);
    // Excel keeps "History" for itself.
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name.empty() || lower == "history") return "Relatório";
    return name;
}

bool HasContent(const TTextItem& AText) {
    return !AText.Text.empty() || (AText.HasValue && !AText.Value.IsNull());
}

// The page header of the first page only, and no page footer: page numbers and the totals
// carried from page to page mean nothing on one sheet.
bool BandOnSheet(const TPlacedBand& ABand, size_t APageIndex) {
    if (ABand.Kind == "pageFooter") return false;
    if (ABand.Kind == "pageHeader") return APageIndex == 0;
    return true;
}

long long ColumnKey(const TTextItem& AText) { return std::llround(AText.Box.X); }
long long RowKey(const TTextItem& AText) { return std::llround(AText.Box.Y * 2); }

// The rows page APageIndex gives the sheet, top to bottom; each row's texts left to right.
std::vector<std::vector<const TTextItem*>> RowsOf(const TPage& APage, size_t APageIndex) {
    std::vector<std::vector<const TTextItem*>> rows;
    for (const TPlacedBand& band : APage.Bands) {
        if (!BandOnSheet(band, APageIndex)) continue;
        std::map<long long, std::vector<const TTextItem*>> lines;
        for (const TItem& item : band.Items)
            if (const auto* text = std::get_if<TTextItem>(&item); text && HasContent(*text))
                lines[RowKey(*text)].push_back(text);
        for (auto& [top, texts] : lines) {
            std::stable_sort(texts.begin(), texts.end(), [](const TTextItem* a, const TTextItem* b) {
                return a->Box.X < b->Box.X;
            });
            rows.push_back(std::move(texts));
        }
    }
    return rows;
}

// "#,##0.00" for two decimals, "#,##0" for none; empty (Excel's general) when the object has
// no number format and the value no scale of its own.
std::string NumberFormat(const TTextItem& AText) {
    int decimals = AText.Decimals;
    if (decimals < 0 && AText.Value.Kind() == TReportValue::TKind::Decimal)
        decimals = AText.Value.Scale();
    if (decimals < 0) return "";
    if (decimals > 30) decimals = 30;
    return decimals == 0 ? "#,##0" : "#,##0." + std::string(decimals, '0');
}

class TSheetWriter {
public:
    TSheetWriter(lxw_workbook* AWorkbook, const std::string& AFileName)
        : FWorkbook(AWorkbook), FFileName(AFileName) {}
    ~TSheetWriter() {
        if (FWorkbook != nullptr) lxw_workbook_free(FWorkbook);
    }
    TSheetWriter(const TSheetWriter&) = delete;
    TSheetWriter& operator=(const TSheetWriter&) = delete;

    [[noreturn]] void Fail(const std::string& AReason) {
        lxw_workbook_free(FWorkbook);
        FWorkbook = nullptr;
        writer_support::Fail(FFileName, FailurePrefix, AReason);
    }

    void Check(lxw_error AError) {
        if (AError != LXW_NO_ERROR) Fail(lxw_strerror(AError));
    }

    // The sheet and its columns, before any page.
    void Begin(const TDocument& AInfo, const TXlsxColumns& AColumns) {
        lxw_doc_properties properties{};
        std::string title = CleanUtf8(AInfo.Title), author = CleanUtf8(AInfo.Author),
                    subject = CleanUtf8(AInfo.Subject);
        if (!title.empty()) properties.title = title.data();
        if (!author.empty()) properties.author = author.data();
        if (!subject.empty()) properties.subject = subject.data();
        Check(workbook_set_properties(FWorkbook, &properties));

        std::string name = SheetName(AInfo.Title);
        if (workbook_validate_sheet_name(FWorkbook, name.c_str()) != LXW_NO_ERROR) name = "Relatório";
        FSheet = workbook_add_worksheet(FWorkbook, name.c_str());
        if (FSheet == nullptr) Fail("não foi possível criar a folha da planilha");

        if (AColumns.Rows > LXW_ROW_MAX)
            Fail("o relatório tem " + std::to_string(AColumns.Rows) +
                 " linhas, mais do que uma planilha comporta (" + std::to_string(LXW_ROW_MAX) + ")");
        LayColumns(AColumns);
    }

    // The rows of the next page, below those of the pages before it.
    void AddPage(const TPage& APage) {
        for (const auto& row : RowsOf(APage, FPages)) {
            if (FRow >= LXW_ROW_MAX)
                Fail("o relatório tem mais linhas do que uma planilha comporta (" +
                     std::to_string(LXW_ROW_MAX) + ")");
            WriteRow(FRow++, row);
        }
        ++FPages;
    }

    // Closes the workbook, which writes the package to the temporary name.
    void Close() {
        errno = 0;
        lxw_error error = workbook_close(FWorkbook);
        int systemError = errno;
        FWorkbook = nullptr;
        if (error == LXW_ERROR_CREATING_XLSX_FILE)
            writer_support::Fail(FFileName, FailurePrefix,
                              "não foi possível criar o arquivo \"" + FFileName + "\" (" +
                                  writer_support::SystemErrorText(systemError) + ")");
        if (error != LXW_NO_ERROR) writer_support::Fail(FFileName, FailurePrefix, lxw_strerror(error));
    }

private:
    // Each distinct left edge a column, its width the gap to the next edge; the last column as
    // wide as its widest text.
    void LayColumns(const TXlsxColumns& AColumns) {
        const auto& edges = AColumns.Widest;
        if (edges.size() > LXW_COL_MAX)
            Fail("o relatório tem " + std::to_string(edges.size()) +
                 " colunas, mais do que uma planilha comporta (" + std::to_string(LXW_COL_MAX) + ")");
        lxw_col_t column = 0;
        for (auto edge = edges.begin(); edge != edges.end(); ++edge, ++column) {
            FColumns[edge->first] = column;
            auto next = std::next(edge);
            double widthMm = next == edges.end() ? std::max(MinLastColumnMm, edge->second)
                                                 : static_cast<double>(next->first - edge->first);
            Check(worksheet_set_column(FSheet, column, column, widthMm / MmPerWidthUnit, nullptr));
        }
    }

    lxw_format* Format(const TTextItem& AText, const std::string& ANumberFormat) {
        auto key = std::make_tuple(AText.Font.Bold, static_cast<int>(AText.HAlign), ANumberFormat);
        auto found = FFormats.find(key);
        if (found != FFormats.end()) return found->second;
        lxw_format* format = workbook_add_format(FWorkbook);
        if (format == nullptr) Fail("não foi possível criar um formato de célula");
        if (AText.Font.Bold) format_set_bold(format);
        switch (AText.HAlign) {
            case THAlign::Left: format_set_align(format, LXW_ALIGN_LEFT); break;
            case THAlign::Center: format_set_align(format, LXW_ALIGN_CENTER); break;
            case THAlign::Right: format_set_align(format, LXW_ALIGN_RIGHT); break;
            case THAlign::Justify: format_set_align(format, LXW_ALIGN_JUSTIFY); break;
        }
        if (!ANumberFormat.empty()) format_set_num_format(format, ANumberFormat.c_str());
        FFormats.emplace(key, format);
        return format;
    }

    void WriteString(lxw_row_t ARow, lxw_col_t AColumn, const std::string& AText, lxw_format* AFormat) {
        Check(worksheet_write_string(FSheet, ARow, AColumn, CleanUtf8(AText, MaxCellBytes).c_str(), AFormat));
    }

    // A number as a number, a date as a date, anything else as its text.
    void WriteCell(lxw_row_t ARow, lxw_col_t AColumn, const TTextItem& AText) {
        const TReportValue& value = AText.Value;
        if (AText.HasValue && value.IsNumber() && std::isfinite(value.AsFloat())) {
            Check(worksheet_write_number(FSheet, ARow, AColumn, value.AsFloat(),
                                         Format(AText, NumberFormat(AText))));
            return;
        }
        if (AText.HasValue && value.Kind() == TReportValue::TKind::Date) {
            TDateTime date = value.AsDate();
            auto parts = date.Decode();
            // Excel counts days from 1900 on; an earlier or empty date stays a text.
            if (!date.IsEmpty() && parts.Year >= 1900 && parts.Year <= 9999) {
                lxw_datetime cell{parts.Year, parts.Month, parts.Day, parts.Hour, parts.Minute,
                                  parts.Second + parts.Millisecond / 1000.0};
                bool hasTime = parts.Hour || parts.Minute || parts.Second || parts.Millisecond;
                Check(worksheet_write_datetime(
                    FSheet, ARow, AColumn, &cell,
                    Format(AText, hasTime ? "dd/mm/yyyy hh:mm:ss" : "dd/mm/yyyy")));
                return;
            }
        }
        WriteString(ARow, AColumn, TReportText::Readable(AText.Text, AText.Font), Format(AText, ""));
    }

    void WriteRow(lxw_row_t ARow, const std::vector<const TTextItem*>& ATexts) {
        // Texts that start at the same column share its cell, joined by a blank.
        std::map<lxw_col_t, std::vector<const TTextItem*>> cells;
        for (const TTextItem* text : ATexts) cells[FColumns.at(ColumnKey(*text))].push_back(text);
        for (const auto& [column, texts] : cells) {
            if (texts.size() == 1) {
                WriteCell(ARow, column, *texts.front());
                continue;
            }
            std::string joined;
            for (const TTextItem* text : texts) {
                if (text->Text.empty()) continue;
                if (!joined.empty()) joined += ' ';
                joined += text->Text;
            }
            WriteString(ARow, column, joined, Format(*texts.front(), ""));
        }
    }

    lxw_workbook* FWorkbook;
    std::string FFileName;
    lxw_worksheet* FSheet = nullptr;
    lxw_row_t FRow = 0;
    size_t FPages = 0;
    std::map<long long, lxw_col_t> FColumns;
    std::map<std::tuple<bool, int, std::string>, lxw_format*> FFormats;
};

}  // namespace xlsx_sheet
}  // namespace

void TXlsxColumns::Add(const TPage& APage) {
    using namespace xlsx_sheet;
    for (const auto& row : RowsOf(APage, FPages)) {
        ++Rows;
        for (const TTextItem* text : row) {
            double& widest = Widest[ColumnKey(*text)];
            widest = std::max(widest, text->Box.W);
        }
    }
    ++FPages;
}

struct TXlsxWriter::TState {
    std::string FileName;
    std::unique_ptr<xlsx_sheet::TSheetWriter> Sheet;
};

TXlsxWriter::TXlsxWriter(const std::string& AFileName, const TDocument& AInfo,
                         const TXlsxColumns& AColumns)
    : F(std::make_unique<TState>()) {
    using namespace xlsx_sheet;
    F->FileName = AFileName;
    const std::string temporary = writer_support::TemporaryName(AFileName);
    // Rows go to the file as they are written, not into a table of the whole sheet, so a long
    // report takes as little memory as a short one. The row files it streams through are made
    // beside the output, not in the system's temporary folder.
    const std::string folder = std::filesystem::path(temporary).parent_path().string();
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = folder.empty() ? nullptr : const_cast<char*>(folder.c_str());
    lxw_workbook* workbook = workbook_new_opt(temporary.c_str(), &options);
    if (workbook == nullptr)
        writer_support::Fail(AFileName, FailurePrefix, "não foi possível iniciar a planilha");
    F->Sheet = std::make_unique<TSheetWriter>(workbook, AFileName);
    F->Sheet->Begin(AInfo, AColumns);
}

TXlsxWriter::~TXlsxWriter() = default;

void TXlsxWriter::AddPage(const TPage& APage) {
    F->Sheet->AddPage(APage);
}

void TXlsxWriter::Finish() {
    F->Sheet->Close();
    writer_support::Commit(F->FileName, xlsx_sheet::FailurePrefix);
}

void WriteXlsx(const TDocument& ADocument, const std::string& AFileName) {
    TXlsxColumns columns;
    for (const TPage& page : ADocument.Pages) columns.Add(page);
    TXlsxWriter writer(AFileName, ADocument, columns);
    for (const TPage& page : ADocument.Pages) writer.AddPage(page);
    writer.Finish();
}

}  // namespace report
