#include "reports/ControladorConsultasController.hpp"

#include <cstdint>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/ControladorConsultasDAO.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"
#include "server/core/RegisterResource.hpp"

namespace ControladorConsultasControllerDetail {

// A path parameter as an integer; 0 when it is no number.
int64_t PathInt(const THorseRequest& Req, const char* AName) {
    return TStrictNumber::ToInt64(TAscii::Trim(Req.Param(AName))).value_or(0);
}

}  // namespace ControladorConsultasControllerDetail

void TControladorConsultasController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, "api/v1/torvane/contabil/controlador/:ano/:mes/:consulta", doList},
    });
}

void TControladorConsultasController::doList(THorseRequest& Req, THorseResponse& Res) {
    using ControladorConsultasControllerDetail::PathInt;
    TResourceHandler::Guarded(
        Res, "[TControladorConsultasController.doList]",
        "Falha ao requisitar a consulta para o controlador interno", [&] {
            const int ano = static_cast<int>(PathInt(Req, "ano"));
            const int mes = static_cast<int>(PathInt(Req, "mes"));
            const int64_t consulta = PathInt(Req, "consulta");
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            TcontroladorConsultasDAO despesas(*connection);
            TControladorConsultasRecDAO receitas(*connection);
            std::shared_ptr<IJsonMarshal> list;
            switch (consulta) {
                case 180: list = receitas.getDatasetConsulta180(Req, ano, "N", mes); break;
                case 253: list = receitas.getDatasetConsulta253(Req, ano, "N", mes); break;
                case 465: list = receitas.getDatasetConsulta465(Req, ano, "N", mes); break;
                case 474: list = despesas.getDatasetConsulta474(Req, ano, "N", mes); break;
                case 475: list = despesas.getDatasetConsulta475(Req, ano, "N", mes); break;
                case 476: list = despesas.getDatasetConsulta476(Req, ano, "N", mes); break;
                case 490: list = despesas.getDatasetConsulta474(Req, ano, "S", mes); break;
                case 491: list = despesas.getDatasetConsulta475(Req, ano, "S", mes); break;
                case 492: list = despesas.getDatasetConsulta476(Req, ano, "S", mes); break;
                case 475476:
                    list = despesas.getDatasetConsultaFundebCompleto(Req, ano, "N", mes);
                    break;
                case 491492:
                    list = despesas.getDatasetConsultaFundebCompleto(Req, ano, "S", mes);
                    break;
                default: break;
            }
            TResourceHandler::AnswerModel(Req, Res, list.get());
        });
}
