/*
 * Serves the tax-lot items of one revenue entry over a single GET route. Registry ties the route
 * to doList, which opens a connection for the request, lets the data access read the sums and
 * answers with them.
 */
#include "domain/revenue/ItemLoteReceitaController.hpp"

#include "domain/revenue/ItemLoteReceitaDAO.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"
#include "server/core/RegisterResource.hpp"

void TItemLoteReceitaController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, "api/v1/torvane/contabil/itemlotereceita/:recNlanc", doList},
    });
}

void TItemLoteReceitaController::doList(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, "[TIemLoteReceitaController.doList]",
                              "Falha ao requisitar os itens do lote da receita", [&] {
                                  // Opened inside the guarded block, so a failed connection is
                                  // handled like a failed read. The list is null when nothing
                                  // matched, and that null pointer is what AnswerModel receives.
                                  auto connection = TLibFunctionsDatabase::newConnection(Req);
                                  const auto list =
                                      TItemLoteReceitaDAO(*connection).getItemLoteReceita(Req);
                                  TResourceHandler::AnswerModel(Req, Res, list.get());
                              });
}
