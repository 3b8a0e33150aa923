#pragma once
#include <string>

#include "domain/lots/IpcLote.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;
class THorseResponse;
class TRequestContent;

// The lots of the sibling systems ("api/v1/torvane/contabil/ipc/lote/"): the lists, one lot
// family with its children, the import and the reversal (each checked here, then run by a job
// child that reads the body from its protocol) and the delete of a lot. The route word ":tipo"
// must contain "FOLHA", "TRIBUTOS" or "LICITACAO" (letter case ignored).
class TIpcLoteController {
public:
    static void Registry();

    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doListReceitaTributos(THorseRequest& Req, THorseResponse& Res);
    static void doListEstornar(THorseRequest& Req, THorseResponse& Res);
    static void doListFull(THorseRequest& Req, THorseResponse& Res);
    static void doEstornarLote(THorseRequest& Req, THorseResponse& Res);
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecord(THorseRequest& Req, THorseResponse& Res);

    // The route word of the request, trimmed and in lower case; raises "O valor informado no
    // tipo não é válido." unless it contains one of the three words.
    static std::string TipoOf(const THorseRequest& Req);

    // The work of the "-ipclotes" and "-estornarlote" children: store and post the lots, or
    // reverse them.
    static TReturnError doSaveIpcLote(TIpcLoteDetalheClass& AModel, IConnection& objConnection,
                                      const TRequestContent& Req, const std::string& AidProtocol);
    static TReturnError doSaveEstornarLote(TIpcLoteDetalheClass& AModel,
                                           IConnection& objConnection, const TRequestContent& Req);
};
