/*
 * Serves the agreements and their five child tables as one unit. Before a save, the request's
 * entity, user and day are stamped on the model and on its kept body; after it, five savers each
 * replace the rows of one child table with the matching array of the body. A delete first checks
 * the entity of every agreement it would remove and then clears their child rows. The detail route
 * reads one agreement and adds each child list that has rows as a member of the answer.
 */
#include "generic_api/ConConvenioController.hpp"

#include <optional>
#include <stdexcept>
#include <string>

#include "framework/DateTime.hpp"
#include "framework/Logs.hpp"
#include "generic_api/ConConvenioDocumentosDAO.hpp"
#include "generic_api/ConConvenioPartPublicacaoDAO.hpp"
#include "generic_api/ConConvenioParticipanteDAO.hpp"
#include "generic_api/ConConvenioPublicacoesDAO.hpp"
#include "generic_api/ConConvenioUnidadeGestoraDAO.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/core/RegisterResource.hpp"

// Instantiates the generic controller for this model here, so its member definitions must be
// visible through the includes above.
template class TBaseController<TConConvenioControllerClass, TConConvenioArrayListClass,
                               TConConvenioModelClass, TConConvenioDAOClass>;

namespace ConConvenioControllerDetail {

const char* const kNotFound = "Convênio não encontrado.";
const char* const kDetailFailure = "Não foi possível consultar o Convênio";

// Written whatever the ShowLogs setting says: a failed child save is worth knowing.
void LogAlways(const std::string& ATag, const std::string& AMessage) {
    TLibFunctions::PrintLogs(Tlogs{"[" + ATag + "]", AMessage}, true);
}

// The body's top-level member AMember when it is an array; nullptr otherwise.
const TJson* ChildArray(const THorseRequest& Req, const char* AMember) {
    // A missing body, or one that is not an object, counts as having no child arrays, so the
    // stored child rows stay as they are.
    if (!Req.JsonBody || !Req.JsonBody->is_object())
        return nullptr;
    const auto member = Req.JsonBody->find(AMember);
    // An empty array is still returned, and SaveChildren then deletes the stored rows and inserts
    // none. A missing member, or one of another type such as null, leaves them alone. The pointer
    // leads into the request's body and is valid only while that body is unchanged.
    return member != Req.JsonBody->end() && member->is_array() ? &*member : nullptr;
}

// Passed to SaveChildren for child tables that take nothing from the agreement but its id.
template <typename TChild>
void NoAdjustment(TChild&, const TConConvenioModelClass&) {}

// The agreement's number and year, whatever the element says; code 0 is no unit.
void AdjustParticipant(TConConvenioParticipanteModelClass& AChild,
                       const TConConvenioModelClass& AAgreement) {
    AChild.Fconv_numero = AAgreement.Fconv_numero;
    AChild.Fconv_ano = AAgreement.Fconv_ano;
    if (AChild.Fcod_ug == 0)
        AChild.Fcod_ug = kNullInt;
}

// Replaces the agreement's rows of one child table with the body's array AMember, when the body
// has one. Each element is bound like a body (members it lacks are null) but without keeping
// it, so every column is written; its "idConvenio" is always the agreement's.
template <typename TChildDAO, typename TChild>
void SaveChildren(THorseRequest& Req, const char* AMember, const char* ATag,
                  TConConvenioModelClass& AAgreement, IConnection& AConnection,
                  void (*AAdjust)(TChild&, const TConConvenioModelClass&)) {
    const TJson* elements = ChildArray(Req, AMember);
    if (elements == nullptr)
        return;
    try {
        // The old rows go first, so the array is the full new content and not a list of changes.
        // If agreement 12 has three stored rows and the body brings two, two remain. The delete
        // needs only the id, hence the DAO without a model.
        TChildDAO(nullptr, AConnection, Req).deleteByIdConvenio(AAgreement.Fid);
        for (const TJson& element : *elements) {
            std::shared_ptr<TChild> child = JsonToModel<TChild>(element);
            child->SetJson({});
            // Set after binding, so an "idConvenio" inside the element cannot attach the row to
            // another agreement.
            child->Fid_convenio = AAgreement.Fid;
            AAdjust(*child, AAgreement);
            TChildDAO(child, AConnection, Req).doSave();
        }
    } catch (const std::exception& e) {
        // The tag tells which child table failed. Rethrowing skips the remaining elements and
        // reaches AfterSave, which logs the same message again under its own tag.
        LogAlways(ATag, e.what());
        throw;
    }
}

// The agreement's rows of one child table under AMember of the detail, when it has any.
template <typename TChildDAO>
void AddChildren(TJson& ADetail, const char* AMember, IConnection& AConnection,
                 TRequestContent& ASnapshot, const TQueryDict& AFilter) {
    TChildDAO dao(nullptr, AConnection, ASnapshot);
    const auto list = dao.doList(AFilter);
    if (list && !list->Items.empty())
        ADetail[AMember] = list->Marshal()["modelArray"];
}

}  // namespace ConConvenioControllerDetail

// Only the "/detalhe" route has its handler defined below; the other three use the names doList,
// doSave and doDelete of the generic controller.
void TConConvenioControllerClass::Registry() {
    const std::string root = GetRootURL();
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, root, &doList},
        {TRouteMethod::Get, root + "/detalhe", &doListDetalhe},
        {TRouteMethod::Post, root, &doSave},
        {TRouteMethod::Delete, root, &doDelete},
    });
    registerSwagger(root);
}

void TConConvenioControllerClass::BeforeSave(THorseRequest& req, TConConvenioModelClass& AModel,
                                             IConnection& AConnection) {
    TKvDadosCompetencia context = ContextOf(req);
    AModel.Fent_codigo = context.entidade;
    AModel.Fusuario = context.idusuario;
    AModel.Fdatamod = FormatDateTime("dd/mm/yyyy", TDateTime::Today());
    // The kept body says which columns the save writes. The entity is one of the matching
    // columns: left out, the save would match (and overwrite) another entity's agreement. The
    // user and the day are written whatever the body carries, as the answer shows them.
    TJson body = TJson::parse(AModel.Json(), nullptr, false);
    if (!body.is_object())
        body = TJson::object();
    // Overwrites whatever the client sent: a body with "entCodigo" 9 on a request of entity 3 is
    // saved with 3. The model and the kept body must agree, so a change to one of these three
    // fields belongs in both.
    body["entCodigo"] = context.entidade;
    body["usuario"] = context.idusuario;
    body["datamod"] = AModel.Fdatamod;
    // Invalid UTF-8 in the body is replaced with the substitution character here; the default
    // handler would throw and fail the save.
    AModel.SetJson(body.dump(-1, ' ', false, TJson::error_handler_t::replace));
}

// Needs the agreement's final id in the model, because each saver deletes and inserts child rows
// by it. It therefore has to run after the agreement's own row is stored and read back.
void TConConvenioControllerClass::AfterSave(THorseRequest& req, TConConvenioModelClass& AModel,
                                            IConnection& AConnection) {
    using TSaver = void (*)(THorseRequest&, TConConvenioModelClass&, IConnection&);
    // The savers run in this order, and the first failure stops the rest. The exception is passed
    // on, so the caller learns that the save as a whole did not succeed.
    for (TSaver saver : {&doSaveUnidadeGestora, &doSaveParticipantes, &doSaveDocumentos,
                         &doSavePublicacoes, &doSavePartPublicacao}) {
        try {
            saver(req, AModel, AConnection);
        } catch (const std::exception& e) {
            ConConvenioControllerDetail::LogAlways("TConConvenioControllerClass.AfterSave",
                                                   e.what());
            throw;
        }
    }
}

void TConConvenioControllerClass::BeforeDelete(THorseRequest& req, IConnection& AConnection) {
    // The same condition the delete runs with; the generic check refused an empty one.
    const std::string condition =
        TGenericDAO::FilterCondition(TConConvenioModelClass::ModelTable(), req);
    // Read before the delete, while the rows still exist, since the child tables are cleared by
    // agreement id and the request may select agreements by other fields. When nothing matches,
    // both loops below do nothing.
    std::shared_ptr<IDataSet> agreements =
        AConnection.GetDataSet("SELECT ID, ENT_CODIGO FROM CON_CONVENIO WHERE " + condition);
    TClientDataSet& rows = agreements->DataSet();
    // An agreement of another entity than the request's is not the request's to delete: the
    // delete is refused whole, before anything goes.
    TKvDadosCompetencia context = ContextOf(req);
    // The check is a full pass of its own. If the condition matches agreement 10 of entity 3 and
    // agreement 11 of entity 5 on a request of entity 3, the loop throws at 11, and 10 still has
    // its child rows. An agreement with a null entity is refused too.
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.ValueByName("ENT_CODIGO").IsNull() ||
            rows.ValueByName("ENT_CODIGO").AsInteger() != context.entidade)
            throw std::invalid_argument(TConConvenioDAOClass::NotOwned(
                static_cast<int>(rows.ValueByName("ID").AsInteger()), context.entidade));
    // Removes only the child rows; the agreements themselves are not deleted here. A new child
    // table needs its own line in this loop, or its rows would stay behind without their
    // agreement.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int id = static_cast<int>(rows.ValueByName("ID").AsInteger());
        TConConvenioUnidadeGestoraDAOClass(nullptr, AConnection, req).deleteByIdConvenio(id);
        TConConvenioParticipanteDAOClass(nullptr, AConnection, req).deleteByIdConvenio(id);
        TConConvenioDocumentosDAOClass(nullptr, AConnection, req).deleteByIdConvenio(id);
        TConConvenioPublicacoesDAOClass(nullptr, AConnection, req).deleteByIdConvenio(id);
        TConConvenioPartPublicacaoDAOClass(nullptr, AConnection, req).deleteByIdConvenio(id);
    }
}

// The request's query chooses the agreement. All reads share one connection and one snapshot of
// the request.
void TConConvenioControllerClass::doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConConvenioControllerDetail;
    try {
        std::shared_ptr<IConnection> connection = makeConnection(Req);
        TRequestContent snapshot(&Req);
        TConConvenioDAOClass dao(nullptr, *connection, snapshot);
        const std::shared_ptr<TConConvenioArrayListClass> list = dao.doList();
        // The list is null when no row matched. This case is answered directly with status 400 and
        // its own message, without going through the failure log.
        if (!list || list->Items.empty()) {
            Res.Status(400).Send(TReturnDefault::getReturn(false, kDetailFailure, kNotFound));
            return;
        }
        // Only the first agreement is used, even when the query matches several. The reference
        // points into the list, which must stay alive while it is read.
        const TConConvenioModelClass& agreement = *list->Items.front();
        TJson detail = agreement.Marshal();

        // Replaces the request's query for the child lists, whose parameters were meant for the
        // agreement. For agreement 12 each child list is filtered by "idConvenio" = "12".
        const TQueryDict ofAgreement = {{"idConvenio", std::to_string(agreement.Fid)}};
        AddChildren<TConConvenioUnidadeGestoraDAOClass>(detail, "unidadeGestora", *connection,
                                                        snapshot, ofAgreement);
        AddChildren<TConConvenioParticipanteDAOClass>(detail, "participantes", *connection,
                                                      snapshot, ofAgreement);
        AddChildren<TConConvenioDocumentosDAOClass>(detail, "documentos", *connection, snapshot,
                                                    ofAgreement);
        AddChildren<TConConvenioPublicacoesDAOClass>(detail, "publicacoes", *connection, snapshot,
                                                     ofAgreement);
        AddChildren<TConConvenioPartPublicacaoDAOClass>(detail, "partPublicacao", *connection,
                                                        snapshot, ofAgreement);
        Res.Status(200).Send(
            TReturnDefault::getReturn(Req, true, std::optional<TJson>(std::move(detail)), ""));
    } catch (const std::exception& e) {
        // Standard exceptions from the connection, the lists or the answer end here: the failure
        // is logged with the table, then answered with the general detail message.
        GenericApi::LogFailure(TConConvenioModelClass::ModelTable(), "doListDetalhe", e.what());
        TResourceHandler::AnswerFailure(Res, "", kDetailFailure, e);
    }
}

void TConConvenioControllerClass::doSaveUnidadeGestora(THorseRequest& req,
                                                       TConConvenioModelClass& Amodel,
                                                       IConnection& AConnection) {
    using namespace ConConvenioControllerDetail;
    // Only the DAO type is named; the child model type is deduced from the adjustment function,
    // which is why NoAdjustment is given its type explicitly.
    SaveChildren<TConConvenioUnidadeGestoraDAOClass>(
        req, "unidadeGestora", "TConConvenioControllerClass.doSaveUnidadeGestora", Amodel,
        AConnection, &NoAdjustment<TConConvenioUnidadeGestoraModelClass>);
}

void TConConvenioControllerClass::doSaveParticipantes(THorseRequest& req,
                                                      TConConvenioModelClass& Amodel,
                                                      IConnection& AConnection) {
    using namespace ConConvenioControllerDetail;
    // The one child table with an adjustment: each participant takes the agreement's number and
    // year, so those in the body's elements have no effect.
    SaveChildren<TConConvenioParticipanteDAOClass>(
        req, "participantes", "TConConvenioControllerClass.doSaveParticipantes", Amodel,
        AConnection, &AdjustParticipant);
}

void TConConvenioControllerClass::doSaveDocumentos(THorseRequest& req,
                                                   TConConvenioModelClass& Amodel,
                                                   IConnection& AConnection) {
    using namespace ConConvenioControllerDetail;
    // The member name is the one the detail uses for the same rows, so reading and saving share
    // one shape. Rename it in both places together.
    SaveChildren<TConConvenioDocumentosDAOClass>(
        req, "documentos", "TConConvenioControllerClass.doSaveDocumentos", Amodel, AConnection,
        &NoAdjustment<TConConvenioDocumentosModelClass>);
}

void TConConvenioControllerClass::doSavePublicacoes(THorseRequest& req,
                                                    TConConvenioModelClass& Amodel,
                                                    IConnection& AConnection) {
    using namespace ConConvenioControllerDetail;
    // Like the other savers, it does nothing when the body lacks its array, so a client can save
    // an agreement without resending its publications.
    SaveChildren<TConConvenioPublicacoesDAOClass>(
        req, "publicacoes", "TConConvenioControllerClass.doSavePublicacoes", Amodel, AConnection,
        &NoAdjustment<TConConvenioPublicacoesModelClass>);
}

void TConConvenioControllerClass::doSavePartPublicacao(THorseRequest& req,
                                                       TConConvenioModelClass& Amodel,
                                                       IConnection& AConnection) {
    using namespace ConConvenioControllerDetail;
    // Runs last in AfterSave, so when it fails, the other child arrays the body carried have
    // already been written on this connection.
    SaveChildren<TConConvenioPartPublicacaoDAOClass>(
        req, "partPublicacao", "TConConvenioControllerClass.doSavePartPublicacao", Amodel,
        AConnection, &NoAdjustment<TConConvenioPartPublicacaoModelClass>);
}
