#include "esfinge/EsfingeExecucaoEstornoPagamentoDTOController.hpp"

#include "framework/Logs.hpp"
#include "server/core/JobLauncher.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/http/HorseRequest.hpp"

void TEsfingeExecucaoEstornoPagamentoDTOController::Registry() {}

std::shared_ptr<TTblProtocoloRequisicoes>
TEsfingeExecucaoEstornoPagamentoDTOController::doSendCallBack(THorseRequest& Req) {
    const auto it = Req.Query.find("id");
    const std::string id = it == Req.Query.end() ? std::string() : it->second;
    TLibFunctions::PrintLogs(Tlogs{"[TCheckParams.esfinge]", "chamou a função AOP", id}, true);
    auto protocol = TJobLauncher::Launch(Req, "-esfinge", "-t", "AOP");
    TLibFunctions::PrintLogs(
        Tlogs{"[TCheckParams.esfinge]", "Protocolo", protocol ? protocol->Fid : std::string()},
        true);
    return protocol;
}
