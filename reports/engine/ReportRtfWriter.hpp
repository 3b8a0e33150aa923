#pragma once
#include <memory>
#include <string>

#include "reports/engine/ReportDocument.hpp"

// The writer writes AFileName through a temporary name in the same folder and renames it at the
// end, so a reader never sees half a file; a failure leaves no file and throws TReportError with
// its pt-BR text.
namespace report {

// RTF 1.9 of our own: every page's bands as lines of tab-separated texts at the objects'
// left edges, fonts and bold kept, a page break between pages, UTF-8 written as \uN escapes.
void WriteRtf(const TDocument& ADocument, const std::string& AFileName);

}  // namespace report
