#include "server/core/ReportParams.hpp"

#include "framework/Ascii.hpp"

namespace {

const std::pair<TExportType, const char*> ExportTypeNames[] = {
    {TExportType::etDesigner, "etDesigner"},
    {TExportType::etPDF, "etPDF"},
    {TExportType::etXLS, "etXLS"},
    {TExportType::etRTF, "etRTF"},
    {TExportType::etPublicacao, "etPublicacao"},
    {TExportType::etUnknow, "etUnknow"},
};

// Other names clients send for a member: the spreadsheet is an .xlsx file, and clients that
// name it by its extension ask for the same spreadsheet.
const std::pair<TExportType, const char*> ExportTypeAliases[] = {
    {TExportType::etXLS, "etXLSX"},
};

}  // namespace

TExportType ExportTypeFromName(std::string_view AName) {
    const std::string wanted = TAscii::Lower(AName);
    for (const auto& [type, name] : ExportTypeNames)
        if (TAscii::Lower(name) == wanted)
            return type;
    for (const auto& [type, name] : ExportTypeAliases)
        if (TAscii::Lower(name) == wanted)
            return type;
    return TExportType::etUnknow;
}

std::string ExportTypeName(TExportType AType) {
    for (const auto& [type, name] : ExportTypeNames)
        if (type == AType)
            return name;
    return "etUnknow";
}
