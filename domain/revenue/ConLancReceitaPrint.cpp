/*
 * Builds the datasets and script variables of the collection document report and chooses its
 * layout. doPrint hands Dam to the report runner; Dam opens the master, hangs two details on it
 * and adds a scroll handler, taking each statement with its bound values from TConLancReceitaDAO.
 * The detail statements depend on the current document, so they are rebuilt from a one-row copy of
 * the master whenever it moves.
 */
#include "domain/revenue/ConLancReceitaPrint.hpp"

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "domain/revenue/ConLancReceitaDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"

namespace ConLancReceitaPrintDetail {

// The master's registration, both details and the scroll handler refer to it by this one name, so
// they must agree on it.
constexpr const char* kMaster = "frxDBDAM";

// The master's current row as a dataset of one row, the form the detail statements read.
TClientDataSet CurrentRow(const IDataSetCursor& ADam) {
    TClientDataSet row;
    row.SetFieldDefs(ADam.FieldDefs());
    // Past the end the result has the fields but no row, so a reader still finds the column names.
    if (ADam.Eof())
        return row;
    std::vector<TFieldValue> values;
    for (int i = 0; i < ADam.FieldCount(); ++i) values.push_back(ADam.Value(i));
    row.Append(std::move(values));
    row.First();
    return row;
}

using TDetailQuery = std::function<TEmpRecords::TQuery(TReportParams&, TClientDataSet&)>;

// A detail of the documents, given the statement of the document's row each time it moves.
void AddDetail(TReportPrint::TContext& AContext, const char* AName, TDetailQuery AQuery) {
    TReportParams& params = AContext.Params;
    // The detail starts with no statement, since its text is known only once a document is
    // current. The callback keeps AContext.Params by reference, so the context's parameters must
    // outlive the report's run.
    AContext.Report.AddDetailDataSet(
        AName, AContext.Connection.GetDataSet({}, false), kMaster,
        [&params, AQuery = std::move(AQuery)](IDataSet& ADetail, const IDataSetCursor& ADam) {
            TClientDataSet row = CurrentRow(ADam);
            const TEmpRecords::TQuery query = AQuery(params, row);
            // The previous document's parameters are dropped before the new text is set, and the
            // values are bound last, to that text.
            ADetail.clearParameters();
            ADetail.setSQL(query.Sql, false);
            query.Values.BindTo(ADetail);
        });
}

std::string Dam(TReportPrint::TContext& AContext) {
    IConnection& connection = AContext.Connection;
    TReportParams& params = AContext.Params;
    TLibFastReport& report = AContext.Report;
    const TEmpRecords::TQuery documents =
        TConLancReceitaDAO(connection).getRelDamReceitaReport(params);
    // The master's values are bound before the report receives the dataset.
    auto dam = connection.GetDataSet(documents.Sql, false);
    documents.Values.BindTo(*dam);
    report.AddDataSet(kMaster, dam, true);
    AddDetail(
        AContext, "frxDBDadosFinanceiros",
        [&connection](TReportParams& AParams, TClientDataSet& ARow) {
            return TConLancReceitaDAO(connection).getFinanceiroRelDamReceitaReport(AParams, ARow);
        });
    AddDetail(
        AContext, "frxDBDamAssinatura",
        [&connection](TReportParams& AParams, TClientDataSet& ARow) {
            return TConLancReceitaDAO(connection).getAssinaturaRelDamReceitaReport(AParams, ARow);
        });
    // Each document says whether a signatory's term covers its date.
    report.AfterScroll(kMaster, [&report, &params, &connection](const IDataSetCursor& ADam) {
        TClientDataSet row = CurrentRow(ADam);
        const TEmpRecords::TQuery query =
            TConLancReceitaDAO(connection).getAssinaturaRelDamReceitaReport(params, row);
        // A null result and an empty one both count as no signatory; the pointer is tested before
        // the dataset is read.
        const auto signatory = query.Open(connection);
        report.addVariable("ASSIN", TFieldValue(signatory && !signatory->DataSet().IsEmpty()))
            .addVariable("NumDAMPaginas", TFieldValue(3))
            .doublePass(true);
    });
    // Gives both variables a value before the first scroll, and also when the filter finds no
    // document.
    report.addVariable("ASSIN", TFieldValue(false)).addVariable("NumDAMPaginas", TFieldValue(3));
    return TAscii::Trim(AContext.Filter.tipo_Rec) == "O" ? "Rel_DAM_Orcamentaria.fr3" : "DAM2.fr3";
}

}  // namespace ConLancReceitaPrintDetail

void TConLancReceitaPrint::doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    try {
        TReportPrint::Run(objReport, AReportParams, ConLancReceitaPrintDetail::Dam);
    } catch (const TReportError&) {
        // Passed on as it is; the handler below would keep only the text of an exception.
        throw;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

void TConLancReceitaPrint::RegisterReportOperations() {
    TReportOperations::Register(TPrintTags{42}, doPrint);
}
