#include "reports/engine/ReportPrint.hpp"

#include <cstdint>

#include "framework/Ascii.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/LibRtti.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvServer.hpp"
#include "server/core/RequestContent.hpp"

namespace {

int HeaderNumber(const TReportParams& AParams, const char* AHeader, const char* AMessage) {
    if (!AParams.request)
        throw TReportError(AMessage);
    const std::string text = AParams.request->header.Value(AHeader);
    const auto value = TStrictNumber::ToInt64(text);
    if (!value || *value < INT32_MIN || *value > INT32_MAX)
        throw TReportError(AMessage);
    return static_cast<int>(*value);
}

}  // namespace

void TReportPrint::Run(TLibFastReport& objReport, TReportParams& AReportParams, const TPart& APart) {
    if (!AReportParams.request)
        throw TReportError("Não foi encontrado os parâmetros para a requisição.");
    std::shared_ptr<TFilterReport> filter = JsonStringToModel<TFilterReport>(AReportParams.request->body);
    if (!filter)
        throw TReportError("Não foi encontrado os parâmetros para a requisição.");
    AReportParams.filter = filter;
    TReportParams params = AReportParams;
    auto connection = TLibFunctionsDatabase::newConnection(*params.request);
    TFastReportPrintDAO shared(*connection);
    if (params.exportType == TExportType::etPublicacao) {
        // Refused before anything is read: without the repository there is nowhere to publish.
        if (TAscii::Trim(TKvServer::pathRepositorio()).empty())
            throw TReportError(TLibFastReport::kNoPublicationRepository);
        params.Path = shared.getCaminhoPublicacao(params, TKvServer::getCodigoEntidade());
        params.Name = std::to_string(filter->idRelPubicacao) + ".pdf";
    }
    TContext context{objReport, params, *filter, *connection, shared};
    const std::string templateName = APart(context);
    // The template is fetched into the templates folder: a name (some are built from the
    // request's values) may not leave it.
    {
        const std::filesystem::path name(templateName);
        bool bad = templateName.empty() || name.is_absolute() || name.has_root_name() ||
                   templateName.find_first_of("\\:") != std::string::npos;
        for (const auto& part : name) bad = bad || part == "..";
        if (bad)
            throw TReportError("Modelo de relatório inválido: " + templateName);
    }
    const std::filesystem::path local = TLibFastReport::TemplatesFolder() / templateName;
    TKvServer::UpdateFile("S1/Relatorios/" + templateName, local.string(), true, TTypeFile::tfFr3,
                          true);
    objReport.LoadFastReport(local.string());
    params.response = objReport.PrintReport(params);
    AReportParams = params;
}

int TReportDataAccess::Exercicio(const TReportParams& AParams) {
    return HeaderNumber(AParams, "exercicio", "exercicio não informado.");
}
int TReportDataAccess::Entidade(const TReportParams& AParams) {
    return HeaderNumber(AParams, "entidade", "entidade não informada.");
}
int TReportDataAccess::Competencia(const TReportParams& AParams) {
    return HeaderNumber(AParams, "competencia", "competencia não informada.");
}
