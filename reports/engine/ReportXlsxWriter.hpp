#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "reports/engine/ReportDocument.hpp"

// The writer writes AFileName through a temporary name in the same folder and renames it at the
// end, so a reader never sees half a file; a failure leaves no file and throws TReportError with
// its pt-BR text.
namespace report {

// XLSX through libxlsxwriter: one sheet, one row per band line (text objects of a band that
// share a top edge), columns at the distinct left edges of the text objects; cells typed from
// the objects' values (numbers with their decimals, dates as dates, texts as texts); bold and
// alignment kept.
void WriteXlsx(const TDocument& ADocument, const std::string& AFileName);

// The sheet's columns, gathered from every page in order before the sheet is written (a first
// pass of the layout): each distinct left edge with its widest text, and the rows.
class TXlsxColumns {
public:
    void Add(const TPage& APage);

    std::map<long long, double> Widest;  // left edge (mm) -> widest text at it (mm)
    size_t Rows = 0;

private:
    size_t FPages = 0;
};

// The same a page at a time (LayoutReport's page sink feeds it): each page's rows go to the file
// as it is added, so a report of many pages never needs all of them at once. Without Finish
// nothing is written and the temporary file goes.
class TXlsxWriter {
public:
    TXlsxWriter(const std::string& AFileName, const TDocument& AInfo, const TXlsxColumns& AColumns);
    ~TXlsxWriter();
    TXlsxWriter(const TXlsxWriter&) = delete;
    TXlsxWriter& operator=(const TXlsxWriter&) = delete;

    void AddPage(const TPage& APage);
    void Finish();

private:
    struct TState;
    std::unique_ptr<TState> F;
};

}  // namespace report
