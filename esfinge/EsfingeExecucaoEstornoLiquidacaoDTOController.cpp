#include "esfinge/EsfingeExecucaoEstornoLiquidacaoDTOController.hpp"

#include "framework/Logs.hpp"
#include "server/core/JobLauncher.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/http/HorseRequest.hpp"

void TEsfingeExecucaoEstornoLiquidacaoDTOController::Registry() {}

std::shared_ptr<TTblProtocoloRequisicoes>
TEsfingeExecucaoEstornoLiquidacaoDTOController::doSendCallBack(THorseRequest& Req) {
    const auto it = Req.Query.find("id");
    const std::string id = it == Req.Query.end() ? std::string() : it->second;
    TLibFunctions::PrintLogs(
        Tlogs{"[TCheckParams.esfinge]", "Envio ao e-Sfinge (ALQ) da anulação de liquidação", id},
        true);
    auto protocol = TJobLauncher::Launch(Req, "-esfinge", "-t", "ALQ");
    TLibFunctions::PrintLogs(
        Tlogs{"[TCheckParams.esfinge]", "Protocolo", protocol ? protocol->Fid : std::string()},
        true);
    return protocol;
}
