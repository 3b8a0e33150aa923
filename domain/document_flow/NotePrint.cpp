#include "domain/document_flow/NotePrint.hpp"

#include <exception>
#include <utility>

#include "reports/engine/ReportValue.hpp"

namespace TNotePrint {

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

std::optional<std::string> Column(const IDataSetCursor& ANote, const char* AColumn) {
    const int field = ANote.FieldIndex(AColumn);
    if (field < 0)
        return std::nullopt;
    const TFieldValue value = ANote.Value(field);
    return value.IsNull() ? std::string() : value.AsString();
}

void OrganAndUnitOfOrgUnid(TReportParams& AParams, const IDataSetCursor& ANote) {
    const std::optional<std::string> orgUnid = Column(ANote, "DES_ORGUNID");
    if (!orgUnid)
        return;
    AParams.org_orgao = orgUnid->substr(0, 2);
    AParams.org_uni = orgUnid->size() > 3 ? orgUnid->substr(3, 3) : std::string();
}

void Run(TLibFastReport& objReport, TReportParams& AReportParams,
         const TReportPrint::TPart& APart) {
    try {
        TReportPrint::Run(objReport, AReportParams, APart);
    } catch (const TReportError&) {
        throw;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

}  // namespace TNotePrint
