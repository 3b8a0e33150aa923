#pragma once
#include <memory>
#include <string>

#include "esfinge/CancelarPorCodigoRegistroInformacaoController.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;
class THorseResponse;
class TRequestContent;
struct TTblProtocoloRequisicoes;

// The cancellation of a sent record by its record code, as a job: GET
// "api/v2/torvane/contabil/esfinge/servicosgerais/cancelarregistroinformacao/:codigoUG" (query
// "id": the item of ESFINGE_REMESSA_CANCEL_ITENS) starts "-esfinge ... -t CAN"; the "CAR" batch
// of the pending events sends its items the same way.
class TEsfingeCancelarPorCodigoRegistroInformacaoControllerClass {
public:
    static void Registry();
    static void doSend(THorseRequest& Req, THorseResponse& Res);
    static std::shared_ptr<TTblProtocoloRequisicoes> doSendCallBack(THorseRequest& req);
    // Loads the pending item, sends its cancellation with its request's justification, marks it
    // (ID_REMESSA = its own ID) and ends the protocol with 2, or 4 and the service's errors.
    static TReturnError doSendProtocolo(IConnection& Aconnection, TRequestContent& ARequest,
                                        const std::string& AidProtocol);
    static TEsfingeRetornoList Send(TRequestRef ARequest,
                                    const TCancelarPorCodigoRegistroInformacaoBody& Amodel);
};
