/*
 * Serves the cheque forecast route: checks the account and the date, runs the DAO on the request's
 * connection and answers with the list.
 */
#include "domain/treasury/ConPreChequeController.hpp"

#include <climits>
#include <stdexcept>
#include <string>

#include "domain/treasury/ConPreChequeDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConPreChequeControllerDetail {

void List(THorseRequest& Req, THorseResponse& Res) {
    const auto conta = TStrictNumber::ToInt64(TAscii::Trim(Req.Param("cocCodigo")));
    // Parsed as 64 bits and then held to the range of int, so 2147483648 is refused here and not
    // changed by the cast below.
    if (!conta || *conta < INT_MIN || *conta > INT_MAX)
        throw std::invalid_argument("O Query Params cocCodigo é obrigatório");
    const std::string data = TAscii::Trim(Req.QueryValue("data"));
    if (data.empty())
        throw std::invalid_argument("O Query Params data é obrigatório");
    // Taken after both checks, so a refused request asks for no connection. The DAO keeps only a
    // reference to it.
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list =
        TConPreChequeDAO(*connection).getConPreCheque(Req, static_cast<int>(*conta), data);
    // The pointer is null when no cheque was found.
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

}  // namespace ConPreChequeControllerDetail

void TConPreChequeController::Registry() {
    TRegisterResource::AddRoute(TRegisterResource::GuardedRoute(
        TRouteMethod::Get, "api/v1/torvane/contabil/previsaoCheque/:cocCodigo",
        "[TConPreChequeController.doList]", "Falha ao requisitar a listagem de cheques",
        ConPreChequeControllerDetail::List));
}
