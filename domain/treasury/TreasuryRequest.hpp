#pragma once
#include <memory>
#include <string>

#include "domain/creditors/RegisterListRead.hpp"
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
// The value of AName among AKeys trimmed (empty when absent), its name compared without regard
// to case.
inline std::string KeyTextNoCase(const TQueryDict& AKeys, const std::string& AName) {
    const std::string wanted = TAscii::Lower(AName);
    for (const auto& [name, value] : AKeys)
        if (TAscii::Lower(name) == wanted)
            return TAscii::Trim(value);
    return "";
}
// The same of the request's query.
inline std::string QueryTextNoCase(TRequestRef Req, const std::string& AName) {
    return KeyTextNoCase(RequestQuery(Req), AName);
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

// ASource as a derived table filtered by AFilter (keys are T's JSON names) and ordered by it,
// paged unless AUnpaged; one T per row under AMember. nullptr when no row came back.
template <typename T>
std::shared_ptr<TModelListOf<T>> OpenList(IConnection& AConnection, TRequestRef Req,
                                          const TQueryDict& AFilter, const std::string& ASource,
                                          TLibFunctionsDatabase::TBoundValues& AValues,
                                          bool AUnpaged, const char* AMember,
                                          const std::string& ADefaultOrder = {}) {
    using TRegisterListRead::TListPaging;
    return TRegisterListRead::Read<T>(Req, AFilter, AConnection, ASource, AMember,
                                      AUnpaged ? TListPaging::Unpaged : TListPaging::Paged,
                                      std::move(AValues), ADefaultOrder);
}
// The same with the request's own query as the filter.
template <typename T>
std::shared_ptr<TModelListOf<T>> OpenList(IConnection& AConnection, TRequestRef Req,
                                          const std::string& ASource,
                                          TLibFunctionsDatabase::TBoundValues& AValues,
                                          bool AUnpaged, const char* AMember,
                                          const std::string& ADefaultOrder = {}) {
    return OpenList<T>(AConnection, Req, RequestQuery(Req), ASource, AValues, AUnpaged, AMember,
                       ADefaultOrder);
}

}  // namespace TTreasuryRequest
