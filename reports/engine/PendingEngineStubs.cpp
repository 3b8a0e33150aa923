// TEMPORARY stand-ins of engine parts still on their way; removed when they land.
#include <stdexcept>

#include "reports/engine/ReportImage.hpp"
#include "reports/engine/ReportPdfWriter.hpp"
#include "reports/engine/ReportText.hpp"
#include "reports/engine/ReportValue.hpp"

namespace {
[[noreturn]] void Pending() {
    throw TReportError("O motor de relatórios ainda não está disponível nesta versão.");
}
}  // namespace

namespace report {
std::shared_ptr<const TImage> LoadImage(std::string) { Pending(); }
size_t TReportText::FitBytes(const std::string&, const TFont&, double, bool, double) { Pending(); }
double TReportText::HeightMm(const std::string&, const TFont&, double, bool) { Pending(); }
void WritePdf(const TDocument&, const std::string&) { Pending(); }
}  // namespace report
