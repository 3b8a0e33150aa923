#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "framework/Json.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/core/WebSocketMessage.hpp"

class THorseRequest;
class THorseResponse;
class TRequestContent;

// The protocols of long-running requests: created by the routes that start a job, moved by the
// job routines, read by the client ("api/v1/torvane/statusprotocol...").
class TProtocolRequestController {
public:
    // The protocol of a request that starts a job, written at once on a connection of its own
    // so that the child sees it. AConnection is not used.
    // AJobQuery, when given, is written over the request's query the child reads (the document
    // a save hands to its job: "id", "empano").
    static std::shared_ptr<TTblProtocoloRequisicoes> initializeProtocol(
        THorseRequest& req, IConnection* AConnection,
        const std::map<std::string, std::string>* AJobQuery = nullptr);
    static std::shared_ptr<TTblProtocoloRequisicoes> initializeProtocol(const TRequestContent& req,
                                                                        IConnection* AConnection);
    // The protocol of a run the server makes with its own database login (a sibling server's
    // statement in the background): written, and read back, on a connection of its own with
    // the server's login, whatever login the request's token names; that login may have no
    // right on the protocols. Its owner is the token's, as for any protocol.
    static std::shared_ptr<TTblProtocoloRequisicoes> initializeServerProtocol(THorseRequest& req);
    // Without a connection, opens the server's own.
    static std::shared_ptr<TTblProtocoloRequisicoes> GetProtocol(const std::string& AID,
                                                                 IConnection* AConnection);
    // Stores the row (errors reach the caller) and tells the user through the hub, unless the
    // request's body names "ignoresocket"; a failed message is logged, the row stays stored.
    static void UpdateProtocol(const TRequestContent& req, TTblProtocoloRequisicoes& AProtocol,
                               IConnection* AConnection, TtypeProcesso AtypeProcesso,
                               TtypeMessage AtypeMessage, bool ASaveMensage);
    static void UpdateProtocol(THorseRequest& req, TTblProtocoloRequisicoes& AProtocol,
                               IConnection* AConnection, TtypeProcesso AtypeProcesso,
                               TtypeMessage AtypeMessage, bool ASaveMensage);

    // What the hub message is built from besides the row.
    struct THubAddress {
        int Entidade = 0;
        std::string SendTo;
        int Sistema = 0;
        std::string PrefixUser;
        std::string Alias;
    };
    // The hub message of an update.
    static TJson BuildHubMessage(const TTblProtocoloRequisicoes& AProtocol,
                                 TtypeProcesso AtypeProcesso, TtypeMessage AtypeMessage,
                                 bool ASaveMensage, const THubAddress& AAddress);

    // Spelled Regitry: the route list calls the registration by that name.
    static void Regitry();
    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doStart(THorseRequest& Req, THorseResponse& Res);
    static void doPost(THorseRequest& Req, THorseResponse& Res);
};
