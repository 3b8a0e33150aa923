/*
 * Serves one read-only route that lists the counterpart entries of a revenue document. The entity
 * in the path is checked first, then a connection is opened, the data access reads the path's
 * values from the request, and its list is answered.
 */
#include "domain/revenue/ValidaContrapartidaReceitaController.hpp"

#include <cstdint>
#include <string>

#include "domain/revenue/ValidaContrapartidaReceitaDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"
#include "server/core/RegisterResource.hpp"

namespace ValidaContrapartidaReceitaControllerDetail {

// The names after the colons are the keys for Req.Param, so "entCodigo" must stay spelled as
// doList reads it.
constexpr const char* kRoute =
    "api/v1/torvane/contabil/validareceita/:lvrRazaoFinanceiro/:exeAno/:entCodigo/:anulacao";
constexpr const char* kListFailure = "Falha ao requisitar os dados da validação do financeiro";

}  // namespace ValidaContrapartidaReceitaControllerDetail

void TValidaContrapartidaReceitaController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, ValidaContrapartidaReceitaControllerDetail::kRoute, doList},
    });
}

void TValidaContrapartidaReceitaController::doList(THorseRequest& Req, THorseResponse& Res) {
    using namespace ValidaContrapartidaReceitaControllerDetail;
    TResourceHandler::Guarded(
        Res, "[TValidaContrapartidaReceitaController.doList]", kListFailure, [&] {
            // The path names the entity: it must be one the user may act on. A value that is
            // no number fails in the data access, before the database is asked.
            const auto entity = TStrictNumber::ToInt64(TAscii::Trim(Req.Param("entCodigo")));
            // The range is tested before the cast because 4294967297 would otherwise narrow to 1
            // and be checked as entity 1. When access is refused, the handler stops before any
            // connection is opened.
            if (entity && *entity >= INT32_MIN && *entity <= INT32_MAX &&
                !TEntityAccess::RequireEntity(Req, Res, static_cast<int>(*entity)))
                return;
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            // The data access borrows the connection, which therefore has to outlive this call.
            const auto list =
                TvalidaContrapartidaReceitaDAO(*connection).getvalidaContrapartidaReceita(Req);
            TResourceHandler::AnswerModel(Req, Res, list.get());
        });
}
