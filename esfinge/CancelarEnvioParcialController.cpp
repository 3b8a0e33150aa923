/*
 * Cancels a partial send at the e-Sfinge service by the package key in the route. The handler
 * wraps Send, which posts the call through the configuration controller and replies with a fixed
 * list when the call succeeds.
 */
#include "esfinge/CancelarEnvioParcialController.hpp"

#include "esfinge/EsfingeConfigController.hpp"
#include "esfinge/EsfingeServicosGerais.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"

void TCancelarEnvioParcialController::registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Post,
         std::string(EsfingeServicosGerais::kPrefix) + "/cancelarEnvioParcial/:chavePacote",
         &TCancelarEnvioParcialController::doSend},
    });
}

TJson TCancelarEnvioParcialController::Send(THorseRequest& Req) {
    try {
        TRequestContent request = EsfingeServicosGerais::WithUg(Req);
        TRecSendRequest call = TRecSendRequest::New();
        call.TipoRequisicao = TTipoRequisicao::trPost;
        // The endpoint ends in a query value, where a closing slash would be read as part of the
        // key.
        call.TerminarComBarra = false;
        call.EndPoint = "/servicosGerais/cancelarEnvioParcial?chavePacote=" +
                        EsfingeServicosGerais::Encoded(Req.Params["chavePacote"]);
        // The answer's content is dropped, but the call still decides the outcome: it raises on a
        // refused status and on a body that is no JSON object.
        TEsfingeConfigControllerClass::sendAnswer(request, call);
        // One empty model, so a client reads this reply in the same "modelArray" shape as the list
        // replies.
        return TJson{{"modelArray", TJson::array({TJson::object()})}};
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TCancelarEnvioParcialController.Send]", e.what()},
                                 Settings().ShowLogs);
        throw;
    }
}

void TCancelarEnvioParcialController::doSend(THorseRequest& Req, THorseResponse& Res) {
    EsfingeServicosGerais::Answer(Req, Res, "[TCancelarEnvioParcialController.doSend]",
                                  "Não foi possível cancelar o registro no sistema Esfinge",
                                  [&] { return Send(Req); });
}
