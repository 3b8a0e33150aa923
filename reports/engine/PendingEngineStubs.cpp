// TEMPORARY stand-ins of engine parts still on their way; removed when they land.
#include <stdexcept>

#include "reports/engine/ReportExpression.hpp"
#include "reports/engine/ReportImage.hpp"
#include "reports/engine/ReportPdfWriter.hpp"
#include "reports/engine/ReportRtfWriter.hpp"
#include "reports/engine/ReportText.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/ReportXlsxWriter.hpp"

namespace {
[[noreturn]] void Pending() {
    throw TReportError("O motor de relatórios ainda não está disponível nesta versão.");
}
}  // namespace

int FormatDecimals(const TReportFormat&) { Pending(); }
std::string FormatReportValue(const TReportValue&, const TReportFormat&) { Pending(); }
std::shared_ptr<const TReportExpression> TReportExpression::Parse(std::string_view) { Pending(); }
const std::vector<TAggregateCall>& TReportExpression::Aggregates() const { Pending(); }
TReportValue TReportExpression::Evaluate(IReportScope&) const { Pending(); }
TReportTextTemplate TReportTextTemplate::Parse(std::string_view) { Pending(); }
std::vector<const TAggregateCall*> TReportTextTemplate::Aggregates() const { Pending(); }
TReportValue TReportTextTemplate::EvaluateSingle(IReportScope&) const { Pending(); }
bool TReportTextTemplate::IsSingleExpression() const { Pending(); }
std::string TReportTextTemplate::Render(IReportScope&, const TReportFormat&) const { Pending(); }
bool TReportValue::AsBoolean() const { Pending(); }
double TReportValue::AsFloat() const { Pending(); }
std::string TReportValue::AsText() const { Pending(); }
int TReportValue::Compare(const TReportValue&, const TReportValue&) { Pending(); }
TReportValue TReportValue::FromField(const TFieldValue&, const TFieldDef&) { Pending(); }
TReportValue TReportValue::FromVariant(const TFieldValue&) { Pending(); }
TReportValue TReportValue::Integer(int64_t) { Pending(); }
TReportValue TReportValue::Text(std::string) { Pending(); }
TReportValue operator+(const TReportValue&, const TReportValue&) { Pending(); }
TReportValue operator/(const TReportValue&, const TReportValue&) { Pending(); }
namespace report {
std::shared_ptr<const TImage> LoadImage(std::string) { Pending(); }
size_t TReportText::FitBytes(const std::string&, const TFont&, double, bool, double) { Pending(); }
double TReportText::HeightMm(const std::string&, const TFont&, double, bool) { Pending(); }
void WritePdf(const TDocument&, const std::string&) { Pending(); }
void WriteRtf(const TDocument&, const std::string&) { Pending(); }
void WriteXlsx(const TDocument&, const std::string&) { Pending(); }
}  // namespace report
