#pragma once
#include <string>

#include "framework/Connection.hpp"

class THorseRequest;

// The routes of the accounting months ("competencia/"): the period list, the opening list,
// the generic save, the status operations (open, close, finalise and their cancellations),
// the protocol of a month and the period-reopening key and its check.
class TCompetenciaController {
public:
    static void Registry();
    // Posts the notice Amensagem for the entities Aentidades to this system's server, which
    // relays it to the socket hub; AConnection may be null (one of its own is opened). A
    // failure is only logged.
    static bool mensagemSocket(THorseRequest& Req, IConnection* AConnection,
                               const std::string& Amensagem, const std::string& Aentidades);
};
