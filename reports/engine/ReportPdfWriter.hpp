#pragma once
#include <memory>
#include <string>

#include "reports/engine/ReportDocument.hpp"

// The writer writes AFileName through a temporary name in the same folder and renames it at the
// end, so a reader never sees half a file; a failure leaves no file and throws TReportError with
// its pt-BR text.
namespace report {

// PDF 1.5 through cairo: embedded font subsets, metadata (title, author, subject, creator),
// links, and a tagged structure (Document, one P per text object) so readers see text order.
void WritePdf(const TDocument& ADocument, const std::string& AFileName);

}  // namespace report
