#include "domain/payments/ValidaContrapartidaDespesaController.hpp"

#include <cstdint>
#include <string>

#include "domain/payments/ValidaContrapartidaDespesaDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ValidaContrapartidaDespesaControllerDetail {

constexpr const char* kRoute =
    "api/v1/torvane/contabil/validadespesa/:lvrRazaoFinanceiro/:exeAno/:entCodigo/:opNumero/"
    ":anulacao/:panuNumero";
constexpr const char* kListFailure = "Falha ao requisitar os dados da validação do financeiro";

}  // namespace ValidaContrapartidaDespesaControllerDetail

void TValidaContrapartidaDespesaController::Registry() {
    THorse::Get(ValidaContrapartidaDespesaControllerDetail::kRoute, doList);
}

void TValidaContrapartidaDespesaController::doList(THorseRequest& Req, THorseResponse& Res) {
    using namespace ValidaContrapartidaDespesaControllerDetail;
    TResourceHandler::Guarded(
        Res, "[TValidaContrapartidaDespesaController.doList]", kListFailure, [&] {
            // The path names the entity: it must be one the user may act on. A value that is
            // no number fails in the data access, before the database is asked.
            const auto entity = TStrictNumber::ToInt64(TAscii::Trim(Req.Param("entCodigo")));
            if (entity && *entity >= INT32_MIN && *entity <= INT32_MAX &&
                !TEntityAccess::RequireEntity(Req, Res, static_cast<int>(*entity)))
                return;
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            TvalidaContrapartidaDespesaDAO dao(*connection);
            const auto list = dao.getvalidaContrapartidaDespesa(Req);
            TResourceHandler::AnswerModel(Req, Res, list.get());
        });
}
