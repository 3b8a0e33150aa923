#include "domain/restos/ConEmpenhoRestosPrint.hpp"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/ConEmpenhoPrint.hpp"
#include "domain/document_flow/NotePrint.hpp"
#include "domain/restos/ConEmpenhoRestosDAO.hpp"
#include "domain/restos/ConEmpenhoRestosFonteDAO.hpp"
#include "framework/ClientData.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"

namespace ConEmpenhoRestosPrintDetail {

using TNotePrint::CurrentRow;
using TNotePrint::Rebind;
using TNotePrint::TextOf;

std::string Nota(TReportPrint::TContext& AContext) {
    IConnection& connection = AContext.Connection;
    TReportParams& params = AContext.Params;
    auto notes = TConEmpenhoRestosDAO(connection).getNotaEmpenhoRestosReport(params);
    const auto fontes = [&params, &connection](IDataSet& ADetail, const IDataSetCursor& ANote) {
        TClientDataSet row = CurrentRow(ANote);
        Rebind(ADetail,
               TConEmpenhoRestosFonteDAO(connection).getFonteNotaRestosEmpenhoReport(params, row));
    };
    AContext.Report.AddDataSet("frxDBD_Nota", notes, true)
        .AddDetailDataSet("cds_fonte_rec", connection.GetDataSet({}, false), "frxDBD_Nota",
                          fontes);
    TConEmpenhoPrint::AddAssinaturasNota(AContext, "frxDBD_Nota");
    // Each note is signed by the signatories of its organ and unit, when it names them.
    AContext.Report.AfterScroll("frxDBD_Nota", [&params](const IDataSetCursor& ANote) {
        bool found = false;
        const std::string orgao = TextOf(ANote, "DES_ORG_EQUIVALENCIA", found);
        bool foundUnit = false;
        const std::string unidade = TextOf(ANote, "DES_UNID_EQUIVALENCIA", foundUnit);
        if (found && foundUnit) {
            params.org_orgao = orgao;
            params.org_uni = unidade;
        }
    });
    return TConEmpenhoRestosPrint::TemplateName(TLibFunctions::getVersaoEstado());
}

}  // namespace ConEmpenhoRestosPrintDetail

std::string TConEmpenhoRestosPrint::TemplateName(const std::string& AVersaoEstado) {
    return AVersaoEstado == "MT" ? "Nota_Empenho_Restos_MT.fr3" : "nota_empenho_restos.fr3";
}

void TConEmpenhoRestosPrint::doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    TNotePrint::Run(objReport, AReportParams, ConEmpenhoRestosPrintDetail::Nota);
}

void TConEmpenhoRestosPrint::RegisterReportOperations() {
    TReportOperations::Register("TConEmpenhoRestosController.doPrint", doPrint);
}
