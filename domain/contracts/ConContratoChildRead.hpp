#pragma once
#include <memory>
#include <string>

#include "domain/contracts/ConObraListRead.hpp"
#include "framework/Connection.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelList.hpp"
#include "framework/RequestRef.hpp"

// The lists of a contract's children (items, adjustments, supervisors): the base select as a
// derived table, filtered and ordered by the query keys that are T's JSON names, one T per row;
// nullptr when no row matches. APaged: paged (with its count) unless the path holds "/detalhe".
namespace ConContratoChildRead {

// AFilter holds the keys (the request's own query when the route reads it).
template <typename T>
std::shared_ptr<TModelListOf<T>> Read(IConnection& AConnection, TRequestRef Req,
                                      const TQueryDict& AFilter, const std::string& ASource,
                                      const std::string& AMember, bool APaged) {
    if (APaged)
        return ConObraListRead::Read<T>(AConnection, Req, AFilter, ASource, AMember);
    namespace db = TLibFunctionsDatabase;
    const TModelTable& table = T::ModelTable();
    const TQueryDict* query = &AFilter;
    db::TBoundValues values;
    TLibFunctionsDatabase::RequireNumberValues(table, query);
    const std::string condition = db::getFilter(table, query, false, values);
    const std::string order = db::QueryOrder(table, query);
    auto dataSet = AConnection.GetDataSet(" SELECT T.* FROM (" + ASource + ") T " +
                                              (condition.empty() ? "" : " WHERE " + condition) +
                                              order,
                                          false);
    values.BindTo(*dataSet);
    dataSet->open();
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return nullptr;
    rows.First();
    auto list = std::make_shared<TModelListOf<T>>(AMember);
    FillRecordArray(rows, list->Items);
    return list;
}

template <typename T>
std::shared_ptr<TModelListOf<T>> Read(IConnection& AConnection, TRequestRef Req,
                                      const std::string& ASource, const std::string& AMember,
                                      bool APaged) {
    return Read<T>(AConnection, Req, RequestQuery(Req), ASource, AMember, APaged);
}

}  // namespace ConContratoChildRead
