#pragma once
#include <memory>
#include <string>

#include "esfinge/EsfingeExport.hpp"

class THorseRequest;
class THorseResponse;
class TRequestContent;
struct TTblProtocoloRequisicoes;

// The e-Sfinge export of a payment: GET "api/v2/torvane/contabil/esfinge/execucaoorcamentaria/pagamentoempenho/:codigoUG" (query
// "id" and "empano") or a save's call of doSendCallBack starts the job "-esfinge ... -t
// OPS"; the job reads the record, posts it to "/execucaoorcamentaria/pagamentoempenho/enviar", stamps the remittance
// on its rows and ends the protocol with 2, or 4 and the service's errors.
class TEsfingeExecucaoPagamentoEmpenhoDTOController {
public:
    static void Registry();
    static void doSend(THorseRequest& Req, THorseResponse& Res);
    // Records the protocol and starts the job; the caller keeps the row. ADocument, when given,
    // names the saved payment ("id", "empano") over the snapshot's query. Raises when
    // the job cannot be started.
    static std::shared_ptr<TTblProtocoloRequisicoes> doSendCallBack(
        const TRequestContent& req, const TQueryDict* ADocument = nullptr);
    // The job step in the child.
    static TReturnError doSendProtocolo(IConnection& Aconnection, TRequestContent& ARequest,
                                        const std::string& AidProtocol);
    static TEsfingeRetornoList Send(TRequestRef ARequest, const TJson* ADTO);
    static const TEsfingeExportShape& Shape();
};

// The synchronous send of a ready document of the export.
class TPagamentoEmpenhoDTOController {
public:
    static TEsfingeRetornoList Send(TRequestRef ARequest, const TJson* ADTO);
};
