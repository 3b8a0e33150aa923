#include "domain/entities/ConConfiguracoesController.hpp"

#include <cstdint>
#include <string>

#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"

void TConConfiguracoesController::Registry() {
    const std::string prefix = "api/v1/torvane/contabil/configuracoes";
    TRegisterResource::Register(TRegisterSpec<TConConfiguracoes, TConConfiguracoesDAO>{
        .Prefix = prefix,
        .Tag = "TConConfiguracoesController",
        .Texts = {.SaveFailure = "Não foi possível salvar as Configurações"},
        .Key = &TConConfiguracoes::Fid,
        .Save = [](TConConfiguracoesDAO& ADAO, TConConfiguracoes& AModel, TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); },
        .Routes = {{TRouteMethod::Get, prefix + "/", doList}}});
}

void TConConfiguracoesController::doList(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(
        Res, "[TConConfiguracoesController.doList]", "Falha ao requisitar as Configurações", [&] {
            // Another entity than the context's, asked in the query.
            const auto asked = TStrictNumber::ToInt64(TAscii::Trim(Req.QueryValue("entCodigo")));
            if (asked && *asked > 0 && *asked <= INT32_MAX &&
                !TEntityAccess::RequireEntity(Req, Res, static_cast<int>(*asked)))
                return;
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            auto list = TConConfiguracoesDAO(*connection).getConConfiguracoes(Req);
            // The proxy password and the e-signature token stay on the server.
            for (const auto& settings : list->Items) {
                settings->Fsenhausuarioproxy.clear();
                settings->Ftoken_vidozi.clear();
            }
            TResourceHandler::AnswerModel(Req, Res, list.get());
        });
}
