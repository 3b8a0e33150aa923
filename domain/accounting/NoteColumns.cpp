#include "domain/accounting/NoteColumns.hpp"

#include <variant>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"

namespace TNoteValues {

namespace NoteColumnsDetail {
using TFieldValues::IntOf;
}  // namespace NoteColumnsDetail
using namespace NoteColumnsDetail;

TFieldValue Written(const TModelBase& AModel, const TNoteColumn& AColumn) {
    const TFieldValue value = AColumn.Line.Get(AModel);
    switch (AColumn.Rule) {
    case TNoteWrite::AsIs:
        return TCreditorValues::Integer(IntOf(value));
    case TNoteWrite::NullBelow1: {
        const int number = IntOf(value);
        return number < 1 ? TFieldValue() : TFieldValue(number);
    }
    case TNoteWrite::NullBelow0: {
        const int number = IntOf(value);
        return number < 0 ? TFieldValue() : TFieldValue(number);
    }
    case TNoteWrite::Text:
        return TCreditorValues::Text(value.IsNull() ? std::string() : value.AsString());
    case TNoteWrite::Amount:
        return value.IsNull() ? TFieldValue(0.0) : TFieldValue(value.AsFloat());
    case TNoteWrite::Date:
        return TCreditorValues::PtBrDate(value.IsNull() ? std::string() : value.AsString());
    case TNoteWrite::Number:
    case TNoteWrite::User:
    case TNoteWrite::Today:
    case TNoteWrite::ReadOnly:
        break;
    }
    return TFieldValue();
}

std::vector<std::string> WrittenColumns(const std::vector<TNoteColumn>& AColumns) {
    std::vector<std::string> names;
    for (const TNoteColumn& column : AColumns)
        if (column.Rule != TNoteWrite::ReadOnly)
            names.push_back(TAscii::Upper(column.Line.Column));
    return names;
}

}  // namespace TNoteValues
