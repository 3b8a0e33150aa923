/*
 * Turns a lookup's declaration and a request into SQL, runs it and answers the open data set on
 * its first row, or nullptr when it is empty. Open drives the path: the context is gathered, the
 * spec's Build gives the base statement, the filter and paging are added, and the list runs before
 * any count. When the list fails, the filter's keys are checked against the select's columns,
 * which may replace the database error with a clearer one. The context keeps only a pointer to the
 * query keys, so their dictionary has to outlive it.
 */
#include "domain/registries/LookupPattern.hpp"

#include "framework/StrictNumber.hpp"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/Filters.hpp"
#include "framework/Paginate.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace LookupPatternDetail {

// Static, so that the pointer taken from it stays valid and a request without a view still gives
// the context a query that is not null.
const TQueryDict& EmptyQuery() {
    static const TQueryDict empty;
    return empty;
}

// Live requests keep their names as sent, snapshots in lower case; both are name to value.
const TQueryDict* QueryOf(TRequestRef ARequest) {
    if (const TRequestView* request = ARequest.View())
        return &request->QueryValues();
    return &EmptyQuery();
}

std::string PathOf(TRequestRef ARequest) {
    if (const TRequestView* request = ARequest.View())
        return request->Path();
    return {};
}

// The list and the count are given the same vector, so the count also receives the paging values,
// which its text does not name.
void Bind(IDataSet& ADataSet, const std::vector<std::pair<std::string, TFieldValue>>& AValues) {
    for (const auto& [name, value] : AValues) ADataSet.addParameter(name, value);
}

// A total beyond the int range stops at the limit: 3000000000 becomes 2147483647 instead of
// turning into an unrelated number.
int ClampToInt(int64_t AValue) {
    return static_cast<int>(std::clamp<int64_t>(AValue, INT_MIN, INT_MAX));
}

}  // namespace LookupPatternDetail

std::string TLookupContext::QueryValue(std::string_view AName) const {
    if (Query == nullptr)
        return {};
    // The exact name wins when two keys differ only in letter case; without it, the scan below
    // takes the first match in the dictionary's order.
    if (auto it = Query->find(std::string(AName)); it != Query->end())
        return it->second;
    const std::string lower = TAscii::Lower(AName);
    for (const auto& [name, value] : *Query)
        if (TAscii::Lower(name) == lower)
            return value;
    return {};
}

int TLookupContext::RequiredInteger(std::string_view AName, const std::string& AMissing) const {
    // Trimmed before the test, so a value of blanks counts as missing and " 7 " is read as "7".
    const std::string text = TAscii::Trim(QueryValue(AName));
    if (text.empty())
        throw std::invalid_argument(AMissing);
    return TStrictNumber::NamedInt(AName, text);
}

std::optional<int> TLookupContext::OptionalInteger(std::string_view AName) const {
    const std::string text = TAscii::Trim(QueryValue(AName));
    // Only a blank or absent value gives nullopt; malformed text still goes to the strict reader
    // and is not treated as absent.
    if (text.empty())
        return std::nullopt;
    return TStrictNumber::NamedInt(AName, text);
}

int TLookupContext::ReportTag() const {
    const int tag = RequiredInteger("tag", "O query params tag é obrigatório");
    // Zero and negative tags get a message of their own, apart from the one for a missing tag.
    if (tag <= 0)
        throw std::invalid_argument("O valor informado para a tag é inválido.");
    return tag;
}

// Tells presence, not content: a key sent with a blank value gives true here, while
// OptionalInteger gives nullopt for it.
bool TLookupContext::HasQuery(std::string_view AName) const {
    if (Query == nullptr)
        return false;
    const std::string lower = TAscii::Lower(AName);
    for (const auto& entry : *Query)
        if (TAscii::Lower(entry.first) == lower)
            return true;
    return false;
}

TFieldValue TLookupContext::VersaoEstadoValue() const {
    return TFieldValue::TextOrNull(VersaoEstado);
}

namespace LookupPatternDetail {

// The statements of a lookup; with AValues, the filter and paging values are bound and added
// to them, else written as literals.
TLookupStatements BuildStatements(const TLookupSpec& ASpec, const TModelTable& AModel,
                                  const TLookupContext& AContext, int AServerVersion,
                                  TLibFunctionsDatabase::TBoundValues* AValues);

}  // namespace LookupPatternDetail

namespace TLookup {

TLookupContext MakeContext(TRequestRef ARequest) {
    TLookupContext context;
    context.Request = ARequest;
    context.Dados = ContextOf(ARequest);
    context.Path = LookupPatternDetail::PathOf(ARequest);
    context.Query = LookupPatternDetail::QueryOf(ARequest);
    context.VersaoEstado = TLibFunctions::getVersaoEstado();
    return context;
}

TLookupContext MakeContext(TRequestRef ARequest, const TQueryDict& AFilter) {
    TLookupContext context = MakeContext(ARequest);
    // Only the filter keys change; path, exercise, entity and paging remain the request's. The
    // address is kept, not a copy.
    context.Query = &AFilter;
    return context;
}

TLookupStatements Statements(const TLookupSpec& ASpec, const TModelTable& AModel,
                             const TLookupContext& AContext, int AServerVersion) {
    // The null sink is what selects literal values in the text.
    return LookupPatternDetail::BuildStatements(ASpec, AModel, AContext, AServerVersion, nullptr);
}

TLookupStatements BoundStatements(const TLookupSpec& ASpec, const TModelTable& AModel,
                                  const TLookupContext& AContext, int AServerVersion) {
    TLibFunctionsDatabase::TBoundValues values;
    TLookupStatements statements =
        LookupPatternDetail::BuildStatements(ASpec, AModel, AContext, AServerVersion, &values);
    // The lookup's own values come first, then those of filter and paging. A spec should not name
    // a value of its own ":FLT_...", or two entries would share one name.
    for (const auto& entry : values.Values()) statements.Values.push_back(entry);
    return statements;
}

}  // namespace TLookup

namespace LookupPatternDetail {

TLookupStatements BuildStatements(const TLookupSpec& ASpec, const TModelTable& AModel,
                                  const TLookupContext& AContext, int AServerVersion,
                                  TLibFunctionsDatabase::TBoundValues* AValues) {
    using TLibFunctionsDatabase::TBoundValues;
    // Build runs before anything else, so a missing parameter raises its message before any SQL is
    // sent.
    const TLookupSql sql = ASpec.Build(AContext);
    // Plain lookups never count as detail, whatever their path or guard says.
    const bool detail =
        ASpec.Shape == TLookupShape::Derived && ASpec.DetailGuard && AContext.PathHas("/detalhe");
    const bool derived = ASpec.Shape == TLookupShape::Derived;
    const std::string prefix =
        detail ? std::string()
               : TLibFunctionsDatabase::getpaginateHeader(GetPaginate(AContext.Request), derived,
                                                          false, AValues, AServerVersion);
    // The listing orders; the count takes the same conditions without the order. Built the
    // same way, both give their values the same names: the list's values serve the count.
    TBoundValues countValues;
    // The keys the lookup's statement applies itself are no filter of the frame's.
    TQueryDict ownLeftOut;
    const TQueryDict* query = AContext.Query;
    // Copies the query without the keys the lookup applies itself: with "numero" in OwnKeys, a
    // sent "Numero" is dropped as well. The copy is declared outside this block because the query
    // pointer refers to it until the filters are built.
    if (!sql.OwnKeys.empty() && query != nullptr) {
        for (const auto& [name, value] : *query) {
            const std::string lower = TAscii::Lower(name);
            if (std::none_of(sql.OwnKeys.begin(), sql.OwnKeys.end(), [&](const std::string& AKey) {
                    return TAscii::Lower(AKey) == lower;
                }))
                ownLeftOut.emplace(name, value);
        }
        query = &ownLeftOut;
    }
    // Checks the keys that are left, so a lookup's own keys are not tested against the model here.
    TLibFunctionsDatabase::RequireNumberValues(AModel, query);
    const auto filterOf = [&](bool AOrder, TBoundValues& ASink) {
        return AValues == nullptr
                   ? TLibFunctionsDatabase::getFilter(AModel, query, AOrder,
                                                      AServerVersion)
                   : TLibFunctionsDatabase::getFilter(AModel, query, AOrder, ASink,
                                                      AServerVersion);
    };
    const std::string listFilter = AValues == nullptr ? filterOf(true, countValues)
                                                      : filterOf(true, *AValues);
    // The values gathered here are discarded; only the text is used. Building this filter
    // differently from the list's could leave names in the count that nothing binds.
    const std::string countFilter = filterOf(false, countValues);
    const std::string listWhere = listFilter.empty() ? std::string() : " WHERE " + listFilter;
    const std::string countWhere = countFilter.empty() ? std::string() : " WHERE " + countFilter;

    TLookupStatements statements;
    statements.Values = sql.Values;
    std::string countSource;
    if (!derived) {
        statements.List = "SELECT " + prefix + " " + sql.Columns + " FROM " + sql.Source;
        countSource = sql.Source;
    } else if (ASpec.Alias == "T") {
        statements.List = " SELECT " + prefix + " T.* FROM (" + sql.Source + ") T ";
        countSource = "(" + sql.Source + ") T ";
    } else {
        statements.List = " SELECT " + prefix + " " + ASpec.Alias + ".* FROM (" + sql.Source +
                          ") AS " + ASpec.Alias + " ";
        countSource = "(" + sql.Source + ") AS " + ASpec.Alias + " ";
    }
    // The tail follows the filter and its order, and the count does not receive it.
    statements.List += listWhere + sql.Tail;
    // An empty Count is how Open learns that no totals are wanted.
    const bool counts = !detail || ASpec.CountOnDetail;
    // COUNT over a column skips its nulls, while "*" counts all rows, so a key column that may be
    // null lowers the total.
    if (counts)
        statements.Count = "SELECT COUNT(" +
                           (sql.CountKey.empty() ? ASpec.CountKey : sql.CountKey) + ") QTD FROM " +
                           countSource + countWhere;
    return statements;
}

// A derived lookup filters the columns of its own select: a key that names a member of the
// answer which the select has no column for would reach the database as an unknown column.
// After a failed list, the members the filter named are looked up among the select's columns;
// one that is missing is refused in words that name it (the failure stands otherwise).
void RefuseMembersWithoutColumn(const TLookupSpec& ASpec, const TModelTable& AModel,
                                IConnection& AConnection, const TLookupContext& AContext) {
    if (ASpec.Shape != TLookupShape::Derived || AContext.Query == nullptr ||
        AContext.Query->contains("AllowCustomField") || AContext.Query->contains("allowcustomfield"))
        return;
    // The statement is built again, since the failed one is not passed in; Build therefore has to
    // give the same result when called twice.
    const TLookupSql sql = ASpec.Build(AContext);
    std::vector<std::string> named;
    for (const auto& [key, value] : *AContext.Query) {
        // The member's name ends at the first '-': "descricao-x" gives "descricao", and a key
        // without one is taken whole.
        const std::string name = key.substr(0, key.find('-'));
        const TModelField* field = AModel.FindRequestField(name);
        const bool own = std::any_of(sql.OwnKeys.begin(), sql.OwnKeys.end(), [&](const auto& AKey) {
            return TAscii::Lower(AKey) == TAscii::Lower(name);
        });
        // Keys unknown to the model, the lookup's own keys and blank values are not blamed for the
        // failure.
        if (field != nullptr && !own && !TAscii::Trim(value).empty())
            named.push_back(field->JsonName);
    }
    if (named.empty())
        return;
    TLibFunctionsDatabase::TBoundValues values;
    // The lookup's own values are enough, because only the base select is examined, without the
    // frame's filter or paging.
    for (const auto& [name, value] : sql.Values) values.Set(name, value);
    TLibFunctionsDatabase::TSelectedColumns columns;
    try {
        columns = TLibFunctionsDatabase::SelectedColumns(AConnection, sql.Source, values);
    } catch (const std::exception&) {
        return;  // the lookup's own failure, answered as it is
    }
    for (const std::string& member : named) {
        const TModelField* field = AModel.FindRequestField(member);
        // The set is searched by upper-case names, so the model's "id_chave" is looked up as
        // ID_CHAVE.
        if (!columns.contains(TAscii::Upper(field->Column)))
            throw std::invalid_argument("O filtro " + member +
                                        " não se aplica a esta pesquisa: ela não tem esse campo.");
    }
}

}  // namespace LookupPatternDetail

namespace TLookup {

std::shared_ptr<IDataSet> Open(const TLookupSpec& ASpec, const TModelTable& AModel,
                               IConnection& AConnection, TRequestRef ARequest) {
    return Open(ASpec, AModel, AConnection, ARequest, RequestQuery(ARequest));
}

std::shared_ptr<IDataSet> Open(const TLookupSpec& ASpec, const TModelTable& AModel,
                               IConnection& AConnection, TRequestRef ARequest,
                               const TQueryDict& AFilter) {
    using namespace LookupPatternDetail;
    const TLookupContext context = MakeContext(ARequest, AFilter);
    const TLookupStatements statements = BoundStatements(ASpec, AModel, context);

    auto dataSet = AConnection.GetDataSet(statements.List, false);
    Bind(*dataSet, statements.Values);
    try {
        dataSet->open();
    } catch (const std::exception&) {
        // May throw an error naming the filter, which then takes the place of the database's; if
        // it returns, the original is thrown on.
        RefuseMembersWithoutColumn(ASpec, AModel, AConnection, context);
        throw;
    }
    TClientDataSet& rows = dataSet->DataSet();
    // A page past the last row also ends here, with no total stored for the request.
    if (rows.IsEmpty())
        return nullptr;

    if (!statements.Count.empty() && GetPaginate(ARequest).Fpaginate) {
        const int windowCount = rows.FieldIndex("QTD_REGISTROS");
        // The window count repeats the total on each row, so the first row is enough and no second
        // statement runs. Without that column, a derived lookup with CountFallback off stores no
        // total.
        if (ASpec.Shape == TLookupShape::Derived && windowCount >= 0) {
            rows.First();
            TLibFunctionsDatabase::getpaginateCount(
                ARequest, ClampToInt(rows.Value(windowCount).AsInteger()));
        } else if (ASpec.Shape == TLookupShape::Plain || ASpec.CountFallback) {
            // Counted with the lookup's own bound values, which the framework's counting form
            // would leave null.
            auto count = AConnection.GetDataSet(statements.Count, false);
            Bind(*count, statements.Values);
            count->open();
            TLibFunctionsDatabase::getpaginateCount(
                ARequest, ClampToInt(count->DataSet().ValueByName("QTD").AsInteger()));
        }
    }
    // Callers receive the cursor on the first row, whichever way the total was obtained.
    rows.First();
    return dataSet;
}

}  // namespace TLookup
