#include "domain/accounting/NcspDemonstraLivrosController.hpp"

#include "domain/accounting/NcspDemonstraLivrosDAO.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

void TNcspDemonstraLivrosController::Registry() {
    TRegisterResource::AddRoute(
        TRouteMethod::Get,
        "api/v1/torvane/contabil/NcspDemonstraLivros/:nclvr_lcto/:nclvr_lcto2/:ent_codigo2",
        TRegisterResource::ListHandler(
            "[TNcspDemonstraLivrosController.doList]", "Falha ao requisitar os dados financeiros",
            [](IConnection& AConnection, THorseRequest& Req) {
                return TNcspDemonstraLivrosDAO(AConnection).getNcspDemonstraLivros(Req);
            }));
}
