#include "reports/SpRelatoriosFiltrosController.hpp"

#include "framework/LibFunctionsDatabase.hpp"
#include "reports/SpRelatoriosFiltrosDAO.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"
#include "server/core/RegisterResource.hpp"

void TSpRelatoriosFiltrosController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, "api/v1/torvane/contabil/relatoriosfiltros/:tagrelatorio", doList},
    });
}

void TSpRelatoriosFiltrosController::doList(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, "[TSpRelatoriosFiltrosController.doList]",
                              "Falha ao requisitar os filtros do relatório", [&] {
                                  auto connection = TLibFunctionsDatabase::newConnection(Req);
                                  const auto list = TSpRelatoriosFiltrosDAO(*connection)
                                                        .getSpRelatoriosFiltros(Req);
                                  TResourceHandler::AnswerModel(Req, Res, list.get());
                              });
}
