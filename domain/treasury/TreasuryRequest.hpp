#pragma once
#include <memory>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelList.hpp"
#include "framework/Paginate.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/KvDadosCompetencia.hpp"

// What the treasury's data access reads of a request (live or stored): path, query values and
// context, and its list frame (a derived table with the request's filter, order and paging).
namespace TTreasuryRequest {

inline std::string PathOf(TRequestRef Req) {
    return Req.View() != nullptr ? Req.View()->Path() : "";
}
inline bool PathHas(const std::string& APath, const char* APart) {
    return APath.find(APart) != std::string::npos;
}
inline TKvDadosCompetencia Context(TRequestRef Req) {
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    return dados;
}
// The query value trimmed (empty when absent), its name compared without regard to case.
inline std::string QueryTextNoCase(TRequestRef Req, const std::string& AName) {
    if (Req.View() == nullptr)
        return "";
    const std::string wanted = TAscii::Lower(AName);
    for (const auto& [name, value] : Req.View()->QueryValues())
        if (TAscii::Lower(name) == wanted)
            return TAscii::Trim(value);
    return "";
}
// Whether the query carries AName (its name compared without regard to case).
inline bool QueryHas(TRequestRef Req, const std::string& AName) {
    if (Req.View() == nullptr)
        return false;
    const std::string wanted = TAscii::Lower(AName);
    for (const auto& [name, value] : Req.View()->QueryValues())
        if (TAscii::Lower(name) == wanted)
            return true;
    return false;
}

// ASource as a derived table with the request's filter (keys are T's JSON names) and order,
// paged unless AUnpaged; one T per row under AMember. nullptr when no row came back.
template <typename T>
std::shared_ptr<TModelListOf<T>> OpenList(IConnection& AConnection, TRequestRef Req,
                                          const std::string& ASource,
                                          TLibFunctionsDatabase::TBoundValues& AValues,
                                          bool AUnpaged, const char* AMember,
                                          const std::string& ADefaultOrder = {}) {
    namespace db = TLibFunctionsDatabase;
    const TModelTable& table = T::ModelTable();
    const TQueryDict* query = Req.View() != nullptr ? &Req.View()->QueryValues() : nullptr;
    const std::string condition = db::getFilter(table, query, false, AValues);
    const std::string order = db::QueryOrder(table, query, ADefaultOrder);
    std::shared_ptr<IDataSet> dataSet;
    if (AUnpaged) {
        dataSet = AConnection.GetDataSet(" SELECT TMP.* FROM (" + ASource + ") AS TMP " +
                                             (condition.empty() ? "" : " WHERE " + condition) +
                                             order,
                                         false);
        AValues.BindTo(*dataSet);
        dataSet->open();
    } else {
        dataSet = db::getpaginateList(Req, AConnection, ASource, condition, order, AValues);
    }
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return nullptr;
    rows.First();
    auto list = std::make_shared<TModelListOf<T>>(AMember);
    FillRecordArray(rows, list->Items);
    if (!AUnpaged) {
        const TKvpaginate paginate = GetPaginate(Req);
        list->Paginacao.Ftotal = paginate.Ftotal;
        list->Paginacao.Fpage = paginate.Fpage;
    }
    return list;
}

}  // namespace TTreasuryRequest
