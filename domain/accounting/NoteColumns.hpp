#pragma once
#include <string>
#include <vector>

#include "framework/DataSet.hpp"
#include "framework/ModelBase.hpp"

// How a member of a journal note or of one of its lines is written to its column. The note and
// line models keep one table each that names, beside the member's column and JSON name, its
// rule; their data access binds every written value through it.
enum class TNoteWrite {
    AsIs,        // the number as it is (the no-value integer is null)
    NullBelow1,  // null for a value below 1 (0 and the no-value integer included)
    NullBelow0,  // null only for a negative value, so that 0 is stored
    Text,        // trimmed; empty (or the no-value text) is null
    Amount,      // a number
    Date,        // "dd/mm/yyyy" text as a date; blank is null
    Number,      // the record's number: given by its data access (numbering)
    User,        // the request's user, never the body's
    Today,       // the current date
    ReadOnly     // never written
};

// One line of such a table: the member's field-table line and its write rule.
struct TNoteColumn {
    TModelField Line;
    TNoteWrite Rule = TNoteWrite::ReadOnly;
};

// The field table of a model made of note columns (in their order).
template <typename T>
TModelTable NoteModelTable(const char* AClassName, const std::vector<TNoteColumn>& AColumns) {
    std::vector<TModelField> fields;
    fields.reserve(AColumns.size());
    for (const TNoteColumn& column : AColumns) fields.push_back(column.Line);
    return MakeModelTable<T>(AClassName, std::nullopt, std::nullopt, std::move(fields));
}

// A note column of a member; dates carry their subtype so that list filters compare dates.
template <typename TModel, typename TMember>
TNoteColumn NoteField(TMember TModel::*AMember, std::string AColumn, std::string AJsonName,
                      TNoteWrite ARule) {
    TNoteColumn column;
    column.Line = ARule == TNoteWrite::Date
                      ? Field(AMember, std::move(AColumn), std::move(AJsonName), fstDate)
                      : JsonField(AMember, std::move(AColumn), std::move(AJsonName));
    column.Rule = ARule;
    return column;
}

namespace TNoteValues {
// The value of a member of AModel as its rule writes it (Number, User and Today give null: the
// data access supplies them). Raises "Data inválida '<text>'" for a date that is none.
TFieldValue Written(const TModelBase& AModel, const TNoteColumn& AColumn);
// The upper-case column names of the written columns (rule other than ReadOnly), in order.
std::vector<std::string> WrittenColumns(const std::vector<TNoteColumn>& AColumns);
}  // namespace TNoteValues
