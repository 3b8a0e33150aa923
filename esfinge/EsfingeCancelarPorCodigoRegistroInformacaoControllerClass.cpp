/*
 * Runs the cancellation of a sent record as a background job. The route handler only launches the
 * job and answers with its protocol; the job then enters through doSendProtocolo, which loads the
 * item, posts the cancellation through the direct route's controller and marks the item. Success
 * or failure is written into the protocol, which is how the client learns the result, since the
 * HTTP answer was given before.
 */
#include "esfinge/EsfingeCancelarPorCodigoRegistroInformacaoControllerClass.hpp"

#include <stdexcept>

#include "esfinge/EsfingeExport.hpp"
#include "esfinge/EsfingeRemessaCancelItensDAO.hpp"
#include "esfinge/EsfingeRemessaLogController.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

void TEsfingeCancelarPorCodigoRegistroInformacaoControllerClass::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get,
         std::string(TEsfingeExport::kRoot) +
             "/servicosgerais/cancelarregistroinformacao/:codigoUG",
         &TEsfingeCancelarPorCodigoRegistroInformacaoControllerClass::doSend},
    });
}

// "CAN" is the job type that leads to this cancellation; a launch failure is raised to doSend.
std::shared_ptr<TTblProtocoloRequisicoes>
TEsfingeCancelarPorCodigoRegistroInformacaoControllerClass::doSendCallBack(THorseRequest& req) {
    return TEsfingeExport::LaunchJob(req, "CAN");
}

// A 200 says that the job was launched, not that the service accepted the cancellation. A 400
// means that the launch itself failed.
void TEsfingeCancelarPorCodigoRegistroInformacaoControllerClass::doSend(THorseRequest& Req,
                                                                        THorseResponse& Res) {
    try {
        auto protocol = doSendCallBack(Req);
        Res.Status(200).Send(TReturnDefault::getReturn(Req, true, protocol.get(), ""));
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(
            Tlogs{"[TEsfingeCancelarPorCodigoRegistroInformacaoControllerClass.doSend]", e.what()},
            Settings().ShowLogs);
        Res.Status(400).Send(TReturnDefault::getReturn(
            false, "Não foi possível enviar o Cancelamento da Remessa", e.what()));
    }
}

// Hands over to the class behind the direct route, so both ways post the same body and record the
// remittance alike.
TEsfingeRetornoList TEsfingeCancelarPorCodigoRegistroInformacaoControllerClass::Send(
    TRequestRef ARequest, const TCancelarPorCodigoRegistroInformacaoBody& Amodel) {
    return TcancelarPorCodigoRegistroInformacaoController::Send(ARequest, Amodel);
}

TReturnError TEsfingeCancelarPorCodigoRegistroInformacaoControllerClass::doSendProtocolo(
    IConnection& Aconnection, TRequestContent& ARequest, const std::string& AidProtocol) {
    TReturnError result = TReturnError::New();
    auto protocol = TProtocolRequestController::GetProtocol(AidProtocol, nullptr);
    // Raised outside the try block: without a protocol there is nowhere to write the failure, so
    // the caller gets the exception.
    if (!protocol)
        throw std::runtime_error("Protocolo não localizado");
    protocol->Fstatus = kProtocolRunning;
    // Declared before the try so that the catch can name the item. Until a row has been read its
    // id is 0 and its code is empty, and the error entry then carries those values.
    TCancelarPorCodigoRegistroInformacaoBody body;
    try {
        TEsfingeRemessaCancelItensDAOClass dao(nullptr, Aconnection, ARequest);
        auto rows = dao.getCancelamentoRemessa(ARequest);
        // Nothing to cancel counts as a failure: the catch below ends the protocol with the error
        // status.
        if (!rows || rows->DataSet().IsEmpty())
            throw std::runtime_error("Cancelamento da Remessa não encontrada");
        TClientDataSet& row = rows->DataSet();
        row.First();
        TCancelarPorCodigoRegistroInformacaoBody item;
        item.id = static_cast<int>(row.ValueByName("ID").AsInteger());
        item.justificativa = row.ValueByName("JUSTIFICATIVA").AsString();
        // The code the service gave when the record was sent is stored as WS_PROTOCOLO and goes
        // back as the record to cancel.
        item.codigoRegistro = row.ValueByName("WS_PROTOCOLO").AsString();
        body = item;
        Send(ARequest, body);
        // Must follow Send: an item whose cancellation was refused raises before this line and
        // stays unmarked.
        dao.setIdRemessa(body.id, body.id);
        protocol->Fstatus = kProtocolFinished;
        protocol->Fresponse_content =
            TJson{{"mensagem", "Cancelamento da Remessa " + std::to_string(body.id) +
                                   " enviada para o e-Sfinge"}}
                .dump();
    } catch (const std::exception& e) {
        // Replaces the result with the logged errors, whose entries are also copied into the
        // protocol's "erros".
        result = TEsfingeRemessaLogControllerClass::getErroRemessaLog(
            body.id, body.codigoRegistro, "CANCELAMENTO", e.what(), Aconnection, ARequest);
        protocol->Fresponse_content =
            TJson{{"mensagem", "Não foi possível enviar o cancelamento da remessa " +
                                   std::to_string(body.id) + " para o sistema e-Sfinge"},
                  {"erros", result.Ferror}}
                .dump();
        protocol->Fstatus = kProtocolFailed;
        // Set after the replacement above, so the caller sees a failure whatever status the error
        // log returned.
        result.status = false;
        TLibFunctions::PrintLogs(
            Tlogs{"[TEsfingeCancelarPorCodigoRegistroInformacaoControllerClass.doSendProtocolo]",
                  e.what()},
            Settings().ShowLogs);
    }
    // Reached on success and on failure alike, so the final status and message are stored by this
    // single call.
    TProtocolRequestController::UpdateProtocol(ARequest, *protocol, nullptr,
                                               TtypeProcesso::tpInfo, TtypeMessage::tmPrivate,
                                               true);
    return result;
}
