#pragma once
#include <optional>
#include <set>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/Filters.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"

// The data access of a table on the generic table API: the list, the insert-or-update and the
// delete of one model, built from the model's field table and run on the request's connection.
// The request's query parameters (JSON names of the model) filter the list and choose the rows
// a delete removes; "orderBy" orders the list; the paging headers page it.
//
//   list:   SELECT [FIRST n SKIP m COUNT(*) OVER() QTD_REGISTROS,] TMP.*
//           FROM (<doGetSelectList>) TMP [WHERE <filter>] [ORDER BY ...]
//           (a doGetSelectList that joins tables puts the filter inside, see FilterInside)
//   save:   the model's getDDLSave (UPDATE OR INSERT ... MATCHING ... RETURNING the row)
//   delete: the model's getDDLDelete of the filter; a filter that names no row is refused
//
// The list binds every value: the filter's and the paging's (":FLT_1", ":FLT_FIRST", ... of the
// bound filter builder) and those of the table's own fixed conditions (BindListValue), so that
// every request of one shape runs one statement text. The delete's condition is the filter's
// literal form (FilterCondition).
class TGenericDAO {
public:
    virtual ~TGenericDAO() = default;

    // The inner SELECT of the list: the model's columns from its table, plus any fixed condition
    // of the table. It holds no filter, order or paging of the request: the list applies those
    // around it once, so the count covers exactly what the inner SELECT selects.
    virtual std::string doGetSelectList();
    // The list's order when the request sends no "orderBy": " ORDER BY " and columns of the
    // inner SELECT's result (the list reads them as TMP's); empty for none.
    virtual std::string doGetDefaultOrder() { return {}; }
    std::string doGetSelectSave() const;
    // Raises "Informe um registro para exclusão." when the query names no row.
    std::string doGetSelectDelete() const;
    // Runs the save and fills the model with the row as stored (RETURNING its keys and columns),
    // so that the answer is the stored row. A failure raises the
    // database's error, without the statement (which holds the values).
    virtual TModelBase& doSave();
    // True when a row was deleted.
    virtual bool doDelete();

    // The list reads only rows of these entities, or of none (GenericApi::EntityScope).
    void ScopeToEntities(std::set<int> AEntities) { FEntityScope = std::move(AEntities); }

    // The request's paging state lives here: the snapshot of a job, else the live request.
    TRequestRef getHashCode() const { return FRequest; }
    IConnection& Connection() { return FConnection; }

    // The filter condition of the query parameters that name model fields, without ordering;
    // empty when none applies. Ignores "AllowCustomField": on this API, columns come only from
    // the field table.
    static std::string FilterCondition(const TModelTable& ATable, TRequestRef ARequest);

protected:
    TGenericDAO(std::shared_ptr<TModelBase> AModel, IConnection& AConnection, TRequestRef AReq);

    // The current page of the list, positioned on its first row, with the totals stored for the
    // envelope when the request pages; nullptr when nothing matched (no count is taken then).
    // AFilter, when given, filters and orders instead of the request's query (paging stays
    // the request's).
    std::shared_ptr<IDataSet> OpenList(const TQueryDict* AFilter = nullptr);
    // A value of a fixed condition of doGetSelectList, bound to ":AName" when the list runs.
    void BindListValue(std::string AName, TFieldValue AValue);
    // For a doGetSelectList that joins tables, where a bare column of the filter may name a
    // column of two tables: the request's filter with each field's column expression given by
    // AColumnOf, as that SELECT's own " WHERE <condition>". The list then applies only the order
    // and the paging around it. Empty when nothing filters.
    std::string FilterInside(const TLibFunctionsDatabase::TFilterColumnOf& AColumnOf);
    // For a doGetSelectList whose query parameters are its own arguments: the list applies no
    // filter of them, only the order and the paging.
    void NoQueryFilter() { FNoQueryFilter = true; }

    std::shared_ptr<TModelBase> FModel;

private:
    std::shared_ptr<IDataSet> OpenWithListValues(const std::string& ASql);

    IConnection& FConnection;
    TRequestRef FRequest;
    // The filter of the list being built when its caller gave one; else the request's query.
    const TQueryDict* FListFilter = nullptr;
    std::vector<std::pair<std::string, TFieldValue>> FListValues;
    // The filter and paging values of the list being built (FilterInside adds to them too).
    TLibFunctionsDatabase::TBoundValues FFilterValues;
    bool FFilterInside = false;  // set by FilterInside during doGetSelectList
    bool FNoQueryFilter = false;  // set by NoQueryFilter during doGetSelectList
    std::optional<std::set<int>> FEntityScope;
};

// The data access of one model type and its list class. A table whose list needs a SELECT of its
// own derives from it and overrides doGetSelectList; every other table uses it as it is.
template <typename TModel, typename TArrayList>
class TBaseDAO : public TGenericDAO {
public:
    // Without a model, the data access works on a new, empty one.
    TBaseDAO(std::shared_ptr<TModel> AModel, IConnection& AConnection, TRequestRef AReq)
        : TGenericDAO(AModel ? std::move(AModel) : std::make_shared<TModel>(), AConnection, AReq) {}

    // The matching rows, one model per row; nullptr when nothing matched. The filter (and
    // "orderBy") is the request's query, or AFilter; the paging is always the request's.
    std::shared_ptr<TArrayList> doList() { return ListOf(OpenList(nullptr)); }
    std::shared_ptr<TArrayList> doList(const TQueryDict& AFilter) {
        return ListOf(OpenList(&AFilter));
    }

    TModel& getModel() { return static_cast<TModel&>(*FModel); }

private:
    static std::shared_ptr<TArrayList> ListOf(const std::shared_ptr<IDataSet>& APage) {
        if (!APage)
            return nullptr;
        auto list = std::make_shared<TArrayList>();
        FillRecordArray(APage->DataSet(), list->Items, true);
        return list;
    }
};
