#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ClientData.hpp"
#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "server/core/ReportParams.hpp"

// The frame of a document's note print (the liquidation, payment and restos commitment notes and
// their annulments). A note declares its master dataset, its details, its signatories, what each
// note row sets when it becomes current and its template; Build adds them in that order:
//   the master (Notes, the report's main dataset); each detail, given the statement of the
//   master's current row each time the master moves; the signatories (Sign); the after-scroll;
//   the template's file name (Template, which may add variables first).
// Register makes it the report operation of its key, run through TReportPrint::Run; any failure
// is a TReportError with its text.
// TQuery is the notes' statement: its text (Sql) and its bound values (Values).
namespace TNotePrint {

// A detail of the master: its dataset's name and the statement of the master's current row (a
// dataset of that one row).
template <typename TQuery>
struct TDetail {
    const char* Name;
    std::function<TQuery(IConnection&, TReportParams&, TClientDataSet&)> Query;
};

template <typename TQuery>
struct TNote {
    const char* Master;  // "CDS_Nota_Empenho"
    // The opened master (and what the print sets before its details).
    std::function<std::shared_ptr<IDataSet>(TReportPrint::TContext&)> Notes;
    std::vector<TDetail<TQuery>> Details;
    // Adds the signatories of the note's organ and unit, a detail of the master.
    std::function<void(TReportPrint::TContext&, const std::string& AMaster)> Sign;
    // Each time a note row becomes current: what it sets in the parameters (its organ and
    // unit, whose signatories sign it).
    std::function<void(TReportParams&, const IDataSetCursor&)> AfterScroll;
    // The template's file name, once the datasets are in.
    std::function<std::string(TReportPrint::TContext&)> Template;
};

// The master's current row as a dataset of one row, the form the detail statements read.
TClientDataSet CurrentRow(const IDataSetCursor& ANote);

// The text of the current row's AColumn ("" when null); none when the row has no such column.
std::optional<std::string> Column(const IDataSetCursor& ANote, const char* AColumn);

// The organ and unit of a note row from its DES_ORGUNID ("02.001": organ 02, unit 001); a row
// without that column keeps those of the parameters.
void OrganAndUnitOfOrgUnid(TReportParams& AParams, const IDataSetCursor& ANote);

// Runs APart under TReportPrint::Run: a failure other than a TReportError becomes one with its
// text.
void Run(TLibFastReport& objReport, TReportParams& AReportParams, const TReportPrint::TPart& APart);

template <typename TQuery>
std::string Build(TReportPrint::TContext& AContext, const TNote<TQuery>& ANote) {
    TReportParams& params = AContext.Params;
    IConnection& connection = AContext.Connection;
    AContext.Report.AddDataSet(ANote.Master, ANote.Notes(AContext), true);
    for (const TDetail<TQuery>& detail : ANote.Details)
        AContext.Report.AddDetailDataSet(
            detail.Name, connection.GetDataSet({}, false), ANote.Master,
            [&params, &connection, query = detail.Query](IDataSet& ADetail,
                                                         const IDataSetCursor& AMaster) {
                TClientDataSet row = CurrentRow(AMaster);
                const TQuery statement = query(connection, params, row);
                ADetail.clearParameters();
                ADetail.setSQL(statement.Sql, false);
                statement.Values.BindTo(ADetail);
            });
    ANote.Sign(AContext, ANote.Master);
    AContext.Report.AfterScroll(ANote.Master,
                                [&params, scroll = ANote.AfterScroll](const IDataSetCursor& ARow) {
                                    scroll(params, ARow);
                                });
    // The note prints no template name: the log says which one it was.
    std::string name = ANote.Template(AContext);
    TLibFunctions::PrintLogs(Tlogs{"[TNotePrint.Template]", name}, Settings().ShowLogs);
    return name;
}

// Registers the print of ANote (Build under Run) as the report operation of ATags.
template <typename TQuery>
void Register(TPrintTags ATags, const TNote<TQuery>& ANote) {
    TReportOperations::Register(std::move(ATags), [&ANote](TLibFastReport& objReport,
                                                           TReportParams& AParams) {
        Run(objReport, AParams,
            [&ANote](TReportPrint::TContext& AContext) { return Build(AContext, ANote); });
    });
}

}  // namespace TNotePrint
