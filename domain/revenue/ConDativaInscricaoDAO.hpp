#pragma once
#include <memory>

#include "domain/revenue/ConDativaInscricao.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The active-debt inscriptions (CON_DATIVA_INSCRICAO) of the request's entity and exercise, on
// the caller's connection and transaction; nothing is validated or logged here.
class TConDativaInscricaoDAO {
public:
    explicit TConDativaInscricaoDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The inscriptions whose revenue exists, filtered, ordered and paged by the query's keys
    // (JSON names of TConDativaInscricao); nullptr when none.
    std::shared_ptr<TConDativaInscricaosList> getConDativaInscricao(TRequestRef Req);
    // Writes the inscription under the request's entity and exercise: tpPost takes the next
    // number of the exercise and entity, tpPut updates (or writes) the row of its datCodigo.
    // USUARIO is the request's user and DATAMOD today. Sets id and datCodigo as stored.
    TConDativaInscricao& AppendEditRecord(TConDativaInscricao& AConDativaInscricao,
                                          TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // The inscription Aid of the request's entity and exercise; true when it went.
    bool DeleteRecordById(TRequestRef Req, int Aid);

private:
    IConnection& FConnection;
};
