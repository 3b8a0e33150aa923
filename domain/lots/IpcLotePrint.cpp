/*
 * Prints the lot reports: the filter's tag picks one query and one template, and the shared report
 * runner does the rest. doPrint hands ConferenciaLote to that runner as a callback, which adds the
 * dataset to the report and returns the template name. Failures leave doPrint as TReportError.
 */
#include "domain/lots/IpcLotePrint.hpp"

#include <exception>
#include <memory>
#include <string>

#include "domain/lots/IpcLoteReportDAO.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace IpcLotePrintDetail {

// The dataset of the filter's tag as "frxCds_Padrao" and the name of its template.
std::string ConferenciaLote(TReportPrint::TContext& AContext) {
    TKvDadosCompetencia dados = ContextOf(*AContext.Params.request);
    TIpcLoteReportDAO dao(AContext.Connection);
    std::shared_ptr<IDataSet> data;
    std::string templateName;
    switch (AContext.Filter.tag_relatorio) {
        case 264:
            data = dao.getloteTributosReport(AContext.Params);
            templateName = AContext.Filter.sintetico != 0 ? "Rel_Conf_Lote_Vexor_Anal.fr3"
                                                          : "Rel_Conf_Lote_Vexor.fr3";
            break;
        case 276:
            data = dao.getLoteEmpenhoReport(AContext.Params);
            templateName = "Rel_Conf_Lote_TYN.fr3";
            break;
        case 400:
            // Unlike the other three queries, this one also takes the user's id, from the context
            // of the request.
            data = dao.getSaldoDotacaoReport(AContext.Params, dados.idusuario);
            templateName = "Rel_insconsitencia_saldo_DotacaoLotes.fr3";
            break;
        case 407:
            data = dao.getLoteEmpenhoAnulReport(AContext.Params);
            templateName = "Rel_Anulacao_Lote_TYN.fr3";
            break;
        default:
            throw TReportError("Relatório não implementado");
    }
    AContext.Report.AddDataSet("frxCds_Padrao", data, true);
    return templateName;
}

}  // namespace IpcLotePrintDetail

void TIpcLotePrint::doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    try {
        TReportPrint::Run(objReport, AReportParams, IpcLotePrintDetail::ConferenciaLote);
    } catch (const TReportError&) {
        // This handler has to stay ahead of the general one, so that a report error passes through
        // unchanged and is not rebuilt from its text alone.
        throw;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

void TIpcLotePrint::RegisterReportOperations() {
    // Keep this list equal to the cases of ConferenciaLote; a tag added only here ends in its
    // default branch and throws.
    TReportOperations::Register(TPrintTags{264, 276, 400, 407}, doPrint);
}
