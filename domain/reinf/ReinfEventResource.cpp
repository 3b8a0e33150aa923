#include "domain/reinf/ReinfEventResource.hpp"

#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace TReinfEventRoutes {

void doList(const TReinfEventResource& AResource, THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = AResource.List(*connection, Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void doListDetalhe(const TReinfEventResource& AResource, THorseRequest& Req,
                   THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto event = TReinfEventTree::Read(*connection, Req, AResource.Tree(),
                                             AResource.NotLocated);
    TResourceHandler::AnswerModel(Req, Res, event.get());
}

void doInsertUpdate(const TReinfEventResource& AResource, THorseRequest& Req,
                    THorseResponse& Res) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, AResource.SaveFailure);
    const TReinfLevel& tree = AResource.Tree();
    const auto event = TReinfEventTree::Bind(tree, *body);
    const TTipoAcaoGravar action =
        TResourceHandler::ActionFor(TReinfEventTree::IdOf(tree, *event));
    const TReturnError errors = AResource.Validate(*event);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    auto connection = TRegisterResource::RequestConnection(Req);
    // The event and its tree stand or fall together; the answer goes once they are committed.
    TResourceHandler::InTransaction(
        *connection, [&] { TReinfEventTree::Save(*connection, tree, *event, action); });
    TResourceHandler::AnswerModel(Req, Res, event.get());
}

void doDeleteRecord(const TReinfEventResource& AResource, THorseRequest& Req,
                    THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const TReinfEventTable events(*connection, *AResource.Tree().Table);
    // The event's tree goes with it (cascading keys).
    TRegisterResource::DeleteRecord(
        Req, Res, *connection, AResource.DeleteTexts,
        [&](int AId) { return events.VerificaExclusao(AId); },
        [&](int AId) { return events.DeleteRecordById(AId); });
}

void Add(const TReinfEventResource& AResource, TRouteMethod AMethod, const std::string& APath,
         const std::string& AMethodName, const std::string& AFailure, TRegisterHandler AWork) {
    TRegisterResource::AddRoute(TRegisterResource::GuardedRoute(
        AMethod, "/" + AResource.Prefix + APath, "[" + AResource.Tag + "." + AMethodName + "]",
        AFailure, std::move(AWork)));
}

void Register(const TReinfEventResource& AResource) {
    const TReinfEventResource* r = &AResource;
    const auto bound = [r](void (*AHandler)(const TReinfEventResource&, THorseRequest&,
                                            THorseResponse&)) -> TRegisterHandler {
        return [r, AHandler](THorseRequest& Req, THorseResponse& Res) { AHandler(*r, Req, Res); };
    };
    Add(AResource, TRouteMethod::Get, "", "doList", AResource.ListFailure, bound(&doList));
    Add(AResource, TRouteMethod::Get, "detalhe/", "doListDetalhe", AResource.DetailFailure,
        bound(&doListDetalhe));
    for (const TRouteMethod method : {TRouteMethod::Post, TRouteMethod::Put})
        Add(AResource, method, "", "doInsertUpdate", AResource.SaveFailure,
            bound(&doInsertUpdate));
    Add(AResource, TRouteMethod::Delete, ":id", "doDeleteRecord",
        AResource.DeleteTexts.DeleteFailure, bound(&doDeleteRecord));
}

}  // namespace TReinfEventRoutes
