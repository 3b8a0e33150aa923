/*
 * Prints the four Reinf reports through one callback. doPrint gives Eventos to TReportPrint::Run;
 * Eventos fetches the rows of the tag, adds them to the report and returns the template's name. A
 * tag has to be known in three places: the registration, Modelo and the switch of
 * TReportEventosReinfDAO.
 */
#include "domain/reinf/ReportEventosReinfController.hpp"

#include <exception>
#include <string>

#include "domain/reinf/ReportEventosReinfDAO.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "server/core/ReportParams.hpp"

namespace ReportEventosReinfControllerDetail {

// The template of each tag.
std::string Modelo(int ATag) {
    switch (ATag) {
        case 404:
            return "Rel_LiquidacaoREINF.fr3";
        case 405:
            return "Rel_LiquidacaoRURAL.fr3";
        case 411:
            return "Rel_EventosReinf4000.fr3";
        case 412:
            return "Rel_EvtReinfPagamentos4000.fr3";
        default:
            throw TReportError("Não foi definido o SQL do Relatório");
    }
}

std::string Eventos(TReportPrint::TContext& AContext) {
    TReportEventosReinfDAO dao(AContext.Connection);
    // The rows first: an unknown tag fails with the statement's message.
    auto data = dao.getDatasetMaster(AContext.Params);
    AContext.Report.AddDataSet("frxCds_Padrao", data, true);
    return Modelo(AContext.Params.TagRelatorio);
}

}  // namespace ReportEventosReinfControllerDetail

void TReportEventosReinfController::doPrint(TLibFastReport& objReport,
                                            TReportParams& AReportParams) {
    try {
        TReportPrint::Run(objReport, AReportParams, ReportEventosReinfControllerDetail::Eventos);
    } catch (const TReportError&) {
        // Passed on as it is; this handler stands before the general one, which builds a new
        // TReportError from the text alone.
        throw;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

void TReportEventosReinfController::RegisterReportOperations() {
    // A tag added here without its case in Modelo and in the DAO fails when printed.
    TReportOperations::Register(TPrintTags{404, 405, 411, 412}, doPrint);
}
