/*
 * Registers one guarded GET route and answers it: the handler takes the request's connection, has
 * the DAO read the rows and passes the resulting list, which may be null, to the shared responder.
 */
#include "domain/revenue/AnulReceitasFonteController.hpp"

#include <string>

#include "domain/revenue/AnulReceitasFonteDAO.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace AnulReceitasFonteControllerDetail {

void List(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    // The DAO only refers to the connection, so the local above must stay alive during the read;
    // list in turn owns the model while the answer is written.
    auto list = TanulReceitasFonteDAO(*connection).getAnulReceitasFonte(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

}  // namespace AnulReceitasFonteControllerDetail

void TAnulReceitasFonteController::Registry() {
    TRegisterResource::AddRoute(TRegisterResource::GuardedRoute(
        TRouteMethod::Get,
        "/api/v1/torvane/contabil/fontesreceitaanul/:idLancReceita/:idRanuCodigo",
        "[TAnulReceitasFonteController.doList]",
        "Falha ao requisitar as fontes da receita de anulação ",
        AnulReceitasFonteControllerDetail::List));
}
