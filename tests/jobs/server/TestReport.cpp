// The report the print job tests print: a real print operation over CON_ENTIDADE, registered
// under the key of tag 4 as an area would register its own.

#include <memory>
#include <stdexcept>

#include "TestRoutes.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/LibRtti.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/RequestContent.hpp"

namespace TestReport {

void PrintEntities(TLibFastReport& objReport, TReportParams& AReportParams) {
    auto filter = JsonStringToModel<TFilterReport>(AReportParams.request->body);
    if (!filter)
        throw std::runtime_error("Não foi encontrado os parâmetros para a requisição.");
    AReportParams.filter = filter;
    auto connection = TLibFunctionsDatabase::newConnection(*AReportParams.request);
    auto query = connection->GetDataSet(
        "SELECT ENT_CODIGO, ENT_NOME, ENT_CNPJ FROM CON_ENTIDADE ORDER BY ENT_CODIGO");
    // The rows stay with the report; the connection ends with this operation.
    auto rows = std::make_shared<TClientDataSet>(query->DataSet());
    objReport.AddDataSet("frxDBEntidades", rows);
    objReport.LoadFastReport(
        (TLibFastReport::TemplatesFolder() / "Teste/frxTesteEntidades.fr3").string());
    AReportParams.response = objReport.PrintReport(AReportParams);
}

}  // namespace TestReport

void RegisterTestReport() {
    TReportOperations::Register("TRelatorioPadraoController.doPrintExtratoBancario",
                                TestReport::PrintEntities);
}
