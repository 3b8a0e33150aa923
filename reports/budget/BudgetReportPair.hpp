#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"

// The flow every budget and treasury report pair prints through, declared once. A pair is a
// row of a table: its print-operation key and the function that, given the print's request,
// answers what to print as data (TBudgetPrint): the datasets in the order the report takes
// them (queries, in-memory rows, details of a master with the statement for the master's row),
// the variables in their order and the template's file name. The frame binds the filter,
// opens the connection (TReportPrint::Run), registers what the pair answered, loads and prints
// the template; any failure reaches the report job as a plain report error with its message.
struct TBudgetRequest {
    TReportPrint::TContext& Context;
    int Exercicio;
    int Entidade;

    TFilterReport& Filter() const { return Context.Filter; }
    // The header "competencia" ("competencia não informada." when missing).
    int Competencia() const;
    IConnection& Connection() const { return Context.Connection; }
    TReportParams& Params() const { return Context.Params; }
};

// The statement of a detail for the master's current row: set into ADetail (with its
// parameters) each time the master moves.
using TBudgetDetail = std::function<void(IDataSet& ADetail, const IDataSetCursor& AMaster)>;

struct TBudgetDataSet {
    std::string Name;
    std::shared_ptr<IDataSet> Query;       // a query (the master or a detail)
    std::shared_ptr<TClientDataSet> Rows;  // or rows in memory
    std::string Master;                    // for a detail: its master's name
    TBudgetDetail Detail;                  // for a detail: its statement per master row
};

struct TBudgetPrint {
    std::string Template;
    std::vector<TBudgetDataSet> DataSets;
    std::vector<std::pair<std::string, TFieldValue>> Variables;
    // After the datasets are registered: handlers the pair installs on the report itself.
    std::function<void(TLibFastReport& AReport)> Install;

    TBudgetPrint& Query(std::string AName, std::shared_ptr<IDataSet> AQuery) {
        DataSets.push_back({std::move(AName), std::move(AQuery), nullptr, "", nullptr});
        return *this;
    }
    TBudgetPrint& Rows(std::string AName, std::shared_ptr<TClientDataSet> ARows) {
        DataSets.push_back({std::move(AName), nullptr, std::move(ARows), "", nullptr});
        return *this;
    }
    TBudgetPrint& Detail(std::string AName, std::shared_ptr<IDataSet> AQuery, std::string AMaster,
                         TBudgetDetail AStatement) {
        DataSets.push_back({std::move(AName), std::move(AQuery), nullptr, std::move(AMaster),
                            std::move(AStatement)});
        return *this;
    }
    TBudgetPrint& Variable(std::string AName, TFieldValue AValue) {
        Variables.emplace_back(std::move(AName), std::move(AValue));
        return *this;
    }
};

using TBudgetPair = std::function<TBudgetPrint(const TBudgetRequest& ARequest)>;

struct TBudgetPairRow {
    TPrintTags Tags;  // the tags the pair prints
    TBudgetPair Pair;
};

namespace TBudgetReportPair {

// Prints one report through APair.
void Print(TLibFastReport& objReport, TReportParams& AReportParams, const TBudgetPair& APair);

// Registers each row's print operation under its key.
void Register(const std::vector<TBudgetPairRow>& ARows);

// An empty query on AConnection for a detail whose statement its master sets.
std::shared_ptr<IDataSet> EmptyDetail(IConnection& AConnection);

}  // namespace TBudgetReportPair
