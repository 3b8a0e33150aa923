/*
 * Fetches the fields of one e-Sfinge subject and hands them on as a result list. The route handler
 * wraps Send, which builds a GET call, lets the configuration controller add token and address,
 * and reshapes the answer.
 */
#include "esfinge/AssuntoController.hpp"

#include "esfinge/EsfingeConfigController.hpp"
#include "esfinge/EsfingeServicosGerais.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"

void TAssuntoController::registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get,
         std::string(EsfingeServicosGerais::kPrefix) + "/assunto/:codigoInformacao/campos",
         &TAssuntoController::doSend},
    });
}

TJson TAssuntoController::Send(THorseRequest& Req) {
    try {
        // This route has no UG segment, and sendAnswer looks the UG up by name in the params, so
        // it is given the content from WithUg instead of Req.
        TRequestContent request = EsfingeServicosGerais::WithUg(Req);
        TRecSendRequest call = TRecSendRequest::New();
        call.TipoRequisicao = TTipoRequisicao::trGet;
        // Encoded because the code becomes a path segment: a slash inside it would change the
        // endpoint.
        call.EndPoint = "/servicosGerais/assunto/" +
                        EsfingeServicosGerais::Encoded(Req.Params["codigoInformacao"]) + "/campos";
        return EsfingeServicosGerais::AssuntoList(
            TEsfingeConfigControllerClass::sendAnswer(request, call));
    } catch (const std::exception& e) {
        // Logged here under Send's own tag, then rethrown for doSend to answer.
        TLibFunctions::PrintLogs(Tlogs{"[TAssuntoController.Send]", e.what()}, Settings().ShowLogs);
        throw;
    }
}

void TAssuntoController::doSend(THorseRequest& Req, THorseResponse& Res) {
    EsfingeServicosGerais::Answer(Req, Res, "[TAssuntoController.doSend]",
                                  "Não foi possível consultar o assunto no sistema Esfinge",
                                  [&] { return Send(Req); });
}
