#pragma once
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"
#include "framework/RequestRef.hpp"

// How a member of a commitment record (the commitment and its children) is written to its
// column. Each model keeps one table that names, beside the member's column and JSON name, its
// rule; the data access builds and binds its statements from it, so no record writes its
// columns by hand.
enum class TEmpWrite {
    AsIs,         // the number as it is (the no-value integer is null)
    NullBelow1,   // null for a value below 1 (0 and the no-value integer included)
    NullBelow0,   // null only for a negative value, so that 0 is stored
    ZeroBelow1,   // 0 for a value below 1
    Text,         // trimmed; empty (or the no-value text) is null
    TextKept,     // as given, blanks kept; empty (or the no-value text) is null
    TextOrEmpty,  // trimmed; empty stays an empty text, never null
    Amount,       // a number
    Date,         // "dd/mm/yyyy" text as a date; blank is null
    InsertOnly,   // an amount written only when the row is inserted
    User,         // the request's user, never the body's
    Today,        // the current date
    Null,         // always written as null
    ReadOnly      // never written (identifiers, list columns, columns others fill)
};

// One line of such a table: the member's field-table line, its write rule and, for texts, the
// most characters stored (0: no cut).
struct TEmpColumn {
    TModelField Line;
    TEmpWrite Rule = TEmpWrite::ReadOnly;
    size_t MaxChars = 0;
};

// The field table of a model made of these columns (in their order).
template <typename T>
TModelTable EmpModelTable(const char* AClassName, const std::vector<TEmpColumn>& AColumns) {
    std::vector<TModelField> fields;
    fields.reserve(AColumns.size());
    for (const TEmpColumn& column : AColumns) fields.push_back(column.Line);
    return MakeModelTable<T>(AClassName, std::nullopt, std::nullopt, std::move(fields));
}

// The field table of model T made of its columns (T::Columns()), built once: what a model's
// ModelTable() answers.
template <typename T>
const TModelTable& EmpTableOf(const char* AClassName) {
    static const TModelTable table = EmpModelTable<T>(AClassName, T::Columns());
    return table;
}

// A column of a member; dates carry their subtype so that list filters compare dates.
template <typename TModel, typename TMember>
TEmpColumn EmpField(TMember TModel::*AMember, std::string AColumn, std::string AJsonName,
                    TEmpWrite ARule, size_t AMaxChars = 0) {
    TEmpColumn column;
    column.Line = ARule == TEmpWrite::Date
                      ? Field(AMember, std::move(AColumn), std::move(AJsonName), fstDate)
                      : JsonField(AMember, std::move(AColumn), std::move(AJsonName));
    // An amount comes as a JSON number: "100,50" could be a hundred and a half or ten thousand
    // and fifty, and is refused rather than guessed.
    column.Line.NumberOnly = ARule == TEmpWrite::Amount || ARule == TEmpWrite::InsertOnly;
    column.Rule = ARule;
    column.MaxChars = AMaxChars;
    return column;
}

// The JSON name most columns have: the column's name in camel case ("liq_valor" is
// "liqValor", "cod_tipo_ensino" is "codTipoEnsino").
inline std::string EmpJsonName(const std::string& AColumn) {
    std::string name;
    for (size_t i = 0; i < AColumn.size(); ++i)
        name += AColumn[i] == '_' && i + 1 < AColumn.size()
                    ? static_cast<char>(std::toupper(static_cast<unsigned char>(AColumn[++i])))
                    : AColumn[i];
    return name;
}

// A column whose member has the JSON name of the column (EmpJsonName); a column named
// otherwise gives its JSON name.
template <typename TModel, typename TMember>
TEmpColumn EmpField(TMember TModel::*AMember, const std::string& AColumn, TEmpWrite ARule,
                    size_t AMaxChars = 0) {
    return EmpField(AMember, AColumn, EmpJsonName(AColumn), ARule, AMaxChars);
}

namespace TEmpRecords {

// The value of a member of AModel as its rule writes it (User, Today and Null give null: the
// statement supplies them). Raises "Data inválida '<text>'" for a date that is none.
TFieldValue Written(const TModelBase& AModel, const TEmpColumn& AColumn);

// An amount column of a write: its name (upper case) and the JSON name of its member, which
// the refusal of a value it cannot keep names.
struct TAmount {
    std::string Name;
    std::string JsonName;
};

// The statement of one write: its columns, their value markers (":NAME", or CURRENT_DATE) and
// the bound values. Callers may replace a value by name before running it.
struct TWrite {
    std::vector<std::string> Names;
    std::vector<std::string> Marks;
    TLibFunctionsDatabase::TBoundValues Values;
    // The columns written by the Amount rule, then those written by InsertOnly (the balances a
    // new row starts with, often copies of the first): the order in which Run checks them.
    std::vector<TAmount> Amounts;

    // Replaces the value of column AName (upper case).
    void Set(const std::string& AName, TFieldValue AValue) { Values.Set(AName, std::move(AValue)); }
    // The assignments of an UPDATE ("NAME = :NAME, ..."), the columns AKept left as stored.
    std::string Sets(const std::vector<std::string>& AKept = {}) const;
};

// The write of AModel's columns: every rule but ReadOnly, InsertOnly only when AInsert. AUser
// is the request's user. Values are taken now, so a bad date fails before anything runs.
TWrite Prepare(const TModelBase& AModel, const std::vector<TEmpColumn>& AColumns, bool AInsert,
               int AUser);

// Runs the write into ATable: a plain INSERT when AMatching is empty, else UPDATE OR INSERT
// MATCHING (AMatching); with AReturning (" ID, CODIGO") the returned row is the result's first.
// Every amount is first checked against its column as the database declares it (CheckAmount),
// and written as the exact decimal it stands for.
std::shared_ptr<IDataSet> Run(IConnection& AConnection, const std::string& ATable,
                              const TWrite& AWrite, const std::string& AMatching,
                              const std::string& AReturning);

// AValue of the amount column AAmount of ATable as it is written: the decimal of at most the
// column's scale that it stands for (the number a body wrote, free of the binary fraction a
// double carries). Raises a pt-BR message naming AAmount.JsonName for a value with more
// decimals than the column keeps (one that would become 0 is told so), for one beyond the
// column's declared precision, and for one that is no finite number. A column the database
// does not declare as an exact number (DOUBLE PRECISION), or does not know, takes AValue as it
// is.
TFieldValue CheckAmount(IConnection& AConnection, const std::string& ATable,
                        const TAmount& AAmount, const TFieldValue& AValue);

// An integer of a returned or listed row; the no-value integer when null.
using TFieldValues::IntOf;

// Deletes the rows of ATable whose AColumn is AValue; true when one went. A failure is raised
// again as a plain error with the same message.
bool DeleteWhere(IConnection& AConnection, const std::string& ATable, const std::string& AColumn,
                 int AValue);

// The list of the commitment records: AInner as a derived table filtered and ordered by
// AFilter's keys that are T's JSON names, the scope's values bound beside the filter's; paged
// by the request's headers only with APaged. nullptr when no row came back.
template <typename T>
std::shared_ptr<TModelListOf<T>> List(TRequestRef Req, const TQueryDict& AFilter,
                                      IConnection& AConnection, const std::string& AInner,
                                      const char* AMember,
                                      TLibFunctionsDatabase::TBoundValues AScope = {},
                                      const std::string& AOrder = {}, bool APaged = false) {
    return TLibFunctionsDatabase::OpenModelList<T>(APaged ? Req : TRequestRef(), AConnection,
                                                   AInner, AMember, &AFilter, std::move(AScope),
                                                   AOrder);
}
// The same, filtered by the request's own query.
template <typename T>
std::shared_ptr<TModelListOf<T>> List(TRequestRef Req, IConnection& AConnection,
                                      const std::string& AInner, const char* AMember,
                                      TLibFunctionsDatabase::TBoundValues AScope = {},
                                      const std::string& AOrder = {}, bool APaged = false) {
    return List<T>(Req, RequestQuery(Req), AConnection, AInner, AMember, std::move(AScope), AOrder,
                   APaged);
}

// A detail query of the commitment note: its text and bound values; opened by the print.
struct TQuery {
    std::string Sql;
    TLibFunctionsDatabase::TBoundValues Values;

    std::shared_ptr<IDataSet> Open(IConnection& AConnection) const;
};

}  // namespace TEmpRecords
