#pragma once
#include <memory>
#include <string>
#include <utility>

#include "framework/Connection.hpp"
#include "framework/Filters.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"
#include "framework/RequestRef.hpp"

// The list reads of the banks, agencies and officials: the register's select as a derived
// table "TMP", filtered and ordered by the request's query (keys are the model's JSON names)
// and, as the register says, paged by the request's headers. Every value from the request is
// bound. nullptr when no row matches, which the envelope answers as "data": {}.
namespace TRegisterListRead {

enum class TListPaging {
    Paged,            // the request's page, with its totals
    UnpagedOnDetail,  // paged, except on a path with "/detalhe": every row, totals untouched
    Unpaged,          // every row, whatever the headers ask
};

inline bool DetailPath(TRequestRef ARequest) {
    return ARequest.View() != nullptr &&
           ARequest.View()->Path().find("/detalhe") != std::string::npos;
}

// AScope holds the values of the select's own parameters (":EXE_ANO", ...), bound beside the
// filter's; ADefaultOrder (" ORDER BY ...") orders the rows when the query names no order.
// AFilter holds the keys (the request's own query when the route reads it).
template <typename T>
std::shared_ptr<TModelListOf<T>> Read(TRequestRef ARequest, const TQueryDict& AFilter,
                                      IConnection& AConnection, const std::string& AInnerSelect,
                                      const std::string& AMemberName, TListPaging APaging,
                                      TLibFunctionsDatabase::TBoundValues AScope = {},
                                      const std::string& ADefaultOrder = {}) {
    const TQueryDict* query = &AFilter;
    const bool paged = APaging == TListPaging::Paged ||
                       (APaging == TListPaging::UnpagedOnDetail && !DetailPath(ARequest));
    if (paged)
        return TLibFunctionsDatabase::OpenModelList<T>(ARequest, AConnection, AInnerSelect,
                                                       AMemberName, query, std::move(AScope),
                                                       ADefaultOrder);
    TLibFunctionsDatabase::TBoundValues values = std::move(AScope);
    const TModelTable& table = T::ModelTable();
    TLibFunctionsDatabase::RequireNumberValues(table, query);
    const std::string condition = TLibFunctionsDatabase::getFilter(table, query, false, values);
    const std::string order = TLibFunctionsDatabase::QueryOrder(table, query, ADefaultOrder);
    auto dataSet =
        AConnection.GetDataSet(" SELECT TMP.* FROM (" + AInnerSelect + ") AS TMP " +
                                   (condition.empty() ? "" : " WHERE " + condition) + order,
                               false);
    values.BindTo(*dataSet);
    dataSet->open();
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return nullptr;
    rows.First();
    auto list = std::make_shared<TModelListOf<T>>(AMemberName);
    FillRecordArray(rows, list->Items);
    return list;
}

template <typename T>
std::shared_ptr<TModelListOf<T>> Read(TRequestRef ARequest, IConnection& AConnection,
                                      const std::string& AInnerSelect,
                                      const std::string& AMemberName, TListPaging APaging,
                                      TLibFunctionsDatabase::TBoundValues AScope = {},
                                      const std::string& ADefaultOrder = {}) {
    return Read<T>(ARequest, RequestQuery(ARequest), AConnection, AInnerSelect, AMemberName,
                   APaging, std::move(AScope), ADefaultOrder);
}

}  // namespace TRegisterListRead
