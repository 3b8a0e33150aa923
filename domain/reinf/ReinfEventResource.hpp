#pragma once
#include <functional>
#include <memory>
#include <string>

#include "domain/reinf/ReinfEventTable.hpp"
#include "domain/reinf/ReinfEventTree.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/RegisterResource.hpp"

class THorseRequest;
class THorseResponse;

// An EFD-Reinf event resource: its texts, its tree, the data access of its header list and the
// checks of a body. TReinfEventRoutes serves it:
//   GET    <prefix>          the headers the query selects, paged
//   GET    <prefix>detalhe/  the first of them with its whole tree
//   POST   <prefix>, PUT     the body's tree checked (every rule at once, before any write),
//                            then saved in one transaction and answered after the commit
//   DELETE <prefix>:id       the event, unless it was sent (its tree goes with it)
struct TReinfEventResource {
    std::string Prefix;  // "api/v1/torvane/contabil/reinf/evt4020/"
    std::string Tag;     // the controller's name in the log tags
    std::string ListFailure;
    std::string DetailFailure;
    std::string SaveFailure;
    std::string NotLocated;
    TRegisterTexts DeleteTexts;
    std::function<const TReinfLevel&()> Tree;
    std::function<std::shared_ptr<IJsonMarshal>(IConnection&, THorseRequest&)> List;
    std::function<TReturnError(const TModelBase&)> Validate;
};

namespace TReinfEventRoutes {

void doList(const TReinfEventResource& AResource, THorseRequest& Req, THorseResponse& Res);
void doListDetalhe(const TReinfEventResource& AResource, THorseRequest& Req,
                   THorseResponse& Res);
void doInsertUpdate(const TReinfEventResource& AResource, THorseRequest& Req,
                    THorseResponse& Res);
void doDeleteRecord(const TReinfEventResource& AResource, THorseRequest& Req,
                    THorseResponse& Res);

// One route under the resource's prefix, guarded with the tag "[<Tag>.<AMethodName>]".
void Add(const TReinfEventResource& AResource, TRouteMethod AMethod, const std::string& APath,
         const std::string& AMethodName, const std::string& AFailure, TRegisterHandler AWork);

// The five routes above. AResource must outlive the routes.
void Register(const TReinfEventResource& AResource);

// The header list of an event whose header model is THeader.
template <typename THeader>
std::shared_ptr<IJsonMarshal> HeaderList(IConnection& AConnection, THorseRequest& Req) {
    return TReinfTableDAO<THeader>(AConnection).List(Req);
}

}  // namespace TReinfEventRoutes
