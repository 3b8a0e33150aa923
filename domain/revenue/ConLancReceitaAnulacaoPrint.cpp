/*
 * Connects the annulment note to the report engine: the tag leads to doPrint, which has
 * TReportPrint::Run call NotaAnulacao for the rows and the template name.
 */
#include "domain/revenue/ConLancReceitaAnulacaoPrint.hpp"

#include <exception>

#include "domain/revenue/ConLancReceitaAnulacaoDAO.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"

namespace ConLancReceitaAnulacaoPrintDetail {

std::string NotaAnulacao(TReportPrint::TContext& AContext) {
    auto notes =
        TConLancReceitaAnulacaoDAO(AContext.Connection).getRelDamReceitaReport(AContext.Params);
    // The rows are already open here, and the dataset name has to match the one the template binds
    // to.
    AContext.Report.AddDataSet("Cds_Nota_Anul_Receita", notes, true);
    return "Nota_Anulacao_Receita.fr3";
}

}  // namespace ConLancReceitaAnulacaoPrintDetail

void TConLancReceitaAnulacaoPrint::doPrint(TLibFastReport& objReport,
                                           TReportParams& AReportParams) {
    try {
        TReportPrint::Run(objReport, AReportParams,
                          ConLancReceitaAnulacaoPrintDetail::NotaAnulacao);
    } catch (const TReportError&) {
        // Passed on unchanged; other standard exceptions are turned into a TReportError with their
        // text below.
        throw;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

void TConLancReceitaAnulacaoPrint::RegisterReportOperations() {
    TReportOperations::Register(TPrintTags{156}, doPrint);
}
