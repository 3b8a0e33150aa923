#include "domain/reinf/ReinfEventResource.hpp"

#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace TReinfEventRoutes {

namespace {

// Whether the event of that id is the request's entity's, or there is no event of that id (a
// put that writes it anew).
bool OwnOrNew(IConnection& AConnection, const TReinfTable& ATable, int AId, THorseRequest& Req) {
    auto row = AConnection.GetDataSet("SELECT ENT_CODIGO FROM " + ATable.Name + " WHERE ID = :ID",
                                      false);
    row->addParameter("ID", TFieldValue(AId));
    TClientDataSet& rows = row->open().DataSet();
    if (rows.IsEmpty())
        return true;
    rows.First();
    const TFieldValue entity = rows.ValueByName("ENT_CODIGO");
    return !entity.IsNull() && entity.AsInteger() == ContextOf(Req).entidade;
}

}  // namespace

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
    // A stored event is changed only through its own entity's request (a user not linked to its
    // entity is refused with 403); to another entity's request it is not there, as its detail
    // is not.
    if (action == TTipoAcaoGravar::tpPut) {
        const int id = TReinfEventTree::IdOf(tree, *event);
        if (!TRegisterResource::RowEntityAllowed(Req, Res, *connection, {tree.Table->Name, "ID"},
                                                 id))
            return;
        if (!OwnOrNew(*connection, *tree.Table, id, Req))
            throw std::runtime_error(AResource.NotLocated);
    }
    // The event and its tree stand or fall together; the answer goes once they are committed.
    TResourceHandler::InTransaction(
        *connection, [&] { TReinfEventTree::Save(*connection, tree, *event, action); });
    TResourceHandler::AnswerModel(Req, Res, event.get());
}

void doDeleteRecord(const TReinfEventResource& AResource, THorseRequest& Req,
                    THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const TReinfTable& table = *AResource.Tree().Table;
    if (!TRegisterResource::RowEntityAllowed(
            Req, Res, *connection, {table.Name, "ID"},
            TResourceHandler::IntParam(Req, "id", AResource.DeleteTexts.CodeName)))
        return;
    const TReinfEventTable events(*connection, table);
    const int entity = ContextOf(Req).entidade;
    // The event's tree goes with it (cascading keys); another entity's event is not found.
    TRegisterResource::DeleteRecord(
        Req, Res, *connection, AResource.DeleteTexts,
        [&](int AId) {
            return events.IsOfEntity(AId, entity) ? events.VerificaExclusao(AId)
                                                  : TReturnError::New();
        },
        [&](int AId) { return events.IsOfEntity(AId, entity) && events.DeleteRecordById(AId); });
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
