#include "domain/reinf/ReinfR4000Controller.hpp"

#include <exception>
#include <stdexcept>
#include <string>

#include "domain/reinf/SpReinfR4000ListDAO.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/JobLauncher.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ReinfR4000ControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/reinf/apuracaor4000/";
const std::string kTag = "TReinfR4000Controller";
const std::string kListFailure = "Falha ao requisitar o credor para apuração";
const std::string kNoBody = "Não foi possível apurar os eventos R4000";
const std::string kLaunchFailure = "Não foi possível apurar os eventos R4000.";

void Log(const std::string& AText) {
    TLibFunctions::PrintLogs(Tlogs{"[TCheckParams.apurar4000]", AText}, Settings().ShowLogs);
}

}  // namespace ReinfR4000ControllerDetail

TReturnError TReinfR4000Controller::validaApuracao(const TReinfR4000Detalhe& AModel) {
    TReturnError errors = TReturnError::New();
    if (AModel.Fent_codigo <= 0)
        errors.add(&AModel, "ent_codigo", "Selecione uma entidade para apuração.");
    if (AModel.Fmes <= 0)
        errors.add(&AModel, "mes", "o Mês da competência não informado.");
    errors.status = errors.errorCount() < 1;
    return errors;
}

TReturnError TReinfR4000Controller::doSave(TReinfR4000Detalhe& AModel,
                                           IConnection& objConnection,
                                           const TRequestContent& Req) {
    TReturnError result = TReturnError::New();
    try {
        if (!AModel.FReinfR4000Array.empty()) {
            TSpReinfR4000ListDAO(objConnection).doSaveEvtR4000(AModel, Req);
            result.messageSucesso.clear();
        }
    } catch (const std::exception& e) {
        result.status = false;
        result.add(nullptr, "erro", e.what());
    }
    return result;
}

void TReinfR4000Controller::doList(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TSpReinfR4000ListDAO(*connection).getCredorReinfR4000Apuracao(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void TReinfR4000Controller::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace ReinfR4000ControllerDetail;
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kNoBody);
    std::shared_ptr<TReinfR4000Detalhe> model;
    try {
        model = TReinfR4000Detalhe::FromJson(*body);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[" + kTag + ".doInsertUpdate]", e.what()},
                                 Settings().ShowLogs);
        TResourceHandler::AnswerFailure(Res, "", kNoBody, e);
        return;
    }
    const TReturnError errors = validaApuracao(*model);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    // Nothing is written here: the child writes the events from the protocol's body.
    Log("-apurar4000");
    const auto protocol = TJobLauncher::Launch(Req, "-apurar4000");
    Log("chamou a função");
    TResourceHandler::AnswerModel(Req, Res, protocol.get());
}

void TReinfR4000Controller::Registry() {
    using namespace ReinfR4000ControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    using C = TReinfR4000Controller;
    const std::string root = "/" + kPrefix;
    AddRoute(GuardedRoute(TRouteMethod::Get, root, "[" + kTag + ".doList]", kListFailure,
                          &C::doList));
    for (const TRouteMethod method : {TRouteMethod::Post, TRouteMethod::Put})
        AddRoute(GuardedRoute(method, root, "[" + kTag + ".doInsertUpdate]", kLaunchFailure,
                              &C::doInsertUpdate));
}
