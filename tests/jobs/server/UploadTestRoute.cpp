// POST "api/v1/torvane/testes/upload/:destino": the request's files saved by TMFDFile into the
// repository ("repositorio") or the temporary folder ("temporario"); the answer is the
// upload's result as the upload routes write it.
#include <string>

#include "TestRoutes.hpp"
#include "server/core/MfdFileManager.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace UploadTestRoute {

void Upload(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, "[UploadTestRoute.Upload]", "Falha ao salvar os arquivos", [&] {
        const std::string destino = Req.Param("destino");
        if (destino != "repositorio" && destino != "temporario") {
            TResourceHandler::AnswerError(Res, "Destino inválido: " + destino);
            return;
        }
        const TSavePathServer where = destino == "repositorio" ? TSavePathServer::spsRepository
                                                               : TSavePathServer::spsTemporary;
        const auto result = TMFDFile().Save(Req, where);
        Res.Status(200).Send(result->Marshal());
    });
}

}  // namespace UploadTestRoute

void RegisterUploadTestRoute() {
    THorse::Post("api/v1/torvane/testes/upload/:destino", UploadTestRoute::Upload);
}
