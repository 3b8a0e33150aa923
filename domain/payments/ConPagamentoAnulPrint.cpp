#include "domain/payments/ConPagamentoAnulPrint.hpp"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/ConEmpenhoPrint.hpp"
#include "domain/payments/ConPagamentoAnulDAO.hpp"
#include "domain/payments/ConPagamentoAnulFonteDAO.hpp"
#include "domain/payments/ValidaContrapartidaDespesaDAO.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"

namespace ConPagamentoAnulPrintDetail {

// The master's current row as a dataset of one row, the form the detail statements read.
TClientDataSet CurrentRow(const IDataSetCursor& ANote) {
    TClientDataSet row;
    row.SetFieldDefs(ANote.FieldDefs());
    if (ANote.Eof())
        return row;
    std::vector<TFieldValue> values;
    for (int i = 0; i < ANote.FieldCount(); ++i) values.push_back(ANote.Value(i));
    row.Append(std::move(values));
    return row;
}

std::string TextOf(const IDataSetCursor& ANote, const char* AColumn, bool& AFound) {
    const int field = ANote.FieldIndex(AColumn);
    AFound = field >= 0;
    if (field < 0)
        return {};
    const TFieldValue value = ANote.Value(field);
    return value.IsNull() ? std::string() : value.AsString();
}

// Gives the detail ADetail the statement AQuery, bound.
void Rebind(IDataSet& ADetail, const TEmpRecords::TQuery& AQuery) {
    ADetail.clearParameters();
    ADetail.setSQL(AQuery.Sql, false);
    AQuery.Values.BindTo(ADetail);
}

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
    try {
        TReportPrint::Run(objReport, AReportParams, ConPagamentoAnulPrintDetail::NotaAnulacao);
    } catch (const TReportError&) {
        throw;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

void TConPagamentoAnulPrint::RegisterReportOperations() {
    TReportOperations::Register("TConPagamentoAnulController.doPrint", doPrint);
}
