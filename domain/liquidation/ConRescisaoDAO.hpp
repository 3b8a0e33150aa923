#pragma once
#include <memory>

#include "domain/liquidation/ConRescisao.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The termination documents of the commitments and liquidations, on the caller's connection
// and transaction.
class TConRescisaoDAO {
public:
    explicit TConRescisaoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The documents of every entity and exercise that the query's keys select ("idLiquidacao",
    // "idEmpenho"), paged. nullptr when none.
    std::shared_ptr<TConRescisaosList> getConRescisao(TRequestRef Req);
    // Writes the document, whatever the action, matching entity, exercise and servant: a second
    // termination of a servant replaces the first. A blank payment date (the empty input mask
    // too) is null; one that is none fails with "Data inválida '<text>'" before anything runs.
    // USUARIO is the request's user, DATAMOD today. Sets id.
    TConRescisao& AppendEditRecord(TConRescisao& AConRescisao, TTipoAcaoGravar ATipoAcaoGravar,
                                   TRequestRef Req);
    // Deletes the document with that ID; true when it went.
    bool DeleteRecordById(int Aid);
    // Releases the documents of the liquidation with that ID (LIQ_NUMERO and ID_LIQUIDACAO
    // null): they stay with their commitment. True when one changed.
    bool DeleteRecordByIdLiquidacao(int Aid);
    // Nothing refuses the delete of a termination document: status true, no entry.
    TReturnError VerificaExclusao(int Aid);

private:
    IConnection& FConnection;
};
