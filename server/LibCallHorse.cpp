#include "server/LibCallHorse.hpp"

#include <stdexcept>

#include "domain/budget/IntegrationCalls.hpp"
#include "domain/entities/ConEntidadeTorvaneDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/Vars.hpp"
#include "server/http/HorseRequest.hpp"

namespace LibCallHorseDetail {


bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A host name, an IPv4 address or a bracketed IPv6 address: nothing that could end the
// authority part of the URL or start a path, a query or credentials.
bool IsSafeHost(const std::string& AHost) {
    if (!AHost.empty() && AHost.front() == '[') {
        if (AHost.size() < 3 || AHost.back() != ']')
            return false;
        for (size_t i = 1; i + 1 < AHost.size(); ++i) {
            const char c = AHost[i];
            if (!IsHexDigit(c) && c != ':' && c != '.')
                return false;
        }
        return true;
    }
    for (char c : AHost) {
        if (!IsAsciiAlnum(c) && c != '.' && c != '-')
            return false;
    }
    return true;
}

// Digits only, 1 to 65535.
bool IsValidPort(const std::string& APort) {
    if (APort.empty() || APort.size() > 5)
        return false;
    int value = 0;
    for (char c : APort) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return value >= 1 && value <= 65535;
}

std::string DirectBaseUrl(std::string AHost, std::string APort, int AidSistema) {
    const auto separator = AHost.find(';');
    if (separator != std::string::npos)
        AHost.erase(separator);
    AHost = TAscii::Trim(AHost);
    if (AHost.empty())
        AHost = TAscii::Trim(TVars::IPKvServer());
    APort = TAscii::Trim(APort);
    if (APort.empty())
        APort = "200" + std::to_string(AidSistema) + "0";

    const std::string system = std::to_string(AidSistema);
    // No address anywhere: which system, and which settings give it one.
    if (AHost.empty())
        throw TIntegrationCalls::TSiblingNotConfigured(
            "O endereço do servidor do sistema " + system +
            " não está configurado: informe o IP desse sistema nos servidores da entidade "
            "(ENTIDADE_TORVANE) ou o IP do agente local (path.ini, seção [SISTEMA], chave IP).");
    if (!IsSafeHost(AHost))
        throw std::runtime_error("Endereço inválido para o servidor do sistema " + system + ": \"" +
                                 AHost + "\".");
    if (!IsValidPort(APort))
        throw std::runtime_error("Porta inválida para o servidor do sistema " + system + ": " +
                                 APort + ".");
    return "http://" + AHost + ":" + APort;
}

TRecSendRequest MakeParams(TTipoRequisicao ATipoRequisicao, const std::string& AEndPoint,
                           const std::string& ABody, IConnection& AConnection, int AEntidade,
                           int AidSistema, const std::string& AToken,
                           TAccessConnection AAccessConnection) {
    TRecSendRequest result = TRecSendRequest::New();
    result.TipoRequisicao = ATipoRequisicao;
    result.EndPoint = AEndPoint;
    result.Body = ABody;
    result.BaseURL = TLibCallHorse::GatewayBaseUrl();
    result.Token = AToken;

    std::string gatewayCode;
    std::string host;
    std::string port;
    TConEntidadeTorvaneDAO dao(AConnection);
    auto found = dao.getInfoServidor(AEntidade, AidSistema);
    TClientDataSet& rows = found->DataSet();
    if (!rows.IsEmpty()) {
        rows.First();
        gatewayCode = TAscii::Trim(rows.ValueByName("SRV_CODIGO").AsString());
        host = TAscii::Trim(rows.ValueByName("IP").AsString());
        port = TAscii::Trim(rows.ValueByName("PORTA").AsString());
        result.setHeaderServer(std::to_string(AidSistema), gatewayCode);
    }

    if (AAccessConnection == TAccessConnection::acIntranet || gatewayCode.empty())
        result.BaseURL = DirectBaseUrl(host, port, AidSistema);
    else if (TAscii::Trim(result.BaseURL).empty())
        throw std::runtime_error(
            "Endereço do gateway de integração não configurado: informe GatewayUrl em "
            "Vuvivova.ini.");

    TLibFunctions::PrintLogs(Tlogs{"[TLibCallHorse.makeParams]", result.BaseURL, AEndPoint,
                                   std::to_string(AidSistema), gatewayCode},
                             Settings().ShowLogs);
    return result;
}

}  // namespace LibCallHorseDetail

TRecSendRequest TLibCallHorse::makeParams(TTipoRequisicao ATipoRequisicao,
                                          const std::string& AEndPoint, const std::string& ABody,
                                          IConnection& objConnection, int AEntidade, int AidSistema,
                                          const TRequestContent& Req) {
    TKvDadosCompetencia context = ContextOf(Req);
    return LibCallHorseDetail::MakeParams(ATipoRequisicao, AEndPoint, ABody, objConnection,
                                          AEntidade, AidSistema, context.token,
                                          context.AccessConnection);
}

TRecSendRequest TLibCallHorse::makeParams(TTipoRequisicao ATipoRequisicao,
                                          const std::string& AEndPoint, const std::string& ABody,
                                          IConnection& objConnection, int AEntidade, int AidSistema,
                                          const THorseRequest& Req) {
    TKvDadosCompetencia context = ContextOf(Req);
    return LibCallHorseDetail::MakeParams(ATipoRequisicao, AEndPoint, ABody, objConnection,
                                          AEntidade, AidSistema, context.token,
                                          context.AccessConnection);
}

TRecSendRequest TLibCallHorse::makeParams(TTipoRequisicao ATipoRequisicao,
                                          const std::string& AEndPoint, const std::string& ABody,
                                          IConnection& objConnection, int AEntidade, int AidSistema,
                                          const std::string& AToken,
                                          TAccessConnection AccessConnection) {
    return LibCallHorseDetail::MakeParams(ATipoRequisicao, AEndPoint, ABody, objConnection,
                                          AEntidade, AidSistema, AToken, AccessConnection);
}

std::string TLibCallHorse::GatewayBaseUrl() {
    return Settings().GatewayUrl;
}
