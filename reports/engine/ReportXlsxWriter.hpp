#pragma once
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

}  // namespace report
