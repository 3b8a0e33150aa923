#pragma once
#include <functional>
#include <string>

// How an update is presented to the user: the kind of process it reports...
enum class TtypeProcesso { tpNone = 0, tpLogin, tpFile, tpInfo, tpCallReport, tpCallBack, tpEnvio };
// ...and to whom it goes.
enum class TtypeMessage { tmUnknow = 0, tmPublic, tmPrivate, tmGroup, tmUser, tmGetall };

class THorseRequest;
class THorseResponse;
class TRequestContent;
struct TSendParams;

// Messages to the users through the local socket hub, and the hub's call-back.
class TWebSocketMessage {
public:
    // POST "api/v1/torvane/wsMessage" and POST "api/v1/torvane/wsReceive" (behind Validate).
    static void Registry();

    // Turns a JSON message description into a hub message and queues it on the process's
    // link. A body that is not a JSON object, or lacks "variant", "typeProcess" or
    // "typeMessage", throws std::invalid_argument and sends nothing. Member values may be
    // numbers or texts.
    static void doWsMessage(const std::string& ABody);
    // The record doWsMessage sends for a description (same refusals).
    static TSendParams ParseDescription(const std::string& ABody);

    // A plain message to the user of a request snapshot; failures are logged.
    static void sendMessage(const std::string& Amessage, const TRequestContent& Areq,
                            TtypeMessage AtypeMessage);

    // The check of the hub's call-back: Basic credentials of the validator name and the
    // day's password (upper-case hexadecimal MD5 of the name followed by the server's local
    // date as YYYYMMDD); otherwise 401 "unAuthorized".
    static void Validate(THorseRequest& Req, THorseResponse& Res,
                         const std::function<void()>& Next);

    static void wsMessage(THorseRequest& Req, THorseResponse& Res);
    // Takes only a JSON object whose "auth" is the installation's hub access value.
    static void wsReceive(THorseRequest& Req, THorseResponse& Res);
};
