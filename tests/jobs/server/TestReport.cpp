// The report the print job tests print: a real print operation over CON_ENTIDADE, registered
// under the key of tag 4 as an area would register its own.

#include <memory>
#include <stdexcept>

#include "TestRoutes.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/LibRtti.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/RequestContent.hpp"

namespace TestReport {

void PrintEntities(TLibFastReport& objReport, TReportParams& AReportParams) {
    TReportPrint::Run(objReport, AReportParams, [](TReportPrint::TContext& AContext) {
        auto query = AContext.Connection.GetDataSet(
            "SELECT ENT_CODIGO, ENT_NOME, ENT_CNPJ FROM CON_ENTIDADE ORDER BY ENT_CODIGO");
        // The rows stay with the report; the connection ends with the print.
        AContext.Report.AddDataSet("frxDBEntidades",
                                   std::make_shared<TClientDataSet>(query->DataSet()));
        return std::string("Teste/frxTesteEntidades.fr3");
    });
}

}  // namespace TestReport

void RegisterTestReport() {
    TReportOperations::Register(TPrintTags{4, 44}, TestReport::PrintEntities);
}
