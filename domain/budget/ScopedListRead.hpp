#pragma once
#include <memory>
#include <string>

#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Connection.hpp"
#include "framework/Filters.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"
#include "framework/Paginate.hpp"
#include "framework/RequestRef.hpp"

// The list reads of the budget registers whose select is limited to the request's exercise
// and entity: the select as a derived table "TMP" whose own parameters (":EXE_ANO",
// ":ENT_CODIGO", ...) come in AScope, filtered and ordered by the request's query (keys are the
// model's JSON names) and paged as APaging says. Every value is bound, the scope's as the
// filter's. nullptr when no row matches, which the envelope answers as "data": {}.
namespace TScopedListRead {

using TRegisterListRead::TListPaging;

template <typename T>
std::shared_ptr<TModelListOf<T>> Read(TRequestRef ARequest, IConnection& AConnection,
                                      const std::string& AInnerSelect,
                                      const TLibFunctionsDatabase::TBoundValues& AScope,
                                      const std::string& AMemberName, TListPaging APaging) {
    const TModelTable& table = T::ModelTable();
    const TQueryDict* query =
        ARequest.View() != nullptr ? &ARequest.View()->QueryValues() : nullptr;
    const bool paged = APaging == TListPaging::Paged || (APaging == TListPaging::UnpagedOnDetail &&
                                                         !TRegisterListRead::DetailPath(ARequest));
    TLibFunctionsDatabase::TBoundValues values = AScope;
    std::shared_ptr<IDataSet> dataSet;
    if (paged) {
        const std::string condition = TLibFunctionsDatabase::getFilter(table, query, false, values);
        std::string order;
        if (query != nullptr) {
            auto it = query->find("orderBy");
            if (it == query->end())
                it = query->find("orderby");
            if (it != query->end())
                order = TLibFunctionsDatabase::MakeOrder(table, it->second);
        }
        dataSet = TLibFunctionsDatabase::getpaginateList(ARequest, AConnection, AInnerSelect,
                                                         condition, order, values);
    } else {
        const std::string condition = TLibFunctionsDatabase::getFilter(table, query, true, values);
        dataSet = AConnection.GetDataSet(" SELECT TMP.* FROM (" + AInnerSelect + ") AS TMP " +
                                             (condition.empty() ? "" : " WHERE " + condition),
                                         false);
        values.BindTo(*dataSet);
        dataSet->open();
    }
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return nullptr;
    rows.First();
    auto list = std::make_shared<TModelListOf<T>>(AMemberName);
    FillRecordArray(rows, list->Items);
    if (paged) {
        const TKvpaginate paginate = GetPaginate(ARequest);
        list->Paginacao.Ftotal = paginate.Ftotal;
        list->Paginacao.Fpage = paginate.Fpage;
    }
    return list;
}

}  // namespace TScopedListRead
