/*
 * Builds the printed annulment note: a master with one row per annulment, a detail with its
 * funding sources, and the signatures. Nota attaches these to the report and returns the
 * template's name, doPrint hands Nota to the shared note runner, and RegisterReportOperations
 * makes doPrint known by name. As the report moves through the master, callbacks refill the detail
 * and put the note's organ and unit into the shared parameters.
 */
#include "domain/restos/ConEmpenhoRestosAnulacaoPrint.hpp"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/ConEmpenhoPrint.hpp"
#include "domain/document_flow/NotePrint.hpp"
#include "domain/restos/ConEmpenhoRestosAnulacaoDAO.hpp"
#include "domain/restos/ConEmpenhoRestosAnulacaoFonDAO.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"

namespace ConEmpenhoRestosAnulacaoPrintDetail {

using TNotePrint::CurrentRow;
using TNotePrint::Rebind;

std::string Nota(TReportPrint::TContext& AContext) {
    IConnection& connection = AContext.Connection;
    TReportParams& params = AContext.Params;
    auto notes = TConEmpenhoRestosAnulacaoDAO(connection).getNotaEmpenhoRestosAnulacaoReport(params);
    // Called for a master row, it rebinds the detail to that row's statement. It holds params and
    // connection by reference, so both must outlive the run of the report.
    const auto fontes = [&params, &connection](IDataSet& ADetail, const IDataSetCursor& ANote) {
        TClientDataSet row = CurrentRow(ANote);
        Rebind(
            ADetail,
            TConEmpenhoRestosAnulacaoFonDAO(connection).getFonteNotaEmpenhoAnulReport(params, row));
    };
    // The detail starts from an empty statement; its real one needs a master row and comes from
    // fontes.
    AContext.Report.AddDataSet("CDS_Nota_Empenho", notes, true)
        .AddDetailDataSet("cds_fonte_rec", connection.GetDataSet({}, false), "CDS_Nota_Empenho",
                          fontes);
    TConEmpenhoPrint::AddAssinaturasNota(AContext, "CDS_Nota_Empenho");
    // DES_ORGUNID "02.001": the organ in its first two characters, the unit in the fourth to
    // the sixth.
    AContext.Report.AfterScroll("CDS_Nota_Empenho", [&params](const IDataSetCursor& ANote) {
        // A negative index means the master has no such column, and the parameters then stay as
        // they are.
        const int field = ANote.FieldIndex("DES_ORGUNID");
        if (field < 0)
            return;
        const TFieldValue value = ANote.Value(field);
        const std::string orgUnid = value.IsNull() ? std::string() : value.AsString();
        params.org_orgao = orgUnid.substr(0, 2);
        // The length test keeps substr from starting past the end, which would throw: "02" gives
        // organ "02" and an empty unit. A null column empties both.
        params.org_uni = orgUnid.size() > 3 ? orgUnid.substr(3, 3) : std::string();
    });
    return TConEmpenhoRestosAnulacaoPrint::TemplateName();
}

}  // namespace ConEmpenhoRestosAnulacaoPrintDetail

std::string TConEmpenhoRestosAnulacaoPrint::TemplateName() {
    return "nota_empenho_restos_anulacao.fr3";
}

void TConEmpenhoRestosAnulacaoPrint::doPrint(TLibFastReport& objReport,
                                             TReportParams& AReportParams) {
    TNotePrint::Run(objReport, AReportParams, ConEmpenhoRestosAnulacaoPrintDetail::Nota);
}

void TConEmpenhoRestosAnulacaoPrint::RegisterReportOperations() {
    TReportOperations::Register("TConEmpenhoRestosAnulacaoController.doPrint", doPrint);
}
