#include "domain/restos_payments/SpConPagamentoResLiquidacaoController.hpp"

#include <cstdint>
#include <string>

#include "domain/restos_payments/SpConPagamentoResLiquidacaoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

void TSpConPagamentoResLiquidacaoController::Registry() {
    THorse::Get(
        "api/v1/torvane/contabil/conPagamentoResLiquidacao/:exeAno/:entCodigo/:empenho/:empAno/"
        ":pagNumero",
        doList);
}

void TSpConPagamentoResLiquidacaoController::doList(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(
        Res, "[TSpConPagamentoResLiquidacaoController.doList]",
        "Falha ao requisitar os dados das liquidações do pagamento ", [&] {
            // The path names the entity: it must be one the user may act on. A value that is
            // no number fails in the data access, before the database is asked.
            const auto entity = TStrictNumber::ToInt64(TAscii::Trim(Req.Param("entCodigo")));
            if (entity && *entity >= INT32_MIN && *entity <= INT32_MAX &&
                !TEntityAccess::RequireEntity(Req, Res, static_cast<int>(*entity)))
                return;
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            const auto list =
                TSpConPagamentoResLiquidacaoDAO(*connection).getSpConPagamentoResLiquidacao(Req);
            TResourceHandler::AnswerModel(Req, Res, list.get());
        });
}
