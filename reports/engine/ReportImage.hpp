#pragma once
#include <memory>
#include <string>

#include "reports/engine/ReportDocument.hpp"

namespace report {

// Decodes a picture's header: PNG, JPEG (baseline or progressive) or BMP (uncompressed 24 or
// 32 bits, or 8 bits with a palette). Throws TReportError("Imagem inválida ...") otherwise.
std::shared_ptr<const TImage> LoadImage(std::string ABytes);

}  // namespace report
