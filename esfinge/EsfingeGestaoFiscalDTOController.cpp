/*
 * Sends a fiscal-management record to the e-Sfinge as a background job of type "LRF". The route
 * and the save's callback do no sending: both launch a job, whose step reads the record, posts it
 * and stamps it. The step works through Assemble and Stamp, which have to be bound before a job
 * runs. What the step throws ends up in RunJob, which turns it into the protocol's failure.
 */
#include "esfinge/EsfingeGestaoFiscalDTOController.hpp"

#include <stdexcept>

#include "esfinge/EsfingeExport.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"

void TEsfingeGestaoFiscalDTOController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, std::string(TEsfingeExport::kRoot) + "/gestaofiscal/:codigoUG",
         &TEsfingeGestaoFiscalDTOController::doSend},
    });
}

// Nothing is caught here: a launch that fails raises to the caller, while doSend answers it with a
// 400.
std::shared_ptr<TTblProtocoloRequisicoes> TEsfingeGestaoFiscalDTOController::doSendCallBack(
    THorseRequest& Req, const TQueryDict& ADocument) {
    return TEsfingeExport::LaunchJob(Req, "LRF", &ADocument);
}

void TEsfingeGestaoFiscalDTOController::doSend(THorseRequest& Req, THorseResponse& Res) {
    TEsfingeExport::JobRoute(Req, Res, "LRF", "[TEsfingeGestaoFiscalDTOController.doSend]",
                             "Não foi possível enviar a gestão fiscal");
}

TEsfingeRetornoList TEsfingeGestaoFiscalDTOController::Send(TRequestRef ARequest,
                                                            TGestaoFiscalDTOModelClass* AModel) {
    return TGestaoFiscalDTOController::Send(ARequest, AModel);
}

TReturnError TEsfingeGestaoFiscalDTOController::doSendProtocolo(IConnection& Aconnection,
                                                                TRequestContent& ARequest,
                                                                const std::string& AidProtocol) {
    const TEsfingeJobShape shape{
        "[TEsfingeGestaoFiscalDTOController.doSendProtocolo]", "GESTAO",
        [](const std::string& AName) {
            return "Não foi possível enviar a Gestão Fiscal " + AName + " para o sistema e-Sfinge";
        }};
    return TEsfingeExport::RunJob(
        Aconnection, ARequest, AidProtocol, shape, [&](TEsfingeJobRecord& ARecord) {
            // Set before anything can throw, so an early failure still has a key and reads "Gestão
            // Fiscal 0".
            ARecord.Name = ARecord.Key = "0";
            TKvDadosCompetencia context = ContextOf(ARequest);
            TGestaoFiscalDTOModelClass model;
            Assemble(Aconnection, ARequest, model);
            // Filled before the check below, so that even a not-found failure is logged with the
            // id that was read.
            ARecord.Id = model.Fid;
            ARecord.Name = ARecord.Key = std::to_string(model.Fid);
            if (model.Fid <= 0)
                throw std::runtime_error("Gestão Fiscal não encontrada.");
            // Sending comes before stamping: if Send throws, the record stays unmarked. A
            // remittance id of 0 skips the stamp.
            const int remittance = TEsfingeExport::RemittanceOf(Send(ARequest, &model));
            if (remittance > 0)
                Stamp(Aconnection, remittance, model.Fid, context.exercicio, context.entidade);
            return "Gestão Fiscal " + ARecord.Name + " enviada para o e-Sfinge";
        });
}
