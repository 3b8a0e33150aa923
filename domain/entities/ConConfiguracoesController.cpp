#include "domain/entities/ConConfiguracoesController.hpp"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "framework/AllowedDevices.hpp"
#include "framework/Ascii.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConConfiguracoesControllerDetail {

// The cheque printer's "porta" names a file or a device the server writes to: a save that
// changes it is an administrator's, and a device (an absolute path) must be on the
// installation's list. Raised inside the save, so nothing is written.
void CheckPorta(const TConConfiguracoes& AModel, THorseRequest& Req) {
    const std::string porta = TAscii::Trim(AModel.Fporta);
    auto connection = TLibFunctionsDatabase::newConnection(Req);
    auto stored = connection->GetDataSet(
        "SELECT PORTA FROM CON_CONFIGURACOES WHERE ENT_CODIGO = :ENTIDADE", false);
    stored->addParameter("ENTIDADE", ContextOf(Req).entidade).open();
    TClientDataSet& row = stored->DataSet();
    row.First();
    const std::string before = row.IsEmpty() ? std::string()
                                             : TAscii::Trim(row.ValueByName("PORTA").AsString());
    if (porta == before)
        return;
    const std::optional<TRequestUser> user = TEntityAccess::RequestUser(Req);
    if (!user || !user->Administrator)
        throw std::runtime_error(
            "Acesso negado: somente administradores podem alterar a porta da impressora de "
            "cheques (porta).");
    if (!porta.empty() && porta.front() == '/' &&
        !TAllowedDevices::Allowed(porta, Settings().ChequePrinterDevices))
        throw std::runtime_error(TAllowedDevices::Refusal(porta));
}

}  // namespace ConConfiguracoesControllerDetail

void TConConfiguracoesController::Registry() {
    const std::string prefix = "api/v1/torvane/contabil/configuracoes";
    TRegisterResource::Register(TRegisterSpec<TConConfiguracoes, TConConfiguracoesDAO>{
        .Prefix = prefix,
        .Tag = "TConConfiguracoesController",
        .Texts = {.SaveFailure = "Não foi possível salvar as Configurações"},
        .Key = &TConConfiguracoes::Fid,
        .Save = [](TConConfiguracoesDAO& ADAO, TConConfiguracoes& AModel, TTipoAcaoGravar AAction,
                   THorseRequest& Req) {
            ConConfiguracoesControllerDetail::CheckPorta(AModel, Req);
            ADAO.AppendEditRecord(AModel, AAction, Req);
        },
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
