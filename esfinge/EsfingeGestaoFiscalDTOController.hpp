#pragma once
#include <memory>
#include <string>

#include "esfinge/GestaoFiscalDTOController.hpp"
#include "framework/Connection.hpp"
#include "framework/EntryPoint.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;
class THorseResponse;
class TRequestContent;
struct TTblProtocoloRequisicoes;

// The e-Sfinge send of a fiscal-management record: GET
// "api/v2/torvane/contabil/esfinge/gestaofiscal/:codigoUG" (query "id" of the record), or the
// record's save after its commit, starts "-esfinge ... -t LRF"; the job reads the request
// entity's unsent record of the exercise, posts it and stamps the remittance on it.
class TEsfingeGestaoFiscalDTOController {
public:
    // The planning tables read the record into the document (its not-found texts raised) and
    // stamp it; they bind both at start-up.
    static inline TEntryPoint<void(IConnection&, TRequestContent&, TGestaoFiscalDTOModelClass&)>
        Assemble{"A leitura da Gestão Fiscal para o e-Sfinge"};
    // (connection, remittance id, record id, exercise, entity)
    static inline TEntryPoint<void(IConnection&, int, int, int, int)> Stamp{
        "A marcação da Gestão Fiscal enviada ao e-Sfinge"};

    static void Registry();
    static void doSend(THorseRequest& Req, THorseResponse& Res);
    // Records a request protocol of Req (whose query holds the record's "id") and starts the
    // record's send as a job; returns the protocol row.
    // ADocument: the saved record's keys the job reads.
    static std::shared_ptr<TTblProtocoloRequisicoes> doSendCallBack(THorseRequest& Req,
                                                                    const TQueryDict& ADocument);
    static TReturnError doSendProtocolo(IConnection& Aconnection, TRequestContent& ARequest,
                                        const std::string& AidProtocol);
    static TEsfingeRetornoList Send(TRequestRef ARequest, TGestaoFiscalDTOModelClass* AModel);
};
