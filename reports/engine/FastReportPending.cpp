// TEMPORARY stand-in of the glue until the layout engine lands.
#include <filesystem>

#include "framework/ProgramFolder.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportValue.hpp"

struct TLibFastReport::TData {};

TLibFastReport::TLibFastReport() : FData(std::make_unique<TData>()) {}
TLibFastReport::~TLibFastReport() = default;

TLibFastReport& TLibFastReport::LoadFastReport(const std::string& AFileName) {
    FFile = AFileName;
    if (!std::filesystem::exists(AFileName))
        throw TReportError("Arquivo não encontrado no servidor: " + AFileName);
    return *this;
}
TLibFastReport& TLibFastReport::AddDataSet(const std::string&, std::shared_ptr<IDataSet>, bool) {
    return *this;
}
TLibFastReport& TLibFastReport::AddDataSet(const std::string&, std::shared_ptr<TClientDataSet>) {
    return *this;
}
TLibFastReport& TLibFastReport::addVariable(const std::string&, const TFieldValue&) {
    return *this;
}
TLibFastReport& TLibFastReport::SetVariable(const std::string&, const std::string&) {
    return *this;
}
std::string TLibFastReport::PrintReport(TReportParams&) {
    throw TReportError("O motor de relatórios ainda não está disponível nesta versão.");
}
std::filesystem::path TLibFastReport::TemplatesFolder() {
    return TProgramFolder::Path() / "Relatorios" / "VelmoraWeb";
}
