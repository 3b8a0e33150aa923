#include "esfinge/LeiOrcamentariaAnualController.hpp"

#include <stdexcept>

#include "esfinge/EsfingeConfigController.hpp"
#include "esfinge/EsfingePackSender.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/Horse.hpp"

TEsfingeRetornoList TLeiOrcamentariaAnualController::Send(TRequestRef ARequest,
                                                          TLeiOrcamentariaAnualModelClass* AModel) {
    static const std::string tag = "[TLeiOrcamentariaAnualController.Send]";
    try {
        if (!AModel)
            throw std::runtime_error("Dados inválidos.");
        for (auto& document : AModel->Fdocumentos) {
            TEsfingeDocumentoDTO file{document->Farquivo, document->FnomeArquivo};
            TEsfingePackSender::CompleteDocuments(file);
            document->Farquivo = file.Farquivo;
            document->FnomeArquivo = file.FnomeArquivo;
        }
        AModel->Totalizar();
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{tag, e.what()}, Settings().ShowLogs);
        throw;
    }
    return TEsfingePackSender::Post(ARequest, kEndPoint, EsfingeDto::Serialise(*AModel), tag);
}

void TLeiOrcamentariaAnualController::doSend(THorseRequest& Req, THorseResponse& Res) {
    TEsfingePackSender::Route(Req, Res, "[TLeiOrcamentariaAnualController.doSend]", kFixedText,
                              [&](const TJson* ABody) {
                                  if (!ABody)
                                      throw std::runtime_error("Dados invalidos.");
                                  TLeiOrcamentariaAnualModelClass model;
                                  EsfingeDto::Bind(model, *ABody);
                                  return Send(Req, &model);
                              });
}

void TLeiOrcamentariaAnualController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Post,
         TEsfingeConfigControllerClass::GetRootURL() + "/leiorcamentariaanual/:codigoUG", doSend},
    });
}
