#pragma once
#include <memory>
#include <string>

#include "esfinge/EsfingeRetorno.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;
class THorseResponse;
class TRequestContent;
struct TTblProtocoloRequisicoes;

// The e-Sfinge send of a commitment correction: GET
// "api/v2/torvane/contabil/esfinge/execucaoorcamentaria/correcaoempenho/:codigoUG" (query "id"
// of the correction and "tipo": "CONT", "LICIT" or "CONV"), or the correction's save, starts
// "-esfinge ... -t COR"; the job posts the commitment sent without contract, tender or agreement
// with the number the service knows it by, and stamps the kind's remittance on the correction.
class TEsfingeCorrecaoEmpenhoDTOController {
public:
    static void Registry();
    static void doSend(THorseRequest& Req, THorseResponse& Res);
    // ADocument: the saved record's keys the job reads.
    static std::shared_ptr<TTblProtocoloRequisicoes> doSendCallBack(THorseRequest& req,
                                                                    const TQueryDict& ADocument);
    static TReturnError doSendProtocolo(IConnection& Aconnection, TRequestContent& ARequest,
                                        const std::string& AidProtocol);
};

// The synchronous send of a ready correction document of a kind.
class TCorrecaoEmpenhoDTOController {
public:
    static TEsfingeRetornoList Send(TRequestRef ARequest, const std::string& ATipo,
                                    const TJson* ADocument);
};
