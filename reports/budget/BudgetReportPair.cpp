/*
 * Runs a budget report from the data its pair answers. Register stores one print operation per
 * table row; when it runs, Print reads the header values, calls the pair inside TReportPrint::Run,
 * and hands the datasets, the installed handlers and the variables to the report, in that order.
 * The template name goes back to Run as the callback's result.
 */
#include "reports/budget/BudgetReportPair.hpp"

#include <exception>

#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"

namespace {

// The header values every statement of the pairs takes; "exercicio não informado." and
// "entidade não informada." when missing.
class THeaders : public TReportDataAccess {
public:
    using TReportDataAccess::TReportDataAccess;
    static int Exercise(const TReportParams& AParams) { return Exercicio(AParams); }
    static int Entity(const TReportParams& AParams) { return Entidade(AParams); }
    static int Month(const TReportParams& AParams) { return Competencia(AParams); }
};

}  // namespace

// Read from the parameters on each call, unlike Exercicio and Entidade, which Print reads before
// the pair runs, so a missing month stops just the pairs that ask for it.
int TBudgetRequest::Competencia() const {
    return THeaders::Month(Context.Params);
}

namespace TBudgetReportPair {

void Print(TLibFastReport& objReport, TReportParams& AReportParams, const TBudgetPair& APair) {
    try {
        TReportPrint::Run(objReport, AReportParams, [&APair](TReportPrint::TContext& AContext) {
            const int exercicio = THeaders::Exercise(AContext.Params);
            const int entidade = THeaders::Entity(AContext.Params);
            const TBudgetRequest request{AContext, exercicio, entidade};
            TBudgetPrint print = APair(request);
            TLibFastReport& report = AContext.Report;
            for (TBudgetDataSet& dataset : print.DataSets) {
                // In-memory rows win over a query, and a non-empty Master is what makes a query a
                // detail.
                if (dataset.Rows) {
                    report.AddDataSet(dataset.Name, dataset.Rows);
                } else if (!dataset.Master.empty()) {
                    // Copied because print is destroyed when this callback returns, while the
                    // report keeps the detail's handler.
                    TBudgetDetail statement = dataset.Detail;
                    report.AddDetailDataSet(
                        dataset.Name, dataset.Query, dataset.Master,
                        [statement](IDataSet& ADetail, const IDataSetCursor& AMaster) {
                            statement(ADetail, AMaster);
                        });
                } else {
                    report.AddDataSet(dataset.Name, dataset.Query, true);
                }
            }
            if (print.Install)
                print.Install(report);
            for (const auto& [name, value] : print.Variables) report.addVariable(name, value);
            return print.Template;
        });
    } catch (const std::exception& e) {
        // The message is kept and the exception's original type is lost.
        throw TReportError(e.what());
    }
}

void Register(const std::vector<TBudgetPairRow>& ARows) {
    for (const TBudgetPairRow& row : ARows) {
        // The copy lets the stored operation outlive ARows.
        TBudgetPair pair = row.Pair;
        TReportOperations::Register(
            row.Tags, [pair](TLibFastReport& objReport, TReportParams& AReportParams) {
                Print(objReport, AReportParams, pair);
            });
    }
}

std::shared_ptr<IDataSet> EmptyDetail(IConnection& AConnection) {
    return AConnection.GetDataSet("SELECT 1 AS NADA FROM RDB$DATABASE WHERE 1 = 0", false);
}

}  // namespace TBudgetReportPair
