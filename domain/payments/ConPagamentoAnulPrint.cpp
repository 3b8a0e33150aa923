#include "domain/payments/ConPagamentoAnulPrint.hpp"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/ConEmpenhoPrint.hpp"
#include "domain/document_flow/NotePrint.hpp"
#include "domain/payments/ConPagamentoAnulDAO.hpp"
#include "domain/payments/ConPagamentoAnulFonteDAO.hpp"
#include "domain/payments/ValidaContrapartidaDespesaDAO.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"

namespace ConPagamentoAnulPrintDetail {

using TNotePrint::CurrentRow;
using TNotePrint::Rebind;
using TNotePrint::TextOf;

std::string NotaAnulacao(TReportPrint::TContext& AContext) {
    IConnection& connection = AContext.Connection;
    TReportParams& params = AContext.Params;
    auto notes = TConPagamentoAnulDAO(connection).getNotaPagamentoAnulacaoReport(params);
    const auto fontes = [&params, &connection](IDataSet& ADetail, const IDataSetCursor& ANote) {
        TClientDataSet row = CurrentRow(ANote);
        Rebind(ADetail,
               TConPagamentoAnulFonteDAO(connection).getConPagamentoAnulFonteReport(params, row));
    };
    const auto financeiro = [&params, &connection](IDataSet& ADetail, const IDataSetCursor& ANote) {
        TClientDataSet row = CurrentRow(ANote);
        Rebind(ADetail, TvalidaContrapartidaDespesaDAO(connection)
                            .getValidaContrapartidaDespesaReport(params, row));
    };
    AContext.Report.AddDataSet("frxDB_Nota", notes, true)
        .AddDetailDataSet("cds_fonte_rec", connection.GetDataSet({}, false), "frxDB_Nota", fontes)
        .AddDetailDataSet("frxDB_DadosFinanceiros", connection.GetDataSet({}, false), "frxDB_Nota",
                          financeiro);
    TConEmpenhoPrint::AddAssinaturasNota(AContext, "frxDB_Nota");
    // Each note row is signed by the signatories of its organ and unit, when it names them;
    // the details of the row are read lazily, after it.
    AContext.Report.AfterScroll("frxDB_Nota", [&params](const IDataSetCursor& ANote) {
        bool found = false;
        const std::string orgao = TextOf(ANote, "DES_ORG_EQUIVALENCIA", found);
        if (found)
            params.org_orgao = orgao;
        const std::string unidade = TextOf(ANote, "DES_UNID_EQUIVALENCIA", found);
        if (found)
            params.org_uni = unidade;
    });
    return TConPagamentoAnulPrint::TemplateName();
}

}  // namespace ConPagamentoAnulPrintDetail

std::string TConPagamentoAnulPrint::TemplateName() {
    return "nota_op_anulacao.fr3";
}

void TConPagamentoAnulPrint::doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    TNotePrint::Run(objReport, AReportParams, ConPagamentoAnulPrintDetail::NotaAnulacao);
}

void TConPagamentoAnulPrint::RegisterReportOperations() {
    TReportOperations::Register("TConPagamentoAnulController.doPrint", doPrint);
}
