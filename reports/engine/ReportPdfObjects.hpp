#pragma once
#include <cstddef>
#include <functional>
#include <string_view>

// The last step of the PDF writer: cairo writes every object on its own, uncompressed unless it
// is a stream, with a plain cross-reference table. WriteCompact writes the same document with
// the objects that are not streams (the tagged structure, pages, fonts' dictionaries) packed
// into compressed object streams and a compressed cross-reference stream (PDF 1.5), object
// numbers unchanged and streams copied byte for byte. The structure of a long report is most
// of cairo's file and compresses to a small part of it.
namespace report::pdfobjects {

using TWrite = std::function<void(const char* AData, size_t ALength)>;

// A document laid out otherwise (one that has object streams already, as a later cairo may
// write) is written as it is. Throws TReportError("Falha ao gravar o PDF: ...") when the packed
// document cannot be written (too large for its offsets, compression failing).
void WriteCompact(std::string_view APdf, const TWrite& AWrite);

}  // namespace report::pdfobjects
