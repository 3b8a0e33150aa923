#pragma once
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelList.hpp"
#include "framework/Paginate.hpp"
#include "framework/RequestRef.hpp"

// The lists of the public works and their children and lookups: the base select as a derived
// table TMP, filtered and ordered by the query keys that are T's JSON names, one T per row.
// Paged with its count unless the request path holds "/detalhe" (the detail reads of the works
// and of other subsystems, which take every row) and AAlwaysPage is off. AScope holds the values
// of the base select's own parameters. nullptr when no row matches.
namespace ConObraListRead {

inline std::string PathOf(TRequestRef Req) {
    return Req.View() != nullptr ? Req.View()->Path() : "";
}

template <typename T>
std::shared_ptr<TModelListOf<T>> Read(IConnection& AConnection, TRequestRef Req,
                                      const std::string& ASource, const std::string& AMember,
                                      TLibFunctionsDatabase::TBoundValues AScope = {},
                                      bool AAlwaysPage = false) {
    namespace db = TLibFunctionsDatabase;
    const TModelTable& table = T::ModelTable();
    const TQueryDict* query = Req.View() != nullptr ? &Req.View()->QueryValues() : nullptr;
    const bool detail = !AAlwaysPage && PathOf(Req).find("/detalhe") != std::string::npos;
    db::TBoundValues values = std::move(AScope);
    const std::string condition = db::getFilter(table, query, false, values);
    const std::string order = db::QueryOrder(table, query);
    std::shared_ptr<IDataSet> dataSet;
    if (detail) {
        dataSet = AConnection.GetDataSet(" SELECT TMP.* FROM (" + ASource + ") AS TMP " +
                                             (condition.empty() ? "" : " WHERE " + condition) +
                                             order,
                                         false);
        values.BindTo(*dataSet);
        dataSet->open();
    } else {
        dataSet = db::getpaginateList(Req, AConnection, ASource, condition, order, values);
    }
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return nullptr;
    rows.First();
    auto list = std::make_shared<TModelListOf<T>>(AMember);
    FillRecordArray(rows, list->Items);
    if (!detail) {
        const TKvpaginate paginate = GetPaginate(Req);
        list->Paginacao.Ftotal = paginate.Ftotal;
        list->Paginacao.Fpage = paginate.Fpage;
    }
    return list;
}

}  // namespace ConObraListRead
