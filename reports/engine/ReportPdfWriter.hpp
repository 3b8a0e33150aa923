#pragma once
#include <memory>
#include <string>

#include "reports/engine/ReportDocument.hpp"

// The writer writes AFileName through a temporary name in the same folder and renames it at the
// end, so a reader never sees half a file; a failure leaves no file and throws TReportError with
// its pt-BR text.
namespace report {

// PDF 1.5 through cairo: embedded font subsets, metadata (title, author, subject, creator),
// links, and a tagged structure (a Document of paragraphs: one P per line of texts of a band,
// a table row's cells together) so readers see text order. The objects that are not streams
// (the structure above all) are packed, compressed, into object streams with an xref stream.
void WritePdf(const TDocument& ADocument, const std::string& AFileName);

// The same a page at a time: each page is drawn when added and may be dropped after, so a
// report of many pages never needs all of them at once (LayoutReport's page sink feeds it). The
// document's title, author, subject and creator come from AInfo (its pages are not read).
// Without Finish nothing is written and the temporary file goes.
class TPdfWriter {
public:
    TPdfWriter(const std::string& AFileName, const TDocument& AInfo);
    ~TPdfWriter();
    TPdfWriter(const TPdfWriter&) = delete;
    TPdfWriter& operator=(const TPdfWriter&) = delete;

    void AddPage(const TPage& APage);
    // A document without pages gets one blank A4 page.
    void Finish();

private:
    struct TState;
    std::unique_ptr<TState> F;
};

}  // namespace report
