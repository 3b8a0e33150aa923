/*
 * Saves a fiscal-management record together with two child arrays from the request body, guards
 * its deletion and serves a detail view. On a save the hooks share the work: ValidateSave collects
 * complaints about the arrays, BeforeSave turns an id of 0 into null, AfterSave replaces the child
 * rows on the connection it is given, and AfterCommit starts the send. The children carry the
 * parent's key, so they can be written only once AModel.Fid is set. A failure in a child save is
 * rethrown, while one in the send is logged and dropped.
 */
#include "planning_tables/ConGestaoFiscalController.hpp"

#include <stdexcept>
#include <string>

#include "esfinge/EsfingeGestaoFiscalDTOController.hpp"
#include "framework/AmountRange.hpp"
#include "framework/Logs.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/core/RegisterResource.hpp"

template class TBaseController<TConGestaoFiscalControllerClass, TConGestaoFiscalArrayListClass,
                               TConGestaoFiscalModelClass, TConGestaoFiscalDAOClass>;

namespace ConGestaoFiscalControllerDetail {

const char* const kDetailFailure = "Falha ao requisitar a Gestão Fiscal";
// Thrown inside doDetalhe, so it reaches the client in the same 400 reply as kDetailFailure.
const char* const kNotFound = "Gestão Fiscal não localizada.";

// Written whatever the ShowLogs setting says: a failed child save or send is worth knowing.
void LogAlways(const std::string& ATag, const std::string& AMessage) {
    TLibFunctions::PrintLogs(Tlogs{"[" + ATag + "]", AMessage}, true);
}

// The body's top-level member AMember when it is an array; nullptr otherwise.
const TJson* ChildArray(const THorseRequest& Req, const char* AMember) {
    if (!Req.JsonBody || !Req.JsonBody->is_object())
        return nullptr;
    // The returned pointer refers into Req.JsonBody, so it is usable only while the request's body
    // stays alive and unmodified.
    const auto member = Req.JsonBody->find(AMember);
    return member != Req.JsonBody->end() && member->is_array() ? &*member : nullptr;
}

// A member of a child element as the plain reader sees it: absent, null or not a number is 0.
double NumberOf(const TJson& AElement, const char* AMember) {
    if (!AElement.is_object())
        return 0;
    const auto it = AElement.find(AMember);
    return it != AElement.end() && it->is_number() ? TAmountRange::Of(AMember, *it) : 0;
}

// Gives an empty string when the member is absent or not text, so ValidateSave treats a component
// without "obrigatorio" as optional.
std::string TextOf(const TJson& AElement, const char* AMember) {
    if (!AElement.is_object())
        return {};
    const auto it = AElement.find(AMember);
    return it != AElement.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Replaces the record's rows of one child table with the body's array AMember, when the body has
// one. A child's id of 0 is no id, so each new row takes its key from the database.
template <typename TChildDAO, typename TChild>
void SaveChildren(THorseRequest& Req, const char* AMember, const char* ATag,
                  TConGestaoFiscalModelClass& ARecord, IConnection& AConnection) {
    // A missing array and an empty one differ: without the array the stored rows stay as they are,
    // while [] deletes them and inserts none.
    const TJson* elements = ChildArray(Req, AMember);
    if (elements == nullptr)
        return;
    try {
        // The delete must come before the inserts, because it selects by parent id and would
        // otherwise remove the new rows too. It throws for an id below 1, which stops a save that
        // has no usable parent key.
        TChildDAO(nullptr, AConnection, Req).deleteByGestaoFiscal(ARecord.Fid);
        for (const TJson& element : *elements) {
            std::shared_ptr<TChild> child = JsonToModel<TChild>(element);
            // Overwrites any parent id the element carried, so the rows belong to the record being
            // saved whatever the body says.
            child->Fid_gestao_fiscal = ARecord.Fid;
            if (child->Fid == 0)
                child->Fid = kNullInt;
            TChildDAO(child, AConnection, Req).doSave();
        }
    } catch (const std::exception& e) {
        // Logged here under the child's tag, then rethrown to AfterSave, which logs it again under
        // its own tag and passes it on.
        LogAlways(ATag, e.what());
        throw;
    }
}

}  // namespace ConGestaoFiscalControllerDetail

void TConGestaoFiscalControllerClass::Registry() {
    const std::string root = GetRootURL();
    // The root path serves list, save and delete by method; doDelete here is this class's own
    // version, which hides the generic one.
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, root, &doList},
        {TRouteMethod::Get, root + "/detalhe", &doDetalhe},
        {TRouteMethod::Post, root, &doSave},
        {TRouteMethod::Delete, root, &doDelete},
    });
    registerSwagger(root);
}

TReturnError TConGestaoFiscalControllerClass::ValidateSave(THorseRequest& req,
                                                           TConGestaoFiscalModelClass& AModel,
                                                           IConnection& AConnection) {
    using namespace ConGestaoFiscalControllerDetail;
    // The checks don't stop at the first problem: entries accumulate, so one reply can name
    // several components and the publication together.
    TReturnError result = TReturnError::New();
    if (const TJson* components = ChildArray(req, "componentes")) {
        for (const TJson& component : *components) {
            // For a component marked "S", a valorComponente of 0, null, absent or sent as text
            // such as "12.5" reads as 0 and is refused; the number 12.5 passes.
            if (TextOf(component, "obrigatorio") == "S" &&
                NumberOf(component, "valorComponente") == 0) {
                result.status = false;
                result.add(
                    nullptr, "",
                    "O valor do componente " + TextOf(component, "nome") + " é obrigatório.");
            }
        }
    } else {
        result.status = false;
        result.add(nullptr, "", "Por favor, informe os componentes da Gestão Fiscal");
    }
    if (const TJson* publications = ChildArray(req, "publicacao")) {
        bool summarised = false;
        // One publication of type 1 is enough: types 2 and 1 together pass, while 2 alone or an
        // empty array is refused. A type sent as the text "1" reads as 0 and doesn't count.
        for (const TJson& publication : *publications)
            summarised = summarised || NumberOf(publication, "tipoRelatorioFiscal") == 1;
        if (!summarised) {
            result.status = false;
            result.add(nullptr, "tipoRelatorioFiscal",
                       "A publicidade do relatório resumido da execução orçamentária é "
                       "obrigatório.");
        }
    } else {
        result.status = false;
        result.add(nullptr, "", "Por favor, informe a Publicação da Gestão Fiscal");
    }
    return result;
}

void TConGestaoFiscalControllerClass::BeforeSave(THorseRequest& req,
                                                 TConGestaoFiscalModelClass& AModel,
                                                 IConnection& AConnection) {
    if (AModel.Fid == 0)
        AModel.Fid = kNullInt;
}

void TConGestaoFiscalControllerClass::AfterSave(THorseRequest& req,
                                                TConGestaoFiscalModelClass& AModel,
                                                IConnection& AConnection) {
    using TSaver = void (*)(THorseRequest&, TConGestaoFiscalModelClass&, IConnection&);
    // Both savers are static with the same signature, so plain function pointers suffice. If the
    // publications fail, the exception leaves the loop and the components are not touched.
    for (TSaver saver : {&doSavePublicacao, &doSaveComponentes}) {
        try {
            saver(req, AModel, AConnection);
        } catch (const std::exception& e) {
            ConGestaoFiscalControllerDetail::LogAlways("TConGestaoFiscalControllerClass.AfterSave",
                                                       e.what());
            throw;
        }
    }
}

void TConGestaoFiscalControllerClass::AfterCommit(THorseRequest& req,
                                                  TConGestaoFiscalModelClass& AModel) {
    // The commit has already happened, so a standard exception from the send ends here instead of
    // making a stored record look unsaved.
    try {
        TEsfingeGestaoFiscalDTOController::doSendCallBack(req,
                                                          {{"id", std::to_string(AModel.Fid)}});
    } catch (const std::exception& e) {
        // The record is saved; the send can be asked for again through the export's route.
        ConGestaoFiscalControllerDetail::LogAlways("TConGestaoFiscalControllerClass.AfterCommit",
                                                   e.what());
    }
}

void TConGestaoFiscalControllerClass::doDelete(THorseRequest& Req, THorseResponse& Res) {
    if (Req.Query.find("id") == Req.Query.end()) {
        Res.Status(400).Send(TReturnDefault::getReturn(false, "O Query Params id é obrigatório",
                                                       GenericApi::kDeleteFailure));
        return;
    }
    // The qualified name is needed: an unqualified call would find this method again and recurse.
    TBaseController::doDelete(Req, Res);
}

TReturnError TConGestaoFiscalControllerClass::ValidateDelete(THorseRequest& req) {
    TReturnError result = TReturnError::New();
    // Repeats doDelete's test so that the rule also holds when this check is reached by another
    // path.
    if (req.Query.find("id") == req.Query.end()) {
        result.status = false;
        result.add(nullptr, "", "O Query Params id é obrigatório");
        return result;
    }
    try {
        std::shared_ptr<IConnection> connection = makeConnection(req);
        // The DAO works on *connection, so the connection is declared first and outlives it. No
        // model is passed, because only the request's filter matters here.
        TConGestaoFiscalDAOClass dao(nullptr, *connection, req);
        return dao.verificaExclusaoSelecionados();
    } catch (const std::exception& e) {
        // SentEntries reports its own query errors; this covers the rest, such as a failed
        // connection. Either way the answer is a refusal, so nothing is deleted on an unchecked
        // state.
        result.status = false;
        result.add(nullptr, "undefined", e.what());
        return result;
    }
}

void TConGestaoFiscalControllerClass::doDetalhe(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConGestaoFiscalControllerDetail;
    try {
        std::shared_ptr<IConnection> connection = makeConnection(Req);
        TConGestaoFiscalDAOClass dao(nullptr, *connection, Req);
        // Read as the list reads: another entity's record is not found.
        if (const auto scope =
                GenericApi::EntityScope(Req, TConGestaoFiscalModelClass::ModelTable()))
            dao.ScopeToEntities(*scope);
        const std::shared_ptr<TConGestaoFiscalArrayListClass> list = dao.doList();
        if (!list || list->Items.empty())
            throw std::runtime_error(kNotFound);
        TConGestaoFiscalModelDetalhe detail;
        // The filter may match several records; the first one in the list's order is the one
        // shown.
        detail.Record = list->Items.front();

        // The children, all of them (no paging), of that record only.
        TRequestContent snapshot(&Req);
        snapshot.header.erase("kv-paginate");  // a snapshot pages while it has the header
        // The filter uses the property name, not the column name: for record 15 it is
        // idGestaoFiscal = "15".
        const TQueryDict ofRecord = {{"idGestaoFiscal", std::to_string(detail.Record->Fid)}};
        // A null list is tolerated and leaves detail.componentes as it was constructed; the
        // publications are handled alike.
        if (auto components = TConGestaoFiscalComponentesDAOClass(nullptr, *connection, snapshot)
                                  .doList(ofRecord))
            detail.componentes = components->Items;
        if (auto publications =
                TConGestaoFiscalPublicacaoDAOClass(nullptr, *connection, snapshot).doList(ofRecord))
            detail.publicacao = publications->Items;
        Res.Status(200).Send(
            TReturnDefault::getReturn(Req, true, std::optional<TJson>(detail.Marshal()), ""));
    } catch (const std::exception& e) {
        // A missing record and a database error share this path: both are logged and answered with
        // 400 and the exception's text.
        LogAlways("TConGestaoFiscalControllerClass.doDetalhe", e.what());
        Res.Status(400).Send(TReturnDefault::getReturn(false, kDetailFailure, e.what()));
    }
}

void TConGestaoFiscalControllerClass::doSavePublicacao(THorseRequest& req,
                                                       TConGestaoFiscalModelClass& AModel,
                                                       IConnection& AConnection) {
    // Differs from doSaveComponentes only in the DAO, model, array name and log tag; the replacing
    // itself is in SaveChildren.
    ConGestaoFiscalControllerDetail::SaveChildren<TConGestaoFiscalPublicacaoDAOClass,
                                                  TConGestaoFiscalPublicacaoModelClass>(
        req, "publicacao", "TConGestaoFiscalControllerClass.doSavePublicacao", AModel, AConnection);
}

void TConGestaoFiscalControllerClass::doSaveComponentes(THorseRequest& req,
                                                        TConGestaoFiscalModelClass& AModel,
                                                        IConnection& AConnection) {
    ConGestaoFiscalControllerDetail::SaveChildren<TConGestaoFiscalComponentesDAOClass,
                                                  TConGestaoFiscalComponentesModelClass>(
        req, "componentes", "TConGestaoFiscalControllerClass.doSaveComponentes", AModel,
        AConnection);
}
