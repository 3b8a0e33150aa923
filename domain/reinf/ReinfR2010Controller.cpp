#include "domain/reinf/ReinfR2010Controller.hpp"

#include <string>

#include "domain/reinf/ReinfR2010DAO.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ReinfR2010ControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/";
const std::string kTag = "Treinf_r2010Controller";
const std::string kFinanceiroFailure = "Falha ao requisitar os dados da validação do financeiro";
const std::string kReciboFailure =
    "Falha ao requisitar os dados do evento de retificação do credor";

// A number column of the first row; 0 for none, null or 0.
long long NumberOf(TClientDataSet& ARow, const char* AName) {
    const TFieldValue value = ARow.ValueByName(AName);
    return value.IsNull() ? 0 : value.AsInteger();
}

}  // namespace ReinfR2010ControllerDetail

void Treinf_r2010Controller::doList(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TreinfR2010DAO(*connection).getreinfR2010(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void Treinf_r2010Controller::doListRecibo(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto rows = TreinfR2010DAO(*connection).getrecibo(Req);
    TClientDataSet& row = rows->DataSet();
    std::string recibo;
    if (!row.IsEmpty()) {
        row.First();
        const TFieldValue value = row.ValueByName("WS_RECIBO");
        recibo = value.IsNull() ? std::string() : value.AsString();
    }
    TJson data = {{"recibo", TJson::array({TJson{{"ws_recibo", recibo}}})}};
    Res.Status(200).Send(TReturnDefault::getReturn(Req, true, std::move(data), ""));
}

void Treinf_r2010Controller::doListStatusNotaInsert(THorseRequest& Req, THorseResponse& Res) {
    using namespace ReinfR2010ControllerDetail;
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto rows = TreinfR2010DAO(*connection).getStatusNotaInsert(Req);
    TClientDataSet& row = rows->DataSet();
    long long idreinf = 0;
    long long status = 1101;
    std::string recibo;
    if (!row.IsEmpty()) {
        row.First();
        idreinf = NumberOf(row, "IDREINF");
        status = NumberOf(row, "STATUS");
        if (status == 0)
            status = 1101;
        const TFieldValue value = row.ValueByName("EVE_NRRECIBO");
        recibo = value.IsNull() ? std::string() : value.AsString();
    }
    TJson data = {
        {"statusNota",
         TJson::array({TJson{{"idreinf", idreinf}, {"status", status}, {"eveNrrecibo", recibo}}})}};
    Res.Status(200).Send(TReturnDefault::getReturn(Req, true, std::move(data), ""));
}

void Treinf_r2010Controller::Registry() {
    using namespace ReinfR2010ControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    using C = Treinf_r2010Controller;
    const auto add = [](const std::string& APath, const char* AMethodName,
                        const std::string& AFailure, TRegisterHandler AWork) {
        AddRoute(GuardedRoute(TRouteMethod::Get, "/" + kPrefix + APath,
                              "[" + kTag + "." + AMethodName + "]", AFailure, std::move(AWork)));
    };
    add("reinfr2010/", "doList", kFinanceiroFailure, &C::doList);
    add("reinfr2010/recibo/:periodo/:cnpjcpf", "doListRecibo", kReciboFailure, &C::doListRecibo);
    add("reinfr2010/statusnotainsert/:cnpjcpf/:serie/:notanumero", "doListStatusNotaInsert",
        kFinanceiroFailure, &C::doListStatusNotaInsert);
}
