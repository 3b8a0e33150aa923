#pragma once
#include <memory>
#include <string>

#include <utility>

#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelList.hpp"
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

// AFilter holds the keys (the request's own query when the route reads it).
template <typename T>
std::shared_ptr<TModelListOf<T>> Read(IConnection& AConnection, TRequestRef Req,
                                      const TQueryDict& AFilter, const std::string& ASource,
                                      const std::string& AMember,
                                      TLibFunctionsDatabase::TBoundValues AScope = {},
                                      bool AAlwaysPage = false) {
    using TRegisterListRead::TListPaging;
    return TRegisterListRead::Read<T>(
        Req, AFilter, AConnection, ASource, AMember,
        AAlwaysPage ? TListPaging::Paged : TListPaging::UnpagedOnDetail, std::move(AScope));
}

template <typename T>
std::shared_ptr<TModelListOf<T>> Read(IConnection& AConnection, TRequestRef Req,
                                      const std::string& ASource, const std::string& AMember,
                                      TLibFunctionsDatabase::TBoundValues AScope = {},
                                      bool AAlwaysPage = false) {
    return Read<T>(AConnection, Req, RequestQuery(Req), ASource, AMember, std::move(AScope),
                   AAlwaysPage);
}

}  // namespace ConObraListRead
