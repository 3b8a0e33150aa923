#include "esfinge/EsfingeExecucaoPagamentoEmpenhoDTOController.hpp"

#include "framework/Logs.hpp"
#include "server/core/JobLauncher.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/http/HorseRequest.hpp"

void TEsfingeExecucaoPagamentoEmpenhoDTOController::Registry() {}

std::shared_ptr<TTblProtocoloRequisicoes>
TEsfingeExecucaoPagamentoEmpenhoDTOController::doSendCallBack(const TRequestContent& req) {
    // The snapshot is of a request whose token was checked (a route's) or of a job's own
    // protocol: the launch reads the same headers, query and body from it.
    THorseRequest request;
    request.Method = "POST";
    request.PathInfo = req.PathInfo;
    for (const auto& [name, value] : req.header) request.Headers[name] = value;
    for (const auto& [name, value] : req.query) request.Query[name] = value;
    for (const auto& [name, value] : req.params) request.Params[name] = value;
    request.RawBody = req.body;
    request.TokenVerified = true;
    const auto it = req.query.find("id");
    const std::string id = it == req.query.end() ? std::string() : it->second;
    TLibFunctions::PrintLogs(Tlogs{"[TCheckParams.esfinge]", "chamou a função OPS", id}, true);
    auto protocol = TJobLauncher::Launch(request, "-esfinge", "-t", "OPS");
    TLibFunctions::PrintLogs(
        Tlogs{"[TCheckParams.esfinge]", "Protocolo", protocol ? protocol->Fid : std::string()},
        true);
    return protocol;
}
