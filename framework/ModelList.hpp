#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/Filters.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelBase.hpp"
#include "framework/Paginate.hpp"

// A list's member is named as a field without a JSON name is: its first letter in lower case
// ("ConEmpenhos" answers "conEmpenhos"), for every list alike.
inline std::string ListMemberName(std::string AName) {
    if (!AName.empty() && AName.front() >= 'A' && AName.front() <= 'Z')
        AName.front() = static_cast<char>(AName.front() - 'A' + 'a');
    return AName;
}

// The result list of a hand-written resource: its models under one member name ("conSysUsers",
// "configuracoes", ...) and a "paginacao" block. It owns its models.
template <typename T>
class TModelListOf : public IModelSearchList, public IJsonMarshal {
public:
    explicit TModelListOf(std::string AMemberName)
        : FMemberName(ListMemberName(std::move(AMemberName))) {}

    std::vector<std::shared_ptr<T>> Items;
    TPaginacao Paginacao;

    std::shared_ptr<TModelBase> Model(int Aindex) const override {
        return Items.at(static_cast<size_t>(Aindex));
    }
    int Count() const override { return static_cast<int>(Items.size()); }
    int TotalPage() const override { return Paginacao.Ftotal > 0 ? Paginacao.Ftotal : 1; }

    TJson Marshal() const override {
        TJson items = TJson::array();
        for (const auto& item : Items) items.push_back(item->Marshal());
        return TJson{{FMemberName, std::move(items)}, {"paginacao", Paginacao.Marshal()}};
    }

private:
    std::string FMemberName;
};

namespace TLibFunctionsDatabase {

// The ordering the query's "orderBy" (or "orderby") names, by T's JSON names; ADefault when it
// names none.
// With AColumns, items whose column is not among them are skipped (SelectedColumns).
inline std::string QueryOrder(const TModelTable& ATable, const TQueryDict* AQuery,
                              const std::string& ADefault = {},
                              const TSelectedColumns* AColumns = nullptr) {
    if (AQuery != nullptr) {
        auto it = AQuery->find("orderBy");
        if (it == AQuery->end())
            it = AQuery->find("orderby");
        if (it != AQuery->end()) {
            const std::string order = AColumns == nullptr
                                          ? MakeOrder(ATable, it->second)
                                          : MakeOrder(ATable, it->second, *AColumns);
            if (!order.empty())
                return order;
        }
    }
    return ADefault;
}

// The list pattern of the data-access classes: AInnerSelect as a derived table, filtered,
// ordered and paged by the request's query and headers (the query keys are T's JSON names),
// one T per row filled by column name (a key of a number field that holds no number is refused
// naming it, RequireNumberValues). nullptr when no row came back. The filter and paging
// values are bound: every request of one shape runs one statement text. AScope holds the
// values of the select's own parameters (":EXE_ANO", ...); ADefaultOrder (" ORDER BY ...")
// orders the rows when the query names no order.
template <typename T>
std::shared_ptr<TModelListOf<T>> OpenModelList(TRequestRef ARequest, IConnection& AConnection,
                                               const std::string& AInnerSelect,
                                               const std::string& AMemberName,
                                               const TQueryDict* AQuery, TBoundValues AScope = {},
                                               const std::string& ADefaultOrder = {}) {
    const TModelTable& table = T::ModelTable();
    TBoundValues values = std::move(AScope);
    RequireNumberValues(table, AQuery);
    // Only the columns the select gives can be filtered or ordered: a model may have members its
    // list does not read, and their keys are skipped as keys that name no field.
    std::string condition;
    std::string order = ADefaultOrder;
    if (NamesAnyField(table, AQuery)) {
        const TSelectedColumns columns = SelectedColumns(AConnection, AInnerSelect, values);
        condition = getFilter(table, AQuery, columns, values);
        order = QueryOrder(table, AQuery, ADefaultOrder, &columns);
    }
    auto dataSet = getpaginateList(ARequest, AConnection, AInnerSelect, condition, order, values);
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return nullptr;
    auto list = std::make_shared<TModelListOf<T>>(AMemberName);
    FillRecordArray(rows, list->Items);
    const TKvpaginate paginate = GetPaginate(ARequest);
    list->Paginacao.Ftotal = paginate.Ftotal;
    list->Paginacao.Fpage = paginate.Fpage;
    return list;
}

}  // namespace TLibFunctionsDatabase
