/*
 * Supplies the data and template of the printed note. doPrint passes Nota to TReportPrint::Run as
 * the step that fills the report, and RegisterReportOperations ties doPrint to its tag.
 */
#include "domain/accounting/ConNotasLancamentosPcaspPrint.hpp"

#include <exception>
#include <string>

#include "domain/accounting/ConNotasLancamentosPcaspDAO.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"

namespace ConNotasLancamentosPcaspPrintDetail {

std::string Nota(TReportPrint::TContext& AContext) {
    TConNotasLancamentosPcaspDAO dao(AContext.Connection);
    // The report template finds its data by this dataset name, so the two must change together.
    AContext.Report.AddDataSet("frxCds_Padrao", dao.getNotaLancamentoReport(AContext.Params), true);
    return "Rel_NotaLancamentoPCASP.fr3";
}

}  // namespace ConNotasLancamentosPcaspPrintDetail

void TConNotasLancamentosPcaspPrint::doPrint(TLibFastReport& objReport,
                                             TReportParams& AReportParams) {
    // A failure (no filter, no template, the query's) goes to the report job as a report error.
    try {
        TReportPrint::Run(objReport, AReportParams, ConNotasLancamentosPcaspPrintDetail::Nota);
    } catch (const std::exception& e) {
        // Only the message text survives; the original exception type is lost here.
        throw TReportError(e.what());
    }
}

void TConNotasLancamentosPcaspPrint::RegisterReportOperations() {
    TReportOperations::Register(TPrintTags{278}, doPrint);
}
