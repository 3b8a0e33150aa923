#pragma once
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "server/core/StatusProtocol.hpp"

class THorseRequest;

// The protocols of TBL_PROTOCOLO_REQUISICOES, on the connection it is given.
class TStatusProtocolDAO {
public:
    // Keeps the connection and, the first time the process uses that database, makes sure the
    // TOKEN column exists (on a connection of its own); a failure there is logged and
    // construction goes on.
    explicit TStatusProtocolDAO(IConnection& AConnection);

    // The rows of the user AOwner (0: the rows without an owner) the request asks for: the one
    // of the route parameter "protocolo", or every row the query filters and orders. nullptr
    // when none.
    std::shared_ptr<TTblProtocoloRequisicoessList> getStatusProtcol(THorseRequest& Req,
                                                                    int AOwner);
    // A blank id creates the row (status 0, a new id, the start time, the kind, the user, the
    // encrypted token and the stored request); any other id updates only DATA_FIM, STATUS,
    // CHECKED and RESPONSE_CONTENT. Braces and hyphens are removed from the id. Gives the same
    // object with its id and dates as stored.
    TTblProtocoloRequisicoes& AppendEditRecord(TTblProtocoloRequisicoes& AStatusProtocol);
    // The row with that id, its stored request read back and its token decrypted; nullptr
    // when none.
    std::shared_ptr<TTblProtocoloRequisicoes> GetProtocol(const std::string& Aid);

    // A new protocol id: 32 upper-case hexadecimal digits of 16 random bytes.
    static std::string NewId();

private:
    IConnection& Fconnection;
};
