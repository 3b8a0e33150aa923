/*
 * Builds and runs the list, save and delete statements of one model's table. A list starts in
 * OpenList, which clears the state of the previous one and then calls doGetSelectList; that
 * override may call FilterInside or NoQueryFilter, and the flags they set decide whether OpenList
 * adds its own condition. Filter, entity and paging values collect in FFilterValues and fixed ones
 * in FListValues, and OpenWithListValues binds both. Save and delete go straight from the model's
 * statement text to the connection.
 */
#include "generic_api/BaseDAO.hpp"

#include <stdexcept>

#include "framework/Filters.hpp"
#include "framework/Paginate.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace BaseDAODetail {

// The pointer leads into the request's own view, so it is usable only while that request lives.
// Null means the reference has no view, and the callers here then work without a query.
const TQueryDict* QueryOf(TRequestRef ARequest) {
    if (const TRequestView* request = ARequest.View())
        return &request->QueryValues();
    return nullptr;
}

// Only these two spellings count as the switch; another casing stays in the query like any other
// parameter.
bool IsCustomFieldSwitch(const std::string& AKey) {
    return AKey == "AllowCustomField" || AKey == "allowcustomfield";
}

// The query without the custom-column switch, copied only when the client sent it.
struct TFieldQuery {
    const TQueryDict* Query = nullptr;
    TQueryDict Copy;
};

TFieldQuery FieldQueryOf(const TQueryDict* AQuery) {
    TFieldQuery result;
    result.Query = AQuery;
    if (result.Query == nullptr ||
        !(result.Query->contains("AllowCustomField") || result.Query->contains("allowcustomfield")))
        return result;
    result.Copy = *result.Query;
    std::erase_if(result.Copy,
                  [](const auto& AEntry) { return IsCustomFieldSwitch(AEntry.first); });
    result.Query = &result.Copy;
    return result;
}

// An empty result means the client asked for no order, which lets OpenList fall back to
// doGetDefaultOrder. The spelling "orderBy" wins when both are present.
std::string OrderOf(const TModelTable& ATable, const TQueryDict* AQuery) {
    if (AQuery == nullptr)
        return {};
    auto it = AQuery->find("orderBy");
    if (it == AQuery->end())
        it = AQuery->find("orderby");
    return it == AQuery->end() ? std::string()
                               : TLibFunctionsDatabase::MakeOrder(ATable, it->second);
}

}  // namespace BaseDAODetail

// The connection is kept by reference and must outlive this object. The model is dereferenced
// without a check by the methods below, so it must not be null; TBaseDAO passes a new one when it
// is given none.
TGenericDAO::TGenericDAO(std::shared_ptr<TModelBase> AModel, IConnection& AConnection,
                         TRequestRef AReq)
    : FModel(std::move(AModel)), FConnection(AConnection), FRequest(AReq) {}

std::string TGenericDAO::FilterCondition(const TModelTable& ATable, TRequestRef ARequest) {
    const BaseDAODetail::TFieldQuery query =
        BaseDAODetail::FieldQueryOf(BaseDAODetail::QueryOf(ARequest));
    // Number fields are checked before the condition text is built, because this form writes the
    // values into the text instead of binding them.
    TLibFunctionsDatabase::RequireNumberValues(ATable, query.Query);
    return TLibFunctionsDatabase::getFilter(ATable, query.Query, false);
}

std::string TGenericDAO::doGetSelectList() {
    const TSQLData fields = TLibRtti::getFieldsToSQL(*FModel, {}, kfAll, false);
    return " SELECT " + fields.Fields + " FROM " + fields.table;
}

std::string TGenericDAO::doGetSelectSave() const {
    return FModel->getDDLSave({}, {});
}

std::string TGenericDAO::doGetSelectDelete() const {
    // Without ordering: an "orderBy" alone must not read as a condition (getDDLDelete refuses
    // an empty one).
    return FModel->getDDLDelete(FilterCondition(FModel->Table(), FRequest));
}

std::string TGenericDAO::FilterInside(const TLibFunctionsDatabase::TFilterColumnOf& AColumnOf) {
    // Set even when the condition turns out empty, so that OpenList never adds a second, outer
    // filter for the same query.
    FFilterInside = true;
    // The caller's filter takes precedence, as in OpenList; both places must pick the same source,
    // or the rows and their order would follow different queries.
    const BaseDAODetail::TFieldQuery query = BaseDAODetail::FieldQueryOf(
        FListFilter != nullptr ? FListFilter : BaseDAODetail::QueryOf(FRequest));
    TLibFunctionsDatabase::RequireNumberValues(FModel->Table(), query.Query);
    const std::string condition =
        TLibFunctionsDatabase::getFilter(FModel->Table(), query.Query, AColumnOf, FFilterValues);
    return condition.empty() ? std::string() : " WHERE " + condition;
}

void TGenericDAO::BindListValue(std::string AName, TFieldValue AValue) {
    FListValues.emplace_back(std::move(AName), std::move(AValue));
}

std::shared_ptr<IDataSet> TGenericDAO::OpenWithListValues(const std::string& ASql) {
    // With nothing to bind, the statement is opened at once. Otherwise the data set is created
    // closed, since its parameters must be set before open().
    if (FListValues.empty() && FFilterValues.Empty())
        return FConnection.GetDataSet(ASql);
    std::shared_ptr<IDataSet> dataSet = FConnection.GetDataSet(ASql, false);
    for (const auto& [name, value] : FListValues) dataSet->addParameter(name, value);
    FFilterValues.BindTo(*dataSet);
    dataSet->open();
    return dataSet;
}

std::shared_ptr<IDataSet> TGenericDAO::OpenList(const TQueryDict* AFilter) {
    using namespace BaseDAODetail;
    // These resets must come before doGetSelectList, which may set the flags and add values
    // through FilterInside. Done later, they would erase its bound values and apply the filter
    // twice.
    FListFilter = AFilter;
    FFilterInside = false;
    FNoQueryFilter = false;
    FFilterValues = TLibFunctionsDatabase::TBoundValues();
    const std::string inner = doGetSelectList();
    const TModelTable& table = FModel->Table();
    const TFieldQuery query = FieldQueryOf(AFilter != nullptr ? AFilter : QueryOf(FRequest));
    // When the parameters are arguments of the inner SELECT, they need not be valid values of the
    // model's fields, so the check is skipped.
    if (!FNoQueryFilter)
        TLibFunctionsDatabase::RequireNumberValues(table, query.Query);
    const std::string condition =
        FFilterInside || FNoQueryFilter
            ? std::string()
            : TLibFunctionsDatabase::getFilter(table, query.Query, false, FFilterValues);
    std::string where = condition.empty() ? std::string() : " WHERE " + condition;
    // No scope set means no restriction, while an empty set still restricts the list to rows of no
    // entity. Entities 3 and 7 add two placeholders to the IN list. The filter goes in parentheses
    // before AND, so that an OR inside it cannot let rows escape the scope.
    if (FEntityScope) {
        std::string codes;
        for (int entity : *FEntityScope)
            codes += (codes.empty() ? "" : ", ") + FFilterValues.Add(TFieldValue(entity));
        // A row of no entity (null, or a code below 1) is every entity's.
        const std::string scope = "(TMP.ENT_CODIGO IS NULL OR TMP.ENT_CODIGO < 1" +
                                  (codes.empty() ? std::string() : " OR TMP.ENT_CODIGO IN (" +
                                                                       codes + ")") +
                                  ")";
        where = condition.empty() ? " WHERE " + scope : " WHERE (" + condition + ") AND " + scope;
    }
    // Adds the paging values to FFilterValues, so it must run before OpenWithListValues binds
    // them.
    const std::string header =
        TLibFunctionsDatabase::getpaginateHeader(FRequest, true, false, FFilterValues);

    std::string order = OrderOf(table, query.Query);
    if (order.empty())
        order = doGetDefaultOrder();
    std::shared_ptr<IDataSet> page =
        OpenWithListValues(" SELECT " + header + " TMP.* FROM (" + inner + ") TMP" + where + order);
    TClientDataSet& rows = page->DataSet();
    if (rows.IsEmpty())
        return nullptr;

    // The total is stored only for a request that pages. A negative column index means the page's
    // rows carry no total, and the count then repeats the same inner SELECT and WHERE, so it
    // covers the entity scope too.
    if (GetPaginate(FRequest).Fpaginate) {
        rows.First();
        const int countColumn = rows.FieldIndex("QTD_REGISTROS");
        // Firebird 3 and later bring the total with the page; Firebird 2 needs a count, which
        // binds the same values (the paging ones are not in its text and are ignored).
        const int64_t total =
            countColumn >= 0
                ? rows.Value(countColumn).AsInteger()
                : OpenWithListValues("SELECT COUNT(*) QTD FROM (" + inner + ") TMP" + where)
                      ->DataSet()
                      .ValueByName("QTD")
                      .AsInteger();
        TLibFunctionsDatabase::getpaginateCount(FRequest, static_cast<int>(total));
    }
    rows.First();
    return page;
}

TModelBase& TGenericDAO::doSave() {
    // A failure goes on as the database said it: the statement holds the record's values
    // (passwords among them) and is never part of an answer or a log line.
    std::shared_ptr<IDataSet> saved;
    // The result is declared outside the callback so that the returned row can still be read after
    // it ends.
    TLibRtti::WriteNamingBlankMembers(
        *FModel, [&] { saved = FConnection.GetDataSet(doGetSelectSave()); });
    TClientDataSet& row = saved->DataSet();
    // The row as stored: members the body left out hold the stored values, not the defaults
    // they were bound with.
    if (!row.IsEmpty()) {
        row.First();
        TDAOFunctions::FillStoredRecord(*FModel, row);
    }
    return *FModel;
}

bool TGenericDAO::doDelete() {
    return FConnection.ExecuteSql(doGetSelectDelete()) > 0;
}
