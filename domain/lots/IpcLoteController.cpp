/*
 * Serves the HTTP routes of the lots and holds the entry points of the jobs that store or reverse
 * them. The list routes read through the lot DAO on the request's connection, and two of them copy
 * the result into a wrapper that can carry children. An import or a reversal is checked while the
 * client waits and then handed to a job, so the answer is the job's protocol, not the finished
 * lots. A delete runs within the request, in one transaction. The last two methods pass a job's
 * work on to the import and reversal modules.
 */
#include "domain/lots/IpcLoteController.hpp"

#include <memory>
#include <stdexcept>
#include <string>

#include "domain/lots/IpcItemDAO.hpp"
#include "domain/lots/IpcItemDotacaoDAO.hpp"
#include "domain/lots/IpcItemDotacaoDescontoDAO.hpp"
#include "domain/lots/IpcLoteChecks.hpp"
#include "domain/lots/IpcLoteDAO.hpp"
#include "domain/lots/IpcLoteEstorno.hpp"
#include "domain/lots/IpcLoteImport.hpp"
#include "domain/lots/IpcitemDetalheDAO.hpp"
#include "domain/lots/IpcitemPcaspCodigoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/JobLauncher.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace IpcLoteControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/ipc/lote/";
const std::string kListFailure = "Falha ao requisitar o Lote.";
// This text answers a body that is no JSON object and is also the failure text of the save routes;
// the next one belongs to the launch of the job alone. The two reversal texts are split in the
// same way.
const std::string kSaveFailure = "Não foi possível salvar o Lote";
const std::string kSaveStartFailure = "Não foi possível salvar o  lote.";
const std::string kReverseFailure = "Não foi possível estornar o Lote";
const std::string kReverseStartFailure = "Não foi possível estornar o  lote.";
const std::string kDeleteFailure = "Falha ao excluir o Lote.";

using TRegisterResource::TagOf;

// The lots of a list as the lot wrapper: each lot copied into a lot without children yet, the
// list's paging kept. nullptr when the list found nothing.
std::shared_ptr<TIpcLoteDetalheClass> Wrapper(const std::shared_ptr<TIpcLoteArrayList>& AList) {
    // An empty result stays nullptr, so the callers hand AnswerModel the same null that doList
    // would.
    if (!AList)
        return nullptr;
    auto wrapper = std::make_shared<TIpcLoteDetalheClass>();
    wrapper->Fpaginacao = AList->Paginacao;
    for (const auto& lot : AList->Items) {
        if (!lot)
            continue;
        // The call appends an empty lot and returns its position. Use that index, not a count of
        // the source rows, because skipped null entries make the two differ.
        const int index = wrapper->addIpcLoteDetalheArray();
        // Assigning through the base type copies the lot's own fields only; the child arrays of
        // the new lot stay empty until FillChildren adds to them.
        static_cast<TIpcLote&>(*wrapper->FipcLoteDetalheArray[index]) = *lot;
    }
    return wrapper;
}

// Copies of the rows of a child list (none when it found nothing).
template <typename T, typename TList>
void CopyRows(const std::shared_ptr<TList>& AList, std::vector<std::shared_ptr<T>>& ATarget) {
    if (!AList)
        return;
    for (const auto& row : AList->Items)
        if (row)
            ATarget.push_back(std::make_shared<T>(*row));
}

// The children of one lot, of the kind its system has: the child lists select by the lot's
// keys alone, whatever filters the client sent.
void FillChildren(TIpcLoteDetalhe& ALot, IConnection& AConnection, TRequestContent& ASnapshot) {
    // One dictionary serves the different child lists, so it carries both the lot's id and the
    // parts of its business key. The details of a tax item are the exception: they are selected by
    // the item's id.
    const TQueryDict keys{{"cdlote", std::to_string(ALot.Fcdlote)},
                          {"ano", std::to_string(ALot.Fano)},
                          {"entCodigo", std::to_string(ALot.Fent_codigo)},
                          {"idLote", std::to_string(ALot.Fid)},
                          {"idsistema", std::to_string(ALot.Fidsistema)}};
    // The lot's system decides which child tables are read. A lot of a system without a case here
    // keeps its empty arrays and is still answered; nothing is raised.
    switch (ALot.Fidsistema) {
        case kIpcSistemaFolha:
            CopyRows(
                TIpcItemDotacaoDAO(AConnection).getIpcItemDotacao(TRequestRef(ASnapshot), keys),
                ALot.FipcItemDotacaoArray);
            CopyRows(TIpcItemDotacaoDescontoDAO(AConnection)
                         .getIpcItemDotacaoDesconto(TRequestRef(ASnapshot), keys),
                     ALot.FipcItemDotacaoDescontoArray);
            break;
        case kIpcSistemaTributos: {
            const auto items = TIpcItemDAO(AConnection).getIpcItem(TRequestRef(ASnapshot), keys);
            if (!items)
                break;
            // Tax lots have two levels: each item is copied, then its details are asked for by the
            // item's id. A lot with 200 items therefore makes 201 DAO calls, one for the items and
            // one per item.
            for (const auto& item : items->Items) {
                if (!item)
                    continue;
                auto detail = std::make_shared<TIpcItemDetalheClass>();
                static_cast<TIpcItem&>(*detail) = *item;
                CopyRows(TIpcitemDetalheDAO(AConnection)
                             .getIpcitemDetalhe(TRequestRef(ASnapshot),
                                                {{"idItem", std::to_string(item->Fid)}}),
                         detail->FipcItemDetalheArray);
                ALot.FipcItemDetalheClassArray.push_back(std::move(detail));
            }
            break;
        }
        case 7:
        case 8:
            CopyRows(TIpcitemPcaspCodigoDAO(AConnection)
                         .getIpcitemPcaspCodigo(TRequestRef(ASnapshot), keys),
                     ALot.FipcItemPcaspCodigoArray);
            break;
        default:
            break;
    }
}

// The lot body of an import or a reversal; nullptr when the body is no JSON object. A member
// that does not convert raises (std::invalid_argument) with its own message.
std::shared_ptr<TIpcLoteDetalheClass> BodyModel(const THorseRequest& Req) {
    // Null and an exception are different outcomes for the callers: null is answered at once with
    // the handler's own failure text, while a conversion error leaves the handler before a
    // connection is requested.
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return nullptr;
    return JsonToModel<TIpcLoteDetalheClass>(*body);
}

// The job's command line as the child gets it; the token never is on it.
std::string CommandLineOf(THorseRequest& Req, const std::string& ASwitch,
                          const std::string& AProtocolId) {
    TKvDadosCompetencia values = ContextOf(Req);
    // A missing or blank header becomes "0", so -s is always followed by a value. With protocol
    // 15, entity 1, competência 3, exercise 2024 and user 9 the text is "-ipclotes 15 -s 0 -e 1 -c
    // 3 -y 2024 -u 9".
    std::string sistema = TAscii::Trim(Req.Header("sistema"));
    if (sistema.empty())
        sistema = "0";
    return ASwitch + " " + AProtocolId + " -s " + sistema + " -e " +
           std::to_string(values.entidade) + " -c " + std::to_string(values.competencia) +
           " -y " + std::to_string(values.exercicio) + " -u " + std::to_string(values.idusuario);
}

void Log(const std::string& ATag, const std::string& AMessage) {
    TLibFunctions::PrintLogs(Tlogs{ATag, AMessage}, Settings().ShowLogs);
}

}  // namespace IpcLoteControllerDetail

// The whole route word is returned, not the part that matched: " Folha " gives "folha", and a
// longer word containing it is returned in full. The DAO compares the result with "folha" and
// "tributos" as complete texts.
std::string TIpcLoteController::TipoOf(const THorseRequest& Req) {
    const std::string tipo = TAscii::Lower(TAscii::Trim(Req.Param("tipo")));
    for (const char* word : {"folha", "tributos", "licitacao"})
        if (tipo.find(word) != std::string::npos)
            return tipo;
    throw std::invalid_argument("O valor informado no tipo não é válido.");
}

void TIpcLoteController::doList(THorseRequest& Req, THorseResponse& Res) {
    using namespace IpcLoteControllerDetail;
    // The word is checked before the connection is requested, so an invalid route raises without
    // touching the database. The other handlers that call TipoOf keep the same order.
    const std::string tipo = TipoOf(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TIpcLoteDAO(*connection).getIpcLote(TRequestRef(Req), tipo);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

// No route word is read here: the choice of tax lots is fixed in the DAO's query, which also
// totals the items instead of showing the stored lot total.
void TIpcLoteController::doListReceitaTributos(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TIpcLoteDAO(*connection).getIpcLoteReceitas(TRequestRef(Req));
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void TIpcLoteController::doListEstornar(THorseRequest& Req, THorseResponse& Res) {
    using namespace IpcLoteControllerDetail;
    const std::string tipo = TipoOf(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    // The call is the same as in doListFull, yet the rows can differ: getIpcLote looks for
    // "estornar" in the request's path and then keeps only the lots that can be reversed. Renaming
    // the route would silently drop that filter.
    const auto wrapper = Wrapper(TIpcLoteDAO(*connection).getIpcLote(TRequestRef(Req), tipo));
    TResourceHandler::AnswerModel(Req, Res, wrapper.get());
}

void TIpcLoteController::doListFull(THorseRequest& Req, THorseResponse& Res) {
    using namespace IpcLoteControllerDetail;
    const std::string tipo = TipoOf(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto wrapper = Wrapper(TIpcLoteDAO(*connection).getIpcLote(TRequestRef(Req), tipo));
    if (wrapper) {
        // The child DAOs get a snapshot of the request instead of the live one. It is built once,
        // after the lots were read, and shared by all of them; with no lots it is not built at
        // all.
        TRequestContent snapshot(&Req);
        for (const auto& lot : wrapper->FipcLoteDetalheArray)
            FillChildren(*lot, *connection, snapshot);
    }
    TResourceHandler::AnswerModel(Req, Res, wrapper.get());
}

void TIpcLoteController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace IpcLoteControllerDetail;
    const auto model = BodyModel(Req);
    if (!model)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto connection = TRegisterResource::RequestConnection(Req);
    TReturnError errors;
    TIpcLoteChecks::validaLoteEmpenho(*model, *connection, errors, Req);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    // The second check reuses the same error object and runs only after the first one passed, so
    // the payroll system is not asked about a body that is already refused.
    TIpcLoteChecks::validaSaldoDotacaoLote(*model, *connection, errors, Req);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    // Nothing is written here: the job stores and posts the lots from the protocol's body.
    TResourceHandler::Guarded(Res, TagOf("TIpcLoteController", "doInsertUpdate"), kSaveStartFailure, [&] {
        // The launch gets the request and the switch only. The command line built below is for the
        // log, and it needs the protocol's id, so it can be written only after the launch
        // returned.
        const auto protocol = TJobLauncher::Launch(Req, "-ipclotes");
        Log("[TCheckParams.ipclotes]", CommandLineOf(Req, "-ipclotes", protocol->Fid));
        Log("[TCheckParams.ipclotes]", "chamou a função");
        TResourceHandler::AnswerModel(Req, Res, protocol.get());
    });
}

void TIpcLoteController::doEstornarLote(THorseRequest& Req, THorseResponse& Res) {
    using namespace IpcLoteControllerDetail;
    const auto model = BodyModel(Req);
    if (!model)
        return TResourceHandler::AnswerFailureText(Res, kReverseFailure);
    auto connection = TRegisterResource::RequestConnection(Req);
    TReturnError errors;
    // The route word is validated inside this check, which is why TipoOf is not called in this
    // handler. As with the import, an entry in the errors ends the request before any job exists.
    TIpcLoteChecks::validaEstornoLote(*model, *connection, errors, Req);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TResourceHandler::Guarded(Res, TagOf("TIpcLoteController", "doEstornarLote"), kReverseStartFailure, [&] {
        const auto protocol = TJobLauncher::Launch(Req, "-estornarlote");
        TResourceHandler::AnswerModel(Req, Res, protocol.get());
    });
}

// Refusals are collected first and answered without opening a transaction. The DAO is built on the
// same connection that InTransaction receives, so its statements belong to that transaction.
void TIpcLoteController::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    const std::string tipo = TipoOf(Req);
    const int id = TResourceHandler::IntParam(Req, "id", "lote");
    auto connection = TRegisterResource::RequestConnection(Req);
    TIpcLoteDAO dao(*connection);
    const TReturnError refusal = dao.VerificaExclusao(id, tipo);
    if (!refusal.status)
        return TResourceHandler::AnswerValidation(Res, refusal);
    // The answer follows the commit: a delete that did not commit is answered as a failure.
    bool deleted = false;
    TResourceHandler::InTransaction(*connection,
                                    [&] { deleted = dao.DeleteRecordWithChildren(id); });
    // Both outcomes answer HTTP 200; the client tells them apart by the first value of the return
    // body. False means that the lot row itself was not deleted, whatever happened to child rows.
    if (deleted)
        Res.Status(200).Send(TReturnDefault::getReturn(true, "Lote excluído.", ""));
    else
        Res.Status(200).Send(TReturnDefault::getReturn(false, "", "Lote não encontrado."));
}

void TIpcLoteController::Registry() {
    using namespace IpcLoteControllerDetail;
    using TRegisterResource::GuardedRoute;
    const std::string& p = kPrefix;
    for (const TRegisterRoute& route : {
             // POST and PUT on ":tipo/" share one handler, which does not ask which of them was
             // used. On ":tipo/estornar/" the method matters: GET lists the lots that can be
             // reversed and POST starts the reversal.
             GuardedRoute(TRouteMethod::Get, p + ":tipo/", TagOf("TIpcLoteController", "doList"), kListFailure, doList),
             GuardedRoute(TRouteMethod::Get, p + "receitatributos",
                          TagOf("TIpcLoteController", "doListReceitaTributos"), kListFailure, doListReceitaTributos),
             GuardedRoute(TRouteMethod::Get, p + ":tipo/estornar/", TagOf("TIpcLoteController", "doListEstornar"),
                          kListFailure, doListEstornar),
             GuardedRoute(TRouteMethod::Get, p + ":tipo/detalhe/", TagOf("TIpcLoteController", "doListFull"),
                          kListFailure, doListFull),
             GuardedRoute(TRouteMethod::Post, p + ":tipo/estornar/", TagOf("TIpcLoteController", "doEstornarLote"),
                          kReverseFailure, doEstornarLote),
             GuardedRoute(TRouteMethod::Post, p + ":tipo/", TagOf("TIpcLoteController", "doInsertUpdate"), kSaveFailure,
                          doInsertUpdate),
             GuardedRoute(TRouteMethod::Put, p + ":tipo/", TagOf("TIpcLoteController", "doInsertUpdate"), kSaveFailure,
                          doInsertUpdate),
             GuardedRoute(TRouteMethod::Delete, p + ":tipo/:id", TagOf("TIpcLoteController", "doDeleteRecord"),
                          kDeleteFailure, doDeleteRecord),
         })
        TRegisterResource::AddRoute(route);
}

// Takes the request's content instead of a live THorseRequest, since it runs in a job. The
// protocol's id goes along to the import; the reversal below needs none.
TReturnError TIpcLoteController::doSaveIpcLote(TIpcLoteDetalheClass& AModel,
                                               IConnection& objConnection,
                                               const TRequestContent& Req,
                                               const std::string& AidProtocol) {
    return TIpcLoteImport::doSaveIpcLote(AModel, objConnection, Req, AidProtocol);
}

TReturnError TIpcLoteController::doSaveEstornarLote(TIpcLoteDetalheClass& AModel,
                                                    IConnection& objConnection,
                                                    const TRequestContent& Req) {
    return TIpcLoteEstorno::doSaveEstornarLote(AModel, objConnection, Req);
}
