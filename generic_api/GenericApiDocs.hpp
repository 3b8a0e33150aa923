#pragma once
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"

// The tables of the generic table API that the API documentation describes.
//
// Every table controller (BaseController.hpp) records its table here from its Registry(), which
// the route list calls once at start-up, before the server listens, whatever the "useSwagger"
// setting says. The entries stay for the life of the process; nothing is removed later. The
// documentation builder reads them after start-up, when the table no longer changes:
//  - RootURL: the table's route ("api/v2/torvane/contabil/tbo_subfuncao"), without leading or
//    trailing "/"; the GET, POST and DELETE operations of the table all sit on "/" under it;
//  - Model: the model's field table: its class name, table name, matching and fields in
//    declaration order, each with its JSON name, kind (TFieldSubType) and flags (key, foreign
//    key, required, persisted, generated); an empty model for the examples comes from
//    Model->Create();
//  - ListMember: the member of the list answer that holds the rows ("modelArray").
// A second registration of the same root (a test that registers the routes again) replaces the
// first, so each table appears once, in the order of its first registration.
// A header parameter a table's list documents beside the paging headers.
struct TDocumentedHeader {
    std::string Name;
    std::string Description;
    std::string Default;
};

// A table whose controller documents more than the generic routes gives:
//  - ListHeaders: the request-context headers its list reads ("exercicio", ...);
//  - ExtraPaths: Swagger path objects of its own routes, by path ("/<root>/tipoAplicacao").
struct TDocumentedTable {
    std::string RootURL;
    const TModelTable* Model = nullptr;
    std::string ListMember;
    std::vector<TDocumentedHeader> ListHeaders{};
    TJson ExtraPaths = TJson::object();
};

namespace TGenericApiDocs {

void Register(TDocumentedTable ATable);
// A copy of the registered tables, in registration order.
std::vector<TDocumentedTable> Tables();

}  // namespace TGenericApiDocs
