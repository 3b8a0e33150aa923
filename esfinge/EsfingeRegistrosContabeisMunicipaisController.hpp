#pragma once
#include <memory>
#include <string>

#include "esfinge/RegistrosContabeisMunicipaisDTOController.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;
class THorseResponse;
class TRequestContent;
struct TTblProtocoloRequisicoes;

// The monthly accounting records' send: GET
// "api/v2/torvane/contabil/esfinge/registroscontabeismunicipais/:codigoUG" (or the pending
// event of type 3) starts "-esfinge ... -t LNC"; the job assembles the request's month (bank
// accounts and debt contracts not yet sent, the month's journal lines), sends it as one package
// and, when the service took it, marks the month with the remittance.
class TEsfingeRegistrosContabeisMunicipaisController {
public:
    static void Registry();
    static void doSend(THorseRequest& Req, THorseResponse& Res);
    static std::shared_ptr<TTblProtocoloRequisicoes> doSendCallBack(THorseRequest& Req);
    static TReturnError doSendProtocolo(IConnection& Aconnection, TRequestContent& ARequest,
                                        const std::string& AidProtocol);
    static TEsfingeRetornoList Send(TRequestRef ARequest,
                                    TRegistrosContabeisMunicipaisDTOModelClass* Amodel);
    // The month of ARequest's context read into AModel (one record; its anoMes set).
    static void Assemble(IConnection& AConnection, TRequestContent& ARequest,
                         TRegistrosContabeisMunicipaisDTOModelClass& AModel);
    // 100 × exercise + competência, read from their texts; "A competência informada não é
    // válida" when that is no number above 0.
    static int AnoMes(int AExercicio, int ACompetencia);
};
