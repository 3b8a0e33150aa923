/*
 * Serves the account list on one guarded GET route: the handler takes the request's connection,
 * lets the DAO read the rows and answers with the model it returns.
 */
#include "domain/revenue/conSelContasExtrasController.hpp"

#include <string>

#include "domain/revenue/conSelContasExtrasDAO.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace conSelContasExtrasControllerDetail {

void List(THorseRequest& Req, THorseResponse& Res) {
    // The DAO holds only a reference to the connection, so this local has to live until the read
    // is done.
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TconSelContasExtrasDAO(*connection).getconSelContasExtras(Req);
    // The pointer may be null when no account matched; list keeps ownership while the answer is
    // written.
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

}  // namespace conSelContasExtrasControllerDetail

void TconSelContasExtrasController::Registry() {
    using namespace conSelContasExtrasControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    AddRoute(GuardedRoute(TRouteMethod::Get, "/api/v1/torvane/contabil/conselcontasextras",
                          "[TconSelContasExtrasController.doList]",
                          "Falha ao requisitaras contas extra orçamentárias", List));
}
