#pragma once
#include <memory>

#include "domain/liquidation/ConAdiantamentoDoc.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The documents of the advances' accountability (CON_ADIANTAMENTO_DOC) on the caller's
// connection and transaction; nothing is validated or logged here. Values are bound.
class TConAdiantamentDocDAO {
public:
    explicit TConAdiantamentDocDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The documents of the request's entity and exercise with their type label ("tipo"),
    // filtered and ordered by the query's keys (JSON names of TConAdiantamentoDoc); paged unless
    // the path holds "/detalhe". nullptr when none.
    std::shared_ptr<TConAdiantamentoDocsList> getIConAdiantamentoDoc(TRequestRef Req);
    // Writes one document. tpPost numbers it within its exercise, entity and advance number
    // (greatest plus one; a number a concurrent save took is never written over nor repeated);
    // tpPut writes under the document's codAdiantDoc. Number, CPF/CNPJ, supplier and object
    // are stored as texts (empty ones as empty texts), the legal basis as null when empty.
    // Sets id and codAdiantDoc.
    TConAdiantamentoDoc& AppendEditRecord(TConAdiantamentoDoc& AConAdiantamentoDoc,
                                          TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes every document of the advance with that ID; true when any went.
    bool DeleteRecordByAdiantamento(int Aid);

private:
    IConnection& FConnection;
};
