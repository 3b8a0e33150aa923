/*
 * Sends a decree group's budget alterations to the e-Sfinge through jobs of type "DEC". The route
 * launches the job; its step gets the document headers, then fills, posts and stamps one document
 * at a time. Headers, Fill and Stamp are bound elsewhere and must be in place before the step
 * runs. The first exception ends the loop and becomes the protocol's failure.
 */
#include "esfinge/EsfingeLOAAlteracaoController.hpp"

#include <stdexcept>

#include "esfinge/EsfingeExport.hpp"
#include "framework/Ascii.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"

void TEsfingeLOAAlteracaoController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get,
         std::string(TEsfingeExport::kRoot) + "/leiorcamentariaanualalteracao/:codigoUG",
         &TEsfingeLOAAlteracaoController::doSend},
    });
}

void TEsfingeLOAAlteracaoController::doSend(THorseRequest& Req, THorseResponse& Res) {
    TEsfingeExport::JobRoute(Req, Res, "DEC", "[TEsfingeLOAAlteracaoController.doSend]",
                             "Não foi possível enviar a alteração orçamentária");
}

TEsfingeRetornoList TEsfingeLOAAlteracaoController::Send(
    TRequestRef ARequest, TLeiOrcamentariaAnualAlteracaoModelClass* Amodel) {
    return TLeiOrcamentariaAnualAlteracaoController::Send(ARequest, Amodel);
}

TReturnError TEsfingeLOAAlteracaoController::doSendProtocolo(IConnection& Aconnection,
                                                             TRequestContent& ARequest,
                                                             const std::string& AidProtocol) {
    const TEsfingeJobShape shape{
        "[TEsfingeLOAAlteracaoController.doSendProtocolo]", "DECRETOS",
        [](const std::string& AName) {
            return "Não foi possível enviar a alteração da lei orçamentária anual do decreto " +
                   AName + " para o sistema e-Sfinge";
        }};
    return TEsfingeExport::RunJob(
        Aconnection, ARequest, AidProtocol, shape, [&](TEsfingeJobRecord& ARecord) {
            // The key has a value even if Headers throws. The name is still empty then, so the
            // failure text shows no decree number.
            ARecord.Key = "0";
            TKvDadosCompetencia context = ContextOf(ARequest);
            TLoaAlteracaoDocuments documents = Headers(Aconnection, ARequest);
            // Each kind goes as a document of its own, sent and stamped before the next is read.
            for (const auto& document : documents) {
                // Id and key are set ahead of Fill, so a failure while reading the lists is
                // already logged against this decree group.
                ARecord.Id = document->Fndecreto2;
                ARecord.Key = std::to_string(document->Fndecreto2);
                Fill(Aconnection, ARequest, *document);
                // The group's number once a document is read.
                ARecord.Name = TAscii::Trim(std::to_string(document->Fndecreto2));
                // With kinds 2, 5 and 6, a failure while sending 5 leaves 2 stamped and 6 unsent.
                // As Headers reads unsent decrees, a new run takes up 5 and 6 without repeating 2.
                const int remittance = TEsfingeExport::RemittanceOf(Send(ARequest, document.get()));
                if (remittance > 0)
                    Stamp(Aconnection, ARequest, remittance, context.exercicio,
                          document->Fndecreto2, document->FtipoTextoJuridico);
            }
            return "Alteração orçamentária " + ARecord.Name + " enviada para o e-Sfinge";
        });
}
