#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/Filters.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

// What the inputs of the annual-accounts annexes share (changes in equity, the COVID-19
// sub-annex, the active-debt collection, the FUNDEB pupils): every row is stored and read under
// the request's exercise and entity, whatever a body names, and every list is a derived table
// of the annex's layout (LRF_BG_ANEXO_ITENS, annex type 3) joined to what the entity stored,
// filtered and ordered by the query's JSON names.
namespace TAnnexInputs {

// The exercise and entity every row of a request is stored and read under.
struct TScope {
    int Exercicio = 0;
    int Entidade = 0;
};
TScope ScopeOf(THorseRequest& Req);

// The scope's values bound to a derived table's ":EXERCICIO" and ":ENTIDADE" (and, where a
// statement names them twice, ":EXERCICIO2" and ":ENTIDADE2").
TLibFunctionsDatabase::TBoundValues ScopeValues(const TScope& AScope);

// Takes the saves of one annex (AKey names it: "BG_SUBANEXO_COVID19") one at a time until the
// caller's transaction ends: a save that meets another one of the same annex waits for it and
// then writes over what it committed, instead of failing on a row both write.
void HoldSaves(IConnection& AConnection, const std::string& AKey);

// The rows of ADerived (a SELECT of the annex's columns) filtered and ordered by the query,
// one T per row; nullptr for none. APaged pages them by the request's headers; unpaged, every
// row comes back whatever the headers ask.
template <typename T>
std::shared_ptr<TModelListOf<T>> OpenRows(THorseRequest& Req, IConnection& AConnection,
                                          const std::string& ADerived, const std::string& AMember,
                                          const TScope& AScope, const std::string& ADefaultOrder,
                                          bool APaged = true) {
    if (APaged)
        return TLibFunctionsDatabase::OpenModelList<T>(Req, AConnection, ADerived, AMember,
                                                       &Req.QueryValues(), ScopeValues(AScope),
                                                       ADefaultOrder);
    const TModelTable& table = T::ModelTable();
    TLibFunctionsDatabase::TBoundValues values = ScopeValues(AScope);
    TLibFunctionsDatabase::RequireNumberValues(table, &Req.QueryValues());
    const std::string condition =
        TLibFunctionsDatabase::getFilter(table, &Req.QueryValues(), false, values);
    const std::string order =
        TLibFunctionsDatabase::QueryOrder(table, &Req.QueryValues(), ADefaultOrder);
    auto rows = AConnection.GetDataSet("SELECT TMP.* FROM (" + ADerived + ") TMP" +
                                           (condition.empty() ? "" : " WHERE " + condition) +
                                           order,
                                       false);
    values.BindTo(*rows);
    rows->open();
    if (rows->DataSet().IsEmpty())
        return nullptr;
    auto list = std::make_shared<TModelListOf<T>>(AMember);
    FillRecordArray(rows->DataSet(), list->Items);
    return list;
}

// The items as a JSON array, each with an empty "paginacao" of its own (the detail lines of a
// batch).
template <typename T>
TJson WithPaging(const std::vector<std::shared_ptr<T>>& AItems) {
    TJson items = TJson::array();
    for (const auto& item : AItems) {
        TJson line = item->Marshal();
        line["paginacao"] = TPaginacao().Marshal();
        items.push_back(std::move(line));
    }
    return items;
}

// A number of the body: the no-value integer counts as 0.
inline int Number(int AValue) { return AValue == kNullInt ? 0 : AValue; }
// A value bound as an integer; the no-value integer is null.
inline TFieldValue IntegerOrNull(int AValue) {
    return AValue == kNullInt ? TFieldValue() : TFieldValue(AValue);
}
// A text trimmed; null when it is empty.
TFieldValue TextOrNull(const std::string& AValue);
// A pt-BR date without time, null when blank; any other text fails with "Data inválida '<text>'".
TFieldValue DateOrNull(const std::string& AValue);
// Two amounts equal once both are cut (not rounded) to cents.
bool SameCents(double ALeft, double ARight);
// The cents a NUMERIC(..,2) column keeps of an amount: rounded, half away from zero on the
// decimal as written (5.005 keeps 5.01), as the engine stores a bound value.
long long StoredCents(double AValue);

}  // namespace TAnnexInputs
