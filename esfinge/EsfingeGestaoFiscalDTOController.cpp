#include "esfinge/EsfingeGestaoFiscalDTOController.hpp"

#include <stdexcept>

#include "esfinge/EsfingeExport.hpp"
#include "esfinge/EsfingeRemessaLogController.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

void TEsfingeGestaoFiscalDTOController::Registry() {
    THorse::Get(std::string(TEsfingeExport::kRoot) + "/gestaofiscal/:codigoUG",
                &TEsfingeGestaoFiscalDTOController::doSend);
}

std::shared_ptr<TTblProtocoloRequisicoes> TEsfingeGestaoFiscalDTOController::doSendCallBack(
    THorseRequest& Req) {
    return TEsfingeExport::LaunchJob(Req, "LRF");
}

void TEsfingeGestaoFiscalDTOController::doSend(THorseRequest& Req, THorseResponse& Res) {
    try {
        auto protocol = doSendCallBack(Req);
        Res.Status(200).Send(TReturnDefault::getReturn(Req, true, protocol.get(), ""));
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TEsfingeGestaoFiscalDTOController.doSend]", e.what()},
                                 Settings().ShowLogs);
        Res.Status(400).Send(
            TReturnDefault::getReturn(false, "Não foi possível enviar a gestão fiscal", e.what()));
    }
}

TEsfingeRetornoList TEsfingeGestaoFiscalDTOController::Send(TRequestRef ARequest,
                                                            TGestaoFiscalDTOModelClass* AModel) {
    return TGestaoFiscalDTOController::Send(ARequest, AModel);
}

TReturnError TEsfingeGestaoFiscalDTOController::doSendProtocolo(IConnection& Aconnection,
                                                                TRequestContent& ARequest,
                                                                const std::string& AidProtocol) {
    TReturnError result = TReturnError::New();
    auto protocol = TProtocolRequestController::GetProtocol(AidProtocol, nullptr);
    if (!protocol)
        throw std::runtime_error("Protocolo não localizado");
    protocol->Fstatus = kProtocolRunning;
    int id = 0;
    try {
        TKvDadosCompetencia context;
        GetDadosCompetencia(ARequest, context);
        TGestaoFiscalDTOModelClass model;
        Assemble(Aconnection, ARequest, model);
        id = model.Fid;
        if (id <= 0)
            throw std::runtime_error("Gestão Fiscal não encontrada.");
        const TEsfingeRetornoList sent = Send(ARequest, &model);
        if (!sent.empty() && sent.front().FIdControleInterno > 0)
            Stamp(Aconnection, sent.front().FIdControleInterno, id, context.exercicio,
                  context.entidade);
        protocol->Fstatus = kProtocolFinished;
        protocol->Fresponse_content =
            TJson{{"mensagem", "Gestão Fiscal " + std::to_string(id) + " enviada para o e-Sfinge"}}
                .dump();
    } catch (const std::exception& e) {
        result = TEsfingeRemessaLogControllerClass::getErroRemessaLog(
            id, std::to_string(id), "GESTAO", e.what(), Aconnection, ARequest);
        protocol->Fstatus = kProtocolFailed;
        protocol->Fresponse_content =
            TJson{{"mensagem", "Não foi possível enviar a Gestão Fiscal " + std::to_string(id) +
                                   " para o sistema e-Sfinge"},
                  {"erros", result.Ferror}}
                .dump();
        result.status = false;
        TLibFunctions::PrintLogs(
            Tlogs{"[TEsfingeGestaoFiscalDTOController.doSendProtocolo]", e.what()},
            Settings().ShowLogs);
    }
    TProtocolRequestController::UpdateProtocol(ARequest, *protocol, nullptr,
                                               TtypeProcesso::tpInfo, TtypeMessage::tmPrivate,
                                               true);
    return result;
}
