#pragma once

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "framework/ClientData.hpp"
#include "framework/DataSet.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"

// What the prints of a document's note share: the master's row its details read, a text of
// that row, a detail given its statement, and the print run with its failures as report errors.
namespace TNotePrint {

// The master's current row as a dataset of one row, the form the detail statements read.
inline TClientDataSet CurrentRow(const IDataSetCursor& ANote) {
    TClientDataSet row;
    row.SetFieldDefs(ANote.FieldDefs());
    if (ANote.Eof())
        return row;
    std::vector<TFieldValue> values;
    for (int i = 0; i < ANote.FieldCount(); ++i) values.push_back(ANote.Value(i));
    row.Append(std::move(values));
    return row;
}

// The text of column AColumn of the master's row (empty when null); AFound tells whether the
// row has the column.
inline std::string TextOf(const IDataSetCursor& ANote, const char* AColumn, bool& AFound) {
    const int field = ANote.FieldIndex(AColumn);
    AFound = field >= 0;
    if (field < 0)
        return {};
    const TFieldValue value = ANote.Value(field);
    return value.IsNull() ? std::string() : value.AsString();
}

// Gives the detail ADetail the statement AQuery (its Sql and bound Values).
template <class TQuery>
void Rebind(IDataSet& ADetail, const TQuery& AQuery) {
    ADetail.clearParameters();
    ADetail.setSQL(AQuery.Sql, false);
    AQuery.Values.BindTo(ADetail);
}

// The print of the note APart; a failure that is not a report error is raised as one.
inline void Run(TLibFastReport& AReport, TReportParams& AParams, const TReportPrint::TPart& APart) {
    try {
        TReportPrint::Run(AReport, AParams, APart);
    } catch (const TReportError&) {
        throw;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

}  // namespace TNotePrint
