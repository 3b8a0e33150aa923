/*
 * Serves two GET routes with one handler, which opens a connection for the request, lets TInfoDAO
 * read the rows and answers them as a model. An empty table is answered with the same text that
 * the guard receives for failures.
 */
#include "domain/entities/InfoController.hpp"

#include "domain/entities/InfoDAO.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"
#include "server/core/RegisterResource.hpp"

namespace InfoControllerDetail {
constexpr const char* kFailure = "Falha ao requisitar a Info.";
}  // namespace InfoControllerDetail

void TInfoController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, "api/v1/torvane/info/", getInfo},
        {TRouteMethod::Get, "api/v1/torvane/info/teste", getInfo},
    });
}

void TInfoController::getInfo(THorseRequest& Req, THorseResponse& Res) {
    using InfoControllerDetail::kFailure;
    TResourceHandler::Guarded(Res, "[TInfoController.getInfo]", kFailure, [&] {
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        auto infos = TInfoDAO(*connection).getInfo(Req);
        if (!infos)
            return TResourceHandler::AnswerError(Res, kFailure);
        // The answer is built from a raw pointer, so infos has to stay in scope until this call
        // returns.
        TResourceHandler::AnswerModel(Req, Res, infos.get());
    });
}
