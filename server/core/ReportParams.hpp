#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "server/core/RequestContent.hpp"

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

// The member named (letters in any case), e.g. "etPDF" or "etpdf", or "etXLSX" for etXLS;
// etUnknow for other names.
TExportType ExportTypeFromName(std::string_view AName);
std::string ExportTypeName(TExportType AType);
