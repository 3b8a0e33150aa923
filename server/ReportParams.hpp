#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "server/RequestContent.hpp"

class IDataSet;
class TFilterReport;

// The output format of a report; the print request names the member in "exportType".
enum class TExportType { etDesigner, etPDF, etXLS, etRTF, etPublicacao, etUnknow };

// What the report engine needs to print a report and what it leaves behind (the output path
// in "response").
struct TReportParams {
    int TagRelatorio = 0;
    std::string DataAssinatura;
    std::string org_orgao;
    std::string org_uni;
    std::string Path;
    std::string TitleRelatorio;
    std::string Name;
    std::string entCNPJ;
    int EntidadeSelecionada = 0;
    std::shared_ptr<IDataSet> DataSetAssinaturas;
    std::shared_ptr<IDataSet> DataSetHeader;
    std::shared_ptr<TRequestContent> request;
    std::string response;
    std::shared_ptr<TFilterReport> filter;
    TExportType exportType = TExportType::etDesigner;  // the first member, as a zeroed record
    bool validarRelatorio = false;
    bool isMaquinaBrisden = false;
    int CodigoSistemaInterno = 0;
};

namespace reportParamsDetail {

inline constexpr std::array<std::pair<TExportType, std::string_view>, 6> kExportTypeNames{{
    {TExportType::etDesigner, "etDesigner"},
    {TExportType::etPDF, "etPDF"},
    {TExportType::etXLS, "etXLS"},
    {TExportType::etRTF, "etRTF"},
    {TExportType::etPublicacao, "etPublicacao"},
    {TExportType::etUnknow, "etUnknow"},
}};

inline bool SameTextAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = (b[i] >= 'A' && b[i] <= 'Z') ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y)
            return false;
    }
    return true;
}

}  // namespace reportParamsDetail

// The member named (letters in any case), e.g. "etPDF" or "etpdf"; etUnknow for other names.
inline TExportType ExportTypeFromName(std::string_view AName) {
    for (const auto& [type, name] : reportParamsDetail::kExportTypeNames) {
        if (reportParamsDetail::SameTextAscii(name, AName))
            return type;
    }
    return TExportType::etUnknow;
}

inline std::string ExportTypeName(TExportType AType) {
    for (const auto& [type, name] : reportParamsDetail::kExportTypeNames) {
        if (type == AType)
            return std::string(name);
    }
    return "etUnknow";
}
