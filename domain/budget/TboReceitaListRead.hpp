#pragma once
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "framework/Filters.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"
#include "framework/Paginate.hpp"
#include "framework/RequestRef.hpp"

// The list reads of the revenue forecast: the list's select as a derived table "TMP" whose own
// values (exercise, entity, codes) are bound under their names in AValues, filtered and ordered
// by the request's query (keys are the model's JSON names, any letter case) and, when APaged,
// paged by the request's headers. ADefaultOrder (" ORDER BY ...") orders the rows when the
// request names no order.
namespace TboReceitaListRead {

template <typename T>
std::shared_ptr<TModelListOf<T>> Read(TRequestRef ARequest, IConnection& AConnection,
                                      const std::string& AInnerSelect,
                                      const std::string& AMemberName, bool APaged,
                                      TLibFunctionsDatabase::TBoundValues AValues,
                                      const std::string& ADefaultOrder = {}) {
    using namespace TLibFunctionsDatabase;
    const TModelTable& table = T::ModelTable();
    const TQueryDict* query =
        ARequest.View() != nullptr ? &ARequest.View()->QueryValues() : nullptr;
    const std::string condition = getFilter(table, query, false, AValues);
    std::string order;
    if (query != nullptr) {
        auto it = query->find("orderBy");
        if (it == query->end())
            it = query->find("orderby");
        if (it != query->end())
            order = MakeOrder(table, it->second);
    }
    if (order.empty())
        order = ADefaultOrder;
    std::shared_ptr<IDataSet> dataSet;
    if (APaged) {
        dataSet = getpaginateList(ARequest, AConnection, AInnerSelect, condition, order, AValues);
    } else {
        dataSet =
            AConnection.GetDataSet(" SELECT TMP.* FROM (" + AInnerSelect + ") AS TMP " +
                                       (condition.empty() ? "" : " WHERE " + condition) + order,
                                   false);
        AValues.BindTo(*dataSet);
        dataSet->open();
    }
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return nullptr;
    rows.First();
    auto list = std::make_shared<TModelListOf<T>>(AMemberName);
    FillRecordArray(rows, list->Items);
    if (APaged) {
        const TKvpaginate paginate = GetPaginate(ARequest);
        list->Paginacao.Ftotal = paginate.Ftotal;
        list->Paginacao.Fpage = paginate.Fpage;
    }
    return list;
}

}  // namespace TboReceitaListRead
