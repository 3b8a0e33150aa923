/*
 * Looks up sent records at the e-Sfinge service in three ways: by record code, by record code
 * through the general endpoint, and by a span of dates. Each method only builds its endpoint text;
 * one shared helper sends the GET and turns the answer into result lists. The routes wrap these
 * methods so that a failure is logged under the query's own tag and answered with a common
 * message.
 */
#include "esfinge/ConsultarPorCodigoRegistroInformacaoController.hpp"

#include "esfinge/EsfingeConfigController.hpp"
#include "esfinge/EsfingeServicosGerais.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConsultarPorCodigoDetail {

// Shared by the three routes, so a client sees the same text for each; the log tag tells which
// query failed.
const char* const kFailure = "Não foi possível consultar o registro no sistema Esfinge";

// Expects an endpoint whose values are already encoded, since it is sent as given. WithUg supplies
// the content in which sendAnswer looks for the UG, as none of these routes has a UG segment.
// Exceptions are not caught here and reach the route's Answer call.
TJson Query(THorseRequest& Req, const std::string& AEndPoint) {
    TRequestContent request = EsfingeServicosGerais::WithUg(Req);
    TRecSendRequest call = TRecSendRequest::New();
    call.TipoRequisicao = TTipoRequisicao::trGet;
    call.TerminarComBarra = false;
    call.EndPoint = AEndPoint;
    return EsfingeServicosGerais::ConsultaList(
        TEsfingeConfigControllerClass::sendAnswer(request, call));
}

}  // namespace ConsultarPorCodigoDetail

TJson TconsultarPorCodigoRegistroInformacaoController::doSendConsultaPorCodigoRegistroInformacao(
    THorseRequest& req) {
    return ConsultarPorCodigoDetail::Query(
        req, "/servicosGerais/consultarPorCodigoRegistroInformacao?codigoRegistroInformacao=" +
                 EsfingeServicosGerais::Encoded(req.Params["codigoRegistroInformacao"]));
}

// Differs from the method above only in the endpoint; the route parameter has the same name in
// both.
TJson TconsultarPorCodigoRegistroInformacaoController::
    doSendConsultaPorCodigoRegistroInformacaoGeral(THorseRequest& req) {
    return ConsultarPorCodigoDetail::Query(
        req, "/servicosGerais/consultarPorCodigoRegistroInformacaoGeral?codigoRegistroInformacao=" +
                 EsfingeServicosGerais::Encoded(req.Params["codigoRegistroInformacao"]));
}

// The route has the same order as the query: "/consultarPorData/B/A" asks for dataFim=B and
// dataInicio=A. Swapping the segments in a client's call would turn the span around, and nothing
// here compares the two dates.
TJson TconsultarPorCodigoRegistroInformacaoController::doSendconsultarPorData(THorseRequest& req) {
    // The end date goes first.
    return ConsultarPorCodigoDetail::Query(
        req, "/servicosGerais/consultarPorData?dataFim=" +
                 EsfingeServicosGerais::Encoded(req.Params["dataFim"]) +
                 "&dataInicio=" + EsfingeServicosGerais::Encoded(req.Params["dataInicio"]));
}

void TconsultarPorCodigoRegistroInformacaoController::registry() {
    using C = TconsultarPorCodigoRegistroInformacaoController;
    // Held as a std::string so that the paths below can be joined with +.
    const std::string prefix = EsfingeServicosGerais::kPrefix;
    // The outer lambdas capture nothing; C is a type alias and needs no capture. The inner ones
    // hold Req by reference, so they must run before the handler returns.
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get,
         prefix + "/consultarPorCodigoRegistroInformacao/:codigoRegistroInformacao",
         [](THorseRequest& Req, THorseResponse& Res) {
             EsfingeServicosGerais::Answer(
                 Req, Res,
                 "[TconsultarPorCodigoRegistroInformacaoController."
                 "SendConsultaPorCodigoRegistroInformacao]",
                 ConsultarPorCodigoDetail::kFailure,
                 [&] { return C::doSendConsultaPorCodigoRegistroInformacao(Req); });
         }},
        {TRouteMethod::Get,
         prefix + "/consultarPorCodigoRegistroInformacaoGeral/:codigoRegistroInformacao",
         [](THorseRequest& Req, THorseResponse& Res) {
             EsfingeServicosGerais::Answer(
                 Req, Res,
                 "[TconsultarPorCodigoRegistroInformacaoController."
                 "SendConsultaPorCodigoRegistroInformacaoGeral]",
                 ConsultarPorCodigoDetail::kFailure,
                 [&] { return C::doSendConsultaPorCodigoRegistroInformacaoGeral(Req); });
         }},
        {TRouteMethod::Get, prefix + "/consultarPorData/:dataFim/:dataInicio",
         [](THorseRequest& Req, THorseResponse& Res) {
             EsfingeServicosGerais::Answer(
                 Req, Res, "[TconsultarPorCodigoRegistroInformacaoController.SendconsultarPorData]",
                 ConsultarPorCodigoDetail::kFailure,
                 [&] { return C::doSendconsultarPorData(Req); });
         }},
    });
}
