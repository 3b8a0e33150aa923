#include "domain/payments/ValidaContrapartidaDespesaController.hpp"

#include "domain/document_flow/PaymentSide.hpp"
#include "domain/payments/ValidaContrapartidaDespesaDAO.hpp"
#include "server/http/Horse.hpp"
#include "server/core/RegisterResource.hpp"

namespace ValidaContrapartidaDespesaControllerDetail {

constexpr const char* kRoute =
    "api/v1/torvane/contabil/validadespesa/:lvrRazaoFinanceiro/:exeAno/:entCodigo/:opNumero/"
    ":anulacao/:panuNumero";
constexpr const char* kListFailure = "Falha ao requisitar os dados da validação do financeiro";

}  // namespace ValidaContrapartidaDespesaControllerDetail

void TValidaContrapartidaDespesaController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, ValidaContrapartidaDespesaControllerDetail::kRoute, doList},
    });
}

void TValidaContrapartidaDespesaController::doList(THorseRequest& Req, THorseResponse& Res) {
    using namespace ValidaContrapartidaDespesaControllerDetail;
    TPaymentSide::EntityList(
        Req, Res, "[TValidaContrapartidaDespesaController.doList]", kListFailure,
        [](THorseRequest& Req, IConnection& AConnection) {
            return TvalidaContrapartidaDespesaDAO(AConnection).getvalidaContrapartidaDespesa(Req);
        });
}
