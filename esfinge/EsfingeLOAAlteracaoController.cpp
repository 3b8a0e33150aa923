#include "esfinge/EsfingeLOAAlteracaoController.hpp"

#include <stdexcept>

#include "esfinge/EsfingeExport.hpp"
#include "esfinge/EsfingeRemessaLogController.hpp"
#include "framework/Ascii.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace EsfingeLOAAlteracaoControllerDetail {

void Log(const std::string& ATag, const std::string& AText) {
    TLibFunctions::PrintLogs(Tlogs{ATag, AText}, Settings().ShowLogs);
}

}  // namespace EsfingeLOAAlteracaoControllerDetail

void TEsfingeLOAAlteracaoController::Registry() {
    THorse::Get(std::string(TEsfingeExport::kRoot) + "/leiorcamentariaanualalteracao/:codigoUG",
                &TEsfingeLOAAlteracaoController::doSend);
}

void TEsfingeLOAAlteracaoController::doSend(THorseRequest& Req, THorseResponse& Res) {
    try {
        auto protocol = TEsfingeExport::LaunchJob(Req, "DEC");
        Res.Status(200).Send(TReturnDefault::getReturn(Req, true, protocol.get(), ""));
    } catch (const std::exception& e) {
        EsfingeLOAAlteracaoControllerDetail::Log("[TEsfingeLOAAlteracaoController.doSend]",
                                                 e.what());
        Res.Status(400).Send(TReturnDefault::getReturn(
            false, "Não foi possível enviar a alteração orçamentária", e.what()));
    }
}

TEsfingeRetornoList TEsfingeLOAAlteracaoController::Send(
    TRequestRef ARequest, TLeiOrcamentariaAnualAlteracaoModelClass* Amodel) {
    return TLeiOrcamentariaAnualAlteracaoController::Send(ARequest, Amodel);
}

TReturnError TEsfingeLOAAlteracaoController::doSendProtocolo(IConnection& Aconnection,
                                                             TRequestContent& ARequest,
                                                             const std::string& AidProtocol) {
    TReturnError result = TReturnError::New();
    auto protocol = TProtocolRequestController::GetProtocol(AidProtocol, nullptr);
    if (!protocol)
        throw std::runtime_error("Protocolo não localizado");
    protocol->Fstatus = kProtocolRunning;
    int ndecreto2 = 0;
    std::string decree;  // the group's number once a document is read
    try {
        TKvDadosCompetencia context;
        GetDadosCompetencia(ARequest, context);
        TLoaAlteracaoDocuments documents = Headers(Aconnection, ARequest);
        // Each kind goes as a document of its own, sent and stamped before the next is read.
        for (const auto& document : documents) {
            ndecreto2 = document->Fndecreto2;
            Fill(Aconnection, ARequest, *document);
            decree = std::to_string(document->Fndecreto2);
            const TEsfingeRetornoList sent = Send(ARequest, document.get());
            if (!sent.empty() && sent.front().FIdControleInterno != kNullInt &&
                sent.front().FIdControleInterno > 0)
                Stamp(Aconnection, ARequest, sent.front().FIdControleInterno, context.exercicio,
                      document->Fndecreto2, document->FtipoTextoJuridico);
        }
        protocol->Fstatus = kProtocolFinished;
        protocol->Fresponse_content =
            TJson{{"mensagem",
                   "Alteração orçamentária " + TAscii::Trim(decree) + " enviada para o e-Sfinge"}}
                .dump();
    } catch (const std::exception& e) {
        result = TEsfingeRemessaLogControllerClass::getErroRemessaLog(
            ndecreto2, std::to_string(ndecreto2), "DECRETOS", e.what(), Aconnection, ARequest);
        protocol->Fstatus = kProtocolFailed;
        protocol->Fresponse_content = TJson{
            {"mensagem",
             "Não foi possível enviar a alteração da lei orçamentária anual do"
             " decreto " +
                 TAscii::Trim(decree) + " para o sistema e-Sfinge"},
            {"erros", result.Ferror}}.dump();
        result.status = false;
        EsfingeLOAAlteracaoControllerDetail::Log("[TEsfingeLOAAlteracaoController.doSendProtocolo]",
                                                 e.what());
    }
    TProtocolRequestController::UpdateProtocol(ARequest, *protocol, nullptr, TtypeProcesso::tpInfo,
                                               TtypeMessage::tmPrivate, true);
    return result;
}
