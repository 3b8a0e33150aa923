/*
 * Cancels an already sent record at the e-Sfinge service by its record code, with a written
 * reason. The handler validates the client's body, builds a request content that carries the UG
 * and calls Send, which posts the cancellation and has the remittance recorded. Send takes any
 * request reference, so it can also be called without a live HTTP request; the blank checks belong
 * to the handler.
 */
#include "esfinge/CancelarPorCodigoRegistroInformacaoController.hpp"

#include "esfinge/EsfingeConfigController.hpp"
#include "esfinge/EsfingeServicosGerais.hpp"
#include "framework/Ascii.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"

void TcancelarPorCodigoRegistroInformacaoController::registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Post,
         std::string(EsfingeServicosGerais::kPrefix) +
             "/cancelarPorCodigoRegistroInformacao/:identificadorUnidadeGestora",
         &TcancelarPorCodigoRegistroInformacaoController::doSend},
    });
}

TEsfingeRetornoList TcancelarPorCodigoRegistroInformacaoController::Send(
    TRequestRef ARequest, const TCancelarPorCodigoRegistroInformacaoBody& AModel) {
    try {
        TRecSendRequest call = TRecSendRequest::New();
        call.TipoRequisicao = TTipoRequisicao::trPost;
        call.TerminarComBarra = false;
        // The UG travels in the query and the record data in the body. UgCodeOf gives an empty
        // text when the request names no UG.
        call.EndPoint = "/servicosGerais/cancelarPorCodigoRegistroInformacao"
                        "?identificadorUnidadeGestora=" +
                        EsfingeServicosGerais::Encoded(
                            TEsfingeConfigControllerClass::UgCodeOf(ARequest));
        // Built as JSON and then dumped, so quotes or line breaks in the reason are escaped. The
        // model's id stays out.
        call.Body = TJson{{"codigoRegistro", AModel.codigoRegistro},
                          {"justificativa", AModel.justificativa}}
                        .dump();
        // Uses send, not sendAnswer, because send also stores the remittance number the service
        // returns.
        return TEsfingeConfigControllerClass::send(ARequest, call);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(
            Tlogs{"[TcancelarPorCodigoRegistroInformacaoController.Send]", e.what()},
            Settings().ShowLogs);
        throw;
    }
}

void TcancelarPorCodigoRegistroInformacaoController::doSend(THorseRequest& Req,
                                                            THorseResponse& Res) {
    EsfingeServicosGerais::Answer(
        Req, Res, "[TcancelarPorCodigoRegistroInformacaoController.doSend]",
        "Não foi possível cancelar o registro no sistema Esfinge", [&] {
            // A text that is no JSON comes back as a discarded value, not as an exception, so it
            // is tested here. An array or a bare value is refused the same way.
            const TJson body = TJsonText::Parse(Req.RawBody);
            if (body.is_discarded() || !body.is_object())
                throw std::runtime_error("Dados do Body não informados.");
            TCancelarPorCodigoRegistroInformacaoBody model;
            model.codigoRegistro = EsfingeJson::Text(body, "codigoRegistro");
            model.justificativa = EsfingeJson::Text(body, "justificativa");
            // Trimming serves only the test; the two texts are sent as they were received.
            if (TAscii::Trim(model.codigoRegistro).empty() ||
                TAscii::Trim(model.justificativa).empty())
                throw std::runtime_error("o Código do Registro e a justificativa são obrigatórios");
            TRequestContent request(&Req);
            request.RequestReference = nullptr;
            // The route calls the segment "identificadorUnidadeGestora", a name UgCodeOf does not
            // look for, so its value is stored under one that it does.
            request.params["codigoug"] = Req.Params["identificadorUnidadeGestora"];
            TJson items = TJson::array();
            for (const TEsfingeRetorno& item : Send(request, model)) items.push_back(item.ToJson());
            return TJson{{"modelArray", items}};
        });
}
