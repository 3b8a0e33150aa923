#pragma once
#include <string>

#include "framework/Connection.hpp"
#include "framework/HttpClient.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class TRequestContent;

// Prepares a call to a sibling server of the installation (payroll, tax administration,
// integration, this server itself): looks up the server's address for the entity and system
// code in ENTIDADE_TORVANE on the caller's connection, chooses the direct address or the
// maker's gateway, and returns the filled record. The caller adds what is particular to its
// call and sends it with TLibFunctions::sendRequest or TLibFunctions::get.
//
// A failure of the lookup reaches the caller. A missing row is no failure: the call goes
// direct to the agent address of "path.ini" and the default port "200<code>0". A host or a port
// that cannot go into a URL (a port outside 1..65535, a host with other characters than letters,
// digits, '.', '-' or a bracketed IPv6 address) throws std::runtime_error.
class TLibCallHorse {
public:
    TLibCallHorse() = delete;

    // Token and access kind from the request snapshot (a snapshot is always acWeb).
    static TRecSendRequest makeParams(TTipoRequisicao ATipoRequisicao, const std::string& AEndPoint,
                                      const std::string& ABody, IConnection& objConnection,
                                      int AEntidade, int AidSistema, const TRequestContent& Req);
    // Token and access kind from the live request.
    static TRecSendRequest makeParams(TTipoRequisicao ATipoRequisicao, const std::string& AEndPoint,
                                      const std::string& ABody, IConnection& objConnection,
                                      int AEntidade, int AidSistema, const THorseRequest& Req);
    // Token (the whole Authorization value) and access kind given.
    static TRecSendRequest makeParams(TTipoRequisicao ATipoRequisicao, const std::string& AEndPoint,
                                      const std::string& ABody, IConnection& objConnection,
                                      int AEntidade, int AidSistema, const std::string& AToken,
                                      TAccessConnection AccessConnection);

    // The base address of the maker's integration gateway (setting "GatewayUrl"; a call it
    // would relay raises while the setting is empty).
    static std::string GatewayBaseUrl();
};
