#pragma once
#include <string>

// How an update is presented to the user: the kind of process it reports...
enum class TtypeProcesso { tpNone = 0, tpLogin, tpFile, tpInfo, tpCallReport, tpCallBack, tpEnvio };
// ...and to whom it goes.
enum class TtypeMessage { tmUnknow = 0, tmPublic, tmPrivate, tmGroup, tmUser, tmGetall };

// Messages to the users through the local socket hub.
class TWebSocketMessage {
public:
    // Hands the message object (its JSON text) to the hub. The hub link is not part of this
    // version yet: it raises.
    static void doWsMessage(const std::string& AMessage);
};
