#include "domain/accounting/ExercicioController.hpp"

#include <memory>
#include <optional>

#include "domain/budget/ConExercicioDAO.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

namespace exercicioControllerDetail {

using TSpec = TRegisterSpec<TConExercicio, TConExercicioDAO>;

const char* const kPrefix = "api/v1/torvane/contabil/exercicio";
const char* const kSaveTag = "[TExercicioController.doUpdate]";
const char* const kSaveFailure = "Não foi possível salvar o Exercício";

// Opening, closing and reopening a year acts on every entity of the database: it is the
// administrator's (group ADMINISTRADOR). The access plans name no right for it.
const char* const kRefusal = "somente o administrador pode abrir, fechar ou reabrir um exercício.";

}  // namespace exercicioControllerDetail

void TExercicioController::Registry() {
    using namespace exercicioControllerDetail;
    // The save's declaration, run behind the administrator's check.
    const auto save = std::make_shared<const TSpec>(TSpec{
        .Texts = {.SaveFailure = kSaveFailure},
        .Key = &TConExercicio::Fexe_ano,
        .Save = [](TConExercicioDAO& ADAO, TConExercicio& AModel, TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); }});
    const TRegisterHandler saveHandler = [save](THorseRequest& Req, THorseResponse& Res) {
        TResourceHandler::Guarded(Res, kSaveTag, kSaveFailure, [&] {
            const std::optional<TRequestUser> user = TEntityAccess::RequestUser(Req);
            if (!user || !user->Administrator)
                return TEntityAccess::AnswerRefusal(Res, kRefusal);
            TRegisterResource::SaveRecord(*save, Req, Res);
        });
    };
    TRegisterResource::Register(TSpec{
        .Prefix = kPrefix,
        .Tag = "TExercicioController",
        .Texts = {.ListFailure = "Falha ao requisitar o Exercício", .SaveFailure = kSaveFailure},
        // Reading the years is every user's.
        .List = [](TConExercicioDAO& ADAO, THorseRequest& Req) { return ADAO.getConExercicio(Req); },
        .Routes = {{TRouteMethod::Post, std::string(kPrefix) + "/", saveHandler, {}},
                   {TRouteMethod::Put, std::string(kPrefix) + "/", saveHandler, {}}}});
}
