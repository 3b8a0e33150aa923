#pragma once
#include <stdexcept>
#include <string>

#include "framework/Connection.hpp"
#include "framework/EntryPoint.hpp"
#include "framework/HttpClient.hpp"

class THorseRequest;
class TRequestContent;

// What the budget asks of the host to call another server of the installation (the
// integration server's quotations): the host binds it at start-up
// (TRegisterRouters::BindEntryPoints) to TLibCallHorse::makeParams.
namespace TIntegrationCalls {

// Raised by MakeParams when the installation names no address for the system's server (no
// row of the entity's servers, no local agent). A document that asks that server for a part
// of its content prints without the part; a report made of that server's data alone refuses.
class TSiblingNotConfigured : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The prepared call of AEndPoint on the server of system AidSistema that serves AEntidade,
// with the request's token.
inline TEntryPoint<TRecSendRequest(TTipoRequisicao ATipoRequisicao, const std::string& AEndPoint,
                                   const std::string& ABody, IConnection& AConnection,
                                   int AEntidade, int AidSistema, const THorseRequest& Req)>
    MakeParams{"A chamada aos servidores da instalação"};

// The same for a stored request (a print in the report job).
inline TEntryPoint<TRecSendRequest(TTipoRequisicao ATipoRequisicao, const std::string& AEndPoint,
                                   const std::string& ABody, IConnection& AConnection,
                                   int AEntidade, int AidSistema, const TRequestContent& Req)>
    MakeParamsStored{"A chamada aos servidores da instalação de uma requisição guardada"};

}  // namespace TIntegrationCalls
