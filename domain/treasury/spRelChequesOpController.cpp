/*
 * Serves one cheque's payment orders in two ways: as a listing over HTTP and as a printed cover
 * sheet. The listing takes its whole selection from the live request, while the print path is
 * entered through the report engine, which calls the builder with a context of connection, report
 * and request. Both end in the same DAO. The route and the print tag are registered by separate
 * calls, and each way needs its own.
 */
#include "domain/treasury/spRelChequesOpController.hpp"

#include <stdexcept>
#include <string>

#include "domain/treasury/spRelChequesOpDAO.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"

namespace spRelChequesOpControllerDetail {

// The connection and the DAO call sit inside the lambda, so a missing parameter or a database
// error is raised within Guarded, next to the log tag and the failure text. The list may be null
// when no row matched, and AnswerModel receives that null.
void List(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, "[TspRelChequesOpController.doList]",
                              "Falha ao requisitar a relação de op por cheques", [&] {
                                  auto connection = TRegisterResource::RequestConnection(Req);
                                  auto list = TspRelChequesOpDAO(*connection).getspRelChequesOp(Req);
                                  TResourceHandler::AnswerModel(Req, Res, list.get());
                              });
}

std::string ChequeOp(TReportPrint::TContext& AContext) {
    TKvDadosCompetencia dados = ContextOf(*AContext.Params.request);
    // Exercise and entity come from the request's context, not from the print filter. AOpen is
    // false, so the dataset is added bound but unopened.
    AContext.Report.AddDataSet(
        "frxCds_Padrao",
        TspRelChequesOpDAO(AContext.Connection)
            .getChequeOpReport(*AContext.Params.request, false, dados.exercicio, dados.entidade),
        true);
    return "Rel_Cheque_OP.fr3";
}

}  // namespace spRelChequesOpControllerDetail

void TspRelChequesOpController::doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    try {
        TReportPrint::Run(objReport, AReportParams, spRelChequesOpControllerDetail::ChequeOp);
    } catch (const std::exception& e) {
        // Every standard exception leaves as a TReportError with the same text; its original type
        // is lost here.
        throw TReportError(e.what());
    }
}

void TspRelChequesOpController::RegisterReportOperations() {
    TReportOperations::Register(TPrintTags{226}, doPrint);
}

void TspRelChequesOpController::Registry() {
    TRegisterResource::AddRoute(TRouteMethod::Get,
                                "api/v1/torvane/contabil/relchequesop/:cocCodigo/:numeroCheque",
                                spRelChequesOpControllerDetail::List);
}
