#pragma once
#include <memory>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/restos/ConNotaFiscalRestos.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The fiscal documents of the restos liquidations on the caller's connection and transaction.
// Values are bound; the request gives the entity, exercise and user.
class TConNotaFiscalRestosDAO {
public:
    explicit TConNotaFiscalRestosDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The documents of the request's entity and exercise ("ConNotaFiscalRestoss") with the
    // description of their kind of supporting document, filtered and ordered by the query's
    // keys that are the document's JSON names; paged unless the path holds "/detalhe". nullptr
    // when none.
    std::shared_ptr<TConNotaFiscalRestossList> getNotaFiscal(TRequestRef Req);
    // Writes the document, whatever the action, matching entity, exercise, commitment year,
    // commitment, liquidation, series and number; the kind of supporting document included.
    // USUARIO is the request's user, DATAMOD today, the object cut to 255 characters. A date
    // that is none fails before anything runs. Sets id.
    TConNotaFiscalRestos& AppendEditRecord(TConNotaFiscalRestos& AConNotaFiscalRestos,
                                           TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes every document of the restos liquidation with that ID; true when one went.
    bool DeleteRecordById(int Aid);
    // Deletes the documents numbered Aid of that exercise and entity; true when one went.
    bool DeleteRecordByNotaFiscal(int Aid, int AExeAno, int AEntCodigo);

private:
    IConnection& FConnection;
};
